// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/ProcessStart.h"

#include <csignal>

void AfxStartProcess() {
    std::signal(SIGXFSZ, SIG_IGN);
}
