// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QComboBox;

// Adds an item to a drop-down list; a sorted list (CS_SORT) puts it in alphabetical order,
// letter case ignored. Returns the item's index.
int AddComboString(QComboBox& box, const QString& text);
