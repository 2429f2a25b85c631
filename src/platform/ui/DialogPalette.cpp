// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/DialogPalette.h"

#include "platform/ui/ColourContrast.h"

namespace {

// A text that is off stands this far from its ground: dimmer than the text, still readable
// (black on 192 grey gives 72 grey).
constexpr double offContrast = 5.0;
// Styles draw a button's face lighter or darker than the palette's, by as much as half the
// contrast again: the text that is off keeps that margin on the palette's face.
constexpr double offButtonContrast = readableContrast * 1.5;
// A selection is drawn in shades of its colour (a window's title lighter at the top): its text
// keeps a quarter more than it needs on the palette's colour.
constexpr double selectionContrast = readableContrast * 1.25;

} // namespace

QPalette DialogPalette(QPalette palette, const QColor& background, const QColor& text) {
    const QColor offText = TextTowards(text, background, offContrast);
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const QColor& shown = group == QPalette::Disabled ? offText : text;
        palette.setColor(group, QPalette::Window, background);
        palette.setColor(group, QPalette::WindowText, shown);
        palette.setColor(group, QPalette::Base,
                         group == QPalette::Disabled ? background : QColor(Qt::white));
        palette.setColor(group, QPalette::Text, shown);
        palette.setColor(group, QPalette::Highlight,
                         GroundForText(palette.color(group, QPalette::Highlight),
                                       palette.color(group, QPalette::HighlightedText),
                                       selectionContrast));
    }
    // A button that is off keeps its face; its text stays readable on it.
    palette.setColor(QPalette::Disabled, QPalette::ButtonText,
                     TextTowards(palette.color(QPalette::Active, QPalette::ButtonText),
                                 palette.color(QPalette::Active, QPalette::Button),
                                 offButtonContrast));
    return palette;
}

QPalette BarPalette(QPalette dialogPalette) {
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        dialogPalette.setColor(group, QPalette::ButtonText,
                               dialogPalette.color(group, QPalette::WindowText));
    return dialogPalette;
}
