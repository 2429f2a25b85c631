// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/paint/ChartShades.h"

const std::array<QColor, chartShades>& ChartShades(bool bDarkGround) {
    static const std::array<QColor, chartShades> light = {
        QColor(0x0f3369), QColor(0xa55b18), QColor(0x0f5f0e), QColor(0xdb1fc8), QColor(0x107070),
        QColor(0xe75959), QColor(0x5f18a7), QColor(0x827713), QColor(0xb31a47), QColor(0x1b8cbc)};
    static const std::array<QColor, chartShades> dark = {
        QColor(0xdae7fa), QColor(0xeaa76a), QColor(0x7cec7a), QColor(0xea6cdd), QColor(0xc4f7f7),
        QColor(0xf3aeae), QColor(0xe8d7f9), QColor(0xbcab1b), QColor(0xf5bbcc), QColor(0x1d97cc)};
    return bDarkGround ? dark : light;
}
