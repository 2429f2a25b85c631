// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/core/String.h"

#include <QString>

#include <cstdint>

class CDialog;

// One exchange pass over a dialog's fields, in either direction.
class CDataExchange {
public:
    CDataExchange(CDialog& dlg, bool bSaveAndValidate)
        : m_dlg(dlg), m_bSaveAndValidate(bSaveAndValidate) {}

    // A refused field: shows the message, moves the focus to the field with all its text
    // selected and stops the pass (the member and the later ones keep their values).
    [[noreturn]] void Fail(int nID, const QString& message);

    CDialog& m_dlg;
    const bool m_bSaveAndValidate;
};

// Texts, whole, as typed. Several-line fields hold their line breaks as "\r\n".
void DDX_Text(CDataExchange& dx, int nID, CString& value);
// Whole numbers: written "%ld"; refused with "Please enter an integer.".
void DDX_Text(CDataExchange& dx, int nID, std::int32_t& value);
// Amounts: written in 6-digit general notation; refused with "Please enter a number.".
void DDX_Text(CDataExchange& dx, int nID, float& value);
// A drop-down list: reads the chosen item's text or empty; writing chooses the first item that
// begins with the text, letter case ignored, and leaves the choice when none does.
void DDX_CBString(CDataExchange& dx, int nID, CString& value);
// A radio group starting at button nID: the index of the checked button, or -1.
void DDX_Radio(CDataExchange& dx, int nID, int& value);
