#pragma once

#include <QKeyCombination>

// One entry of an accelerator table: a key and the command it sends.
struct Accelerator {
    QKeyCombination key;
    unsigned nID;
};
