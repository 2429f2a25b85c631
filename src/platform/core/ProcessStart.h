// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What every program does first, before it touches a file: a file-size limit must fail a write
// with an error the save can report, not end the process with every unsaved change in it.
void AfxStartProcess();
