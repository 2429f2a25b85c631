// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/CommandIds.h"
#include "resources/IconResource.h"

#include <QDir>
#include <QString>

#include <cstdio>

// Writes the application's icon at the icon theme's sizes: OUT/NxN/apps/tresslin.png.
int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fputs("usage: tresslin-icons OUT\n", stderr);
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    for (const int size : {16, 32, 48, 64, 128, 256}) {
        const QString dir = QStringLiteral("%1/%2x%2/apps").arg(out).arg(size);
        if (!QDir().mkpath(dir) ||
            !IconImage(IDR_MAINFRAME, size).save(dir + QStringLiteral("/tresslin.png"), "PNG")) {
            std::fprintf(stderr, "tresslin-icons: cannot write %s\n", qPrintable(dir));
            return 1;
        }
    }
    return 0;
}
