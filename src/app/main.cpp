// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/TresslinApp.h"
#include "platform/ui/WinMain.h"

int main(int argc, char** argv) {
    return AfxWinMain(argc, argv, [] { return std::make_unique<CTresslinApp>(); });
}
