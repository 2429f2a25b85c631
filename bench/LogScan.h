// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>

// A log file's bytes checked as the open checks them, building nothing: every value in its
// place, every string within the file, every tag naming an index already given out and a record
// of the list's own kind, every class record one of the three with its schema number. Written
// from the file layout alone, beside the program's reader, as the baseline of a validated read.
bool ScanLog(const unsigned char* pBytes, std::size_t nSize);
