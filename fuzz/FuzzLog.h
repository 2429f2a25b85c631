// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

#include <cstddef>
#include <cstdint>

class CTresslinDoc;

// A log read from bytes as opening a file does: false when the reading threw (the document is
// then emptied).
bool LoadLog(const std::uint8_t* data, std::size_t size, CTresslinDoc& doc);
bool LoadLog(const QByteArray& bytes, CTresslinDoc& doc);
// The bytes saving the log writes.
QByteArray StoreLog(CTresslinDoc& doc);

// Ends the run as a finding: libFuzzer keeps the input that led here.
[[noreturn]] inline void Finding() {
    __builtin_trap();
}
