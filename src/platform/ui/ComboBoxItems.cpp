// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/ComboBoxItems.h"

#include <QComboBox>

int AddComboString(QComboBox& box, const QString& text) {
    const int current = box.currentIndex();
    int index = box.count();
    if (box.property("sorted").toBool()) {
        index = 0;
        while (index < box.count() &&
               QString::compare(box.itemText(index), text, Qt::CaseInsensitive) <= 0)
            ++index;
    }
    box.insertItem(index, text);
    // Adding an item chooses nothing: a fresh list stays without a choice.
    if (current < 0)
        box.setCurrentIndex(-1);
    return index;
}
