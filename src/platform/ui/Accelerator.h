// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QKeyCombination>

// One entry of an accelerator table: a key and the command it sends.
struct Accelerator {
    QKeyCombination key;
    unsigned nID;
};
