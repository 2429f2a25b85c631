// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/DialogPalette.h"

#include "DesktopPalettes.h"
#include "platform/ui/ColourContrast.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

// Every text a dialog or form shows against what it stands on, in each state of the window
// and of the control, over light and dark desktops.
TEST(DialogPalette, EveryTextReadsOnItsBackground) {
    struct Pair {
        const char* name;
        QPalette::ColorRole background;
        QPalette::ColorRole text;
    };
    const Pair pairs[] = {
        {"a label", QPalette::Window, QPalette::WindowText},
        // Some styles draw a radio button's label, or a field that is off, on the window.
        {"a radio button's label", QPalette::Window, QPalette::Text},
        {"a field", QPalette::Base, QPalette::Text},
        {"a button", QPalette::Button, QPalette::ButtonText},
        {"a selection", QPalette::Highlight, QPalette::HighlightedText},
    };
    for (const Desktop& desktop : Desktops()) {
        const QPalette palette = DialogPalette(desktop.palette, QColor(192, 192, 192), Qt::black);
        const std::pair<QPalette::ColorGroup, const char*> groups[] = {
            {QPalette::Active, "active"},
            {QPalette::Inactive, "inactive"},
            {QPalette::Disabled, "off"}};
        for (const auto& [group, groupName] : groups) {
            for (const Pair& pair : pairs) {
                SCOPED_TRACE(::testing::Message()
                             << desktop.name << " desktop, " << groupName << ": " << pair.name);
                EXPECT_GE(ContrastRatio(palette.color(group, pair.background),
                                        palette.color(group, pair.text)),
                          readableContrast);
            }
        }
        // A style may paint its own button face; its text is the desktop's, made for that face.
        EXPECT_EQ(palette.color(QPalette::Active, QPalette::Button),
                  desktop.palette.color(QPalette::Active, QPalette::Button));
        EXPECT_EQ(palette.color(QPalette::Active, QPalette::ButtonText),
                  desktop.palette.color(QPalette::Active, QPalette::ButtonText));
    }
}

} // namespace
