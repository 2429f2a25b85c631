#include "platform/ui/DialogPalette.h"

#include <QStyle>
#include <QStyleFactory>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <utility>

namespace {

// The contrast ratio of two colours as accessibility guidelines define it: 1 to 21.
double Contrast(const QColor& a, const QColor& b) {
    const auto luminance = [](const QColor& c) {
        const auto channel = [](int v) {
            const double s = v / 255.0;
            return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A dark desktop, as the dark Adwaita style gives it.
QPalette DarkDesktop() {
    QPalette dark(QColor(0x37, 0x37, 0x37), QColor(0x35, 0x35, 0x35));
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        dark.setColor(group, QPalette::WindowText, QColor(0xee, 0xee, 0xec));
        dark.setColor(group, QPalette::ButtonText, QColor(0xee, 0xee, 0xec));
        dark.setColor(group, QPalette::Text, QColor(0xee, 0xee, 0xec));
        dark.setColor(group, QPalette::Base, QColor(0x2d, 0x2d, 0x2d));
    }
    for (const auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        dark.setColor(QPalette::Disabled, role, QColor(0x91, 0x91, 0x90));
    dark.setColor(QPalette::Disabled, QPalette::Base, QColor(0x32, 0x32, 0x32));
    return dark;
}

// Every text a dialog or form shows against what it stands on, in each state of the window
// and of the control, over a light and a dark desktop.
TEST(DialogPalette, EveryTextReadsOnItsBackground) {
    const std::unique_ptr<QStyle> pFusion(QStyleFactory::create(QStringLiteral("Fusion")));
    ASSERT_NE(pFusion, nullptr);
    struct Desktop {
        const char* name;
        QPalette palette;
    };
    const Desktop desktops[] = {{"light", pFusion->standardPalette()}, {"dark", DarkDesktop()}};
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
    };
    for (const Desktop& desktop : desktops) {
        const QPalette palette = DialogPalette(desktop.palette, QColor(192, 192, 192), Qt::black);
        const std::pair<QPalette::ColorGroup, const char*> groups[] = {
            {QPalette::Active, "active"},
            {QPalette::Inactive, "inactive"},
            {QPalette::Disabled, "off"}};
        for (const auto& [group, groupName] : groups) {
            for (const Pair& pair : pairs) {
                SCOPED_TRACE(::testing::Message()
                             << desktop.name << " desktop, " << groupName << ": " << pair.name);
                EXPECT_GE(Contrast(palette.color(group, pair.background),
                                   palette.color(group, pair.text)),
                          4.5);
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
