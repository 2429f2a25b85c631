// SPDX-License-Identifier: GPL-3.0-or-later
#include "CliCommands.h"
#include "platform/core/ProcessStart.h"

#include <cstdio>

int main(int argc, char* argv[]) {
    AfxStartProcess();
    QList<QByteArray> args;
    for (int i = 1; i < argc; ++i)
        args.append(QByteArray(argv[i]));
    QByteArray out;
    QByteArray err;
    const int code = RunCliArguments(args, out, err);
    std::fwrite(out.constData(), 1, static_cast<std::size_t>(out.size()), stdout);
    std::fwrite(err.constData(), 1, static_cast<std::size_t>(err.size()), stderr);
    return code;
}
