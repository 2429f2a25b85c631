// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Makes a new log ask for its vehicle through the New Vehicle Information dialog.
void InstallVehiclePrompt();
