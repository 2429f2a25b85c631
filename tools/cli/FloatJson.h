// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <string>

class QJsonValue;

// Amounts in JSON. A finite float is the shortest number that reads back to the same 32-bit
// float; a value that no JSON number can carry (NaN, an infinity, negative zero) is the string
// "0x" followed by its eight hex digits of IEEE bits, so every bit pattern comes back.
std::string FloatToJson(float f);

// Takes a number or a bits string back; false with the reason in `error` when it is neither or
// lies outside the range of a 32-bit float.
bool FloatFromJson(const QJsonValue& value, float& f, QString& error);
