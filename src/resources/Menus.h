// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ui/MenuItem.h"

#include <vector>

// Menu resource nID (2: no log window active, 3: a log window active); empty when none.
const std::vector<MenuItem>& MenuResource(unsigned nID);
