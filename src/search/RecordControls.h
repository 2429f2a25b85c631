// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RecordFields.h"
#include "resources/EntryDialogs.h"
#include "resources/SearchDialogs.h"

#include <string_view>

// The control of a search dialog that shows a field of its record (RecordFields.h), by the
// field's name; a null field is the dialog's own search date.
struct FieldControl {
    const char* field;
    int nId;
    bool bList = false;          // a drop-down list, which shows only a text of its own
    bool bDerived = false;       // shows what the others make, so typing in it is no edit
    bool bKeptWhenClear = false; // goes on showing its last value when no entry is shown
};

// The controls of each kind's search dialog, in the order the dialog reads them: a refused
// field stops the reading there, so the fields before it have been read.
template <class Record> struct RecordControls;

template <> struct RecordControls<CTrip> {
    // The search date is the trip's own date.
    static constexpr FieldControl controls[] = {{"date", IDC_SEARCHDATE},
                                                {"end", IDC_ENDING},
                                                {"memo", IDC_MEMO},
                                                {"start", IDC_STARTING},
                                                {"total", IDC_TOTAL, false, true},
                                                {"kind", IDC_KIND, true},
                                                {"destination", IDC_DESTINATION}};
};

template <> struct RecordControls<CMaintenance> {
    // The search date comes first, so a refused mileage does not keep Search from it.
    static constexpr FieldControl controls[] = {{nullptr, IDC_SEARCHDATE},
                                                {"date", IDC_MAINTDATE},
                                                {"description", IDC_DESCRIPTION},
                                                {"mileage", IDC_MILEAGE, false, false, true}};
};

template <> struct RecordControls<CExpense> {
    // The amount comes first, so a refused amount stops the reading before the search date. With
    // no entry shown, the category list keeps the choice it had.
    static constexpr FieldControl controls[] = {{"amount", IDC_AMOUNT},
                                                {nullptr, IDC_SEARCHDATE},
                                                {"date", IDC_EXPDATE},
                                                {"notes", IDC_NOTES},
                                                {"category", IDC_CATEGORY, true}};
};

// Whether every control names a field of its record.
template <class Record> consteval bool ControlsNameFields() {
    for (const FieldControl& control : RecordControls<Record>::controls) {
        bool bFound = !control.field;
        ForEachField<Record>([&](const auto& field) {
            bFound = bFound || std::string_view(field.name) == control.field;
        });
        if (!bFound)
            return false;
    }
    return true;
}

// Calls `f(field)` with the field that `control` shows; not at all for the search date.
template <class Record, class F> void ForFieldOf(const FieldControl& control, F&& f) {
    if (!control.field)
        return;
    ForEachField<Record>([&](const auto& field) {
        if (std::string_view(field.name) == control.field)
            f(field);
    });
}
