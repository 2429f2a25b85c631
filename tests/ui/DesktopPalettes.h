// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

#include <memory>
#include <vector>

// The desktops a dialog must read on: the default light look, and the dark looks of Fusion,
// of the GTK theme under dark Adwaita and of qt6ct's "darker" scheme, with the colours each
// hands to the program (read off the desktops themselves).
struct Desktop {
    const char* name;
    QPalette palette;
};

namespace desktop_palettes {

struct Colours {
    QColor window, windowText, button, buttonText, base, text, highlight, highlightedText;
    QColor offText, offBase;
};

inline QPalette Make(const Colours& c) {
    QPalette palette(c.button, c.window);
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::WindowText, c.windowText);
        palette.setColor(group, QPalette::ButtonText, c.buttonText);
        palette.setColor(group, QPalette::Text, c.text);
        palette.setColor(group, QPalette::Base, c.base);
        palette.setColor(group, QPalette::Highlight, c.highlight);
        palette.setColor(group, QPalette::HighlightedText, c.highlightedText);
    }
    for (const auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        palette.setColor(QPalette::Disabled, role, c.offText);
    palette.setColor(QPalette::Disabled, QPalette::Base, c.offBase);
    return palette;
}

} // namespace desktop_palettes

inline std::vector<Desktop> Desktops() {
    using desktop_palettes::Make;
    const std::unique_ptr<QStyle> pFusion(QStyleFactory::create(QStringLiteral("Fusion")));
    return {
        {"default", pFusion->standardPalette()},
        {"Fusion dark",
         Make({QColor(0x35, 0x35, 0x35), QColor(0xee, 0xee, 0xec), QColor(0x37, 0x37, 0x37),
               QColor(0xee, 0xee, 0xec), QColor(0x2d, 0x2d, 0x2d), QColor(0xee, 0xee, 0xec),
               QColor(0x2a, 0x82, 0xda), Qt::white, QColor(0x91, 0x91, 0x90),
               QColor(0x32, 0x32, 0x32)})},
        {"gtk3 dark",
         Make({QColor(0x32, 0x32, 0x32), QColor(0xf0, 0xf0, 0xf0), QColor(0x32, 0x32, 0x32),
               QColor(0xf0, 0xf0, 0xf0), QColor(0x24, 0x24, 0x24), QColor(0xf0, 0xf0, 0xf0),
               QColor(0x30, 0x8c, 0xc6), QColor(0xf0, 0xf0, 0xf0), QColor(0x82, 0x82, 0x82),
               QColor(0x32, 0x32, 0x32)})},
        {"qt6ct dark",
         Make({QColor(0x22, 0x20, 0x20), Qt::white, QColor(0x42, 0x42, 0x45), Qt::white,
               QColor(0x3d, 0x3d, 0x3d), Qt::white, QColor(0x12, 0x60, 0x8a),
               QColor(0xf9, 0xf9, 0xf9), QColor(0x80, 0x80, 0x80), QColor(0x3d, 0x3d, 0x3d)})},
    };
}
