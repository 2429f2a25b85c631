// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ui/Accelerator.h"

#include <vector>

// Accelerator table nID (only 2 exists: the main window's, which log windows use too).
const std::vector<Accelerator>& AcceleratorResource(unsigned nID);
