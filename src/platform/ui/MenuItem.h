// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <vector>

// One entry of a menu resource: a command, a separator or a popup with its own entries.
struct MenuItem {
    enum Kind { command, separator, popup };

    Kind kind = command;
    unsigned nID = 0;
    QString text; // with its mnemonic "&" and, after a tab, the shortcut text
    bool bGrayed = false;
    std::vector<MenuItem> items; // of a popup

    static MenuItem Command(unsigned id, QString text, bool grayed = false) {
        return {command, id, std::move(text), grayed, {}};
    }
    static MenuItem Separator() { return {separator, 0, {}, false, {}}; }
    static MenuItem Popup(QString text, std::vector<MenuItem> items) {
        return {popup, 0, std::move(text), false, std::move(items)};
    }
};
