/*
 * Ignores SIGXFSZ, so that an oversized write fails with EFBIG instead.
 */
#include "platform/core/ProcessStart.h"

#include <csignal>

void AfxStartProcess() {
    std::signal(SIGXFSZ, SIG_IGN);
}
