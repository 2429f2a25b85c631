// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/core/StringIds.h"

#include <QString>

#include <optional>

// The one table of the texts the user reads, by id. It lives at the lowest layer because the
// document base and the log say their messages too, and tresslin-cli shows them without the
// desktop's resources.

// The text of string nID; empty when there is none.
QString LoadResourceString(unsigned nID);

// Puts `text` in place of string nID for as long as it lives, then the old text back, so a test
// can show that what the user reads is the table's entry.
class CStringReplacement {
public:
    CStringReplacement(unsigned nID, QString text);
    ~CStringReplacement();
    CStringReplacement(const CStringReplacement&) = delete;
    CStringReplacement& operator=(const CStringReplacement&) = delete;

private:
    unsigned m_nID;
    std::optional<QString> m_previous;
};
