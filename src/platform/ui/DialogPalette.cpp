#include "platform/ui/DialogPalette.h"

namespace {

// Three eighths of the way from the text to the background: still far enough from the
// background to read (black on 192 grey gives 72 grey, 5:1).
QColor OffText(const QColor& background, const QColor& text) {
    const auto mix = [](int t, int b) { return t + (b - t) * 3 / 8; };
    return QColor(mix(text.red(), background.red()), mix(text.green(), background.green()),
                  mix(text.blue(), background.blue()));
}

} // namespace

QPalette DialogPalette(QPalette palette, const QColor& background, const QColor& text) {
    const QColor offText = OffText(background, text);
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const QColor& shown = group == QPalette::Disabled ? offText : text;
        palette.setColor(group, QPalette::Window, background);
        palette.setColor(group, QPalette::WindowText, shown);
        palette.setColor(group, QPalette::Base,
                         group == QPalette::Disabled ? background : QColor(Qt::white));
        palette.setColor(group, QPalette::Text, shown);
    }
    // A button that is off keeps its face; its text stays readable on it.
    palette.setColor(QPalette::Disabled, QPalette::ButtonText,
                     OffText(palette.color(QPalette::Active, QPalette::Button),
                             palette.color(QPalette::Active, QPalette::ButtonText)));
    return palette;
}
