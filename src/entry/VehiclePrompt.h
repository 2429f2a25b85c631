#pragma once

// Makes a new log ask for its vehicle through the New Vehicle Information dialog.
void InstallVehiclePrompt();
