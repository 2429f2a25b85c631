// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/PrintOptionsTemplate.h"

#include "platform/core/MessageBox.h"

using enum ControlKind;

// The two radio buttons stand together, with CS_GROUP on the first and on the field after the
// second, which marks where their group starts and ends. Keep that order when adding rows.
const DialogTemplate& PrintOptionsTemplate() {
    static const DialogTemplate tmpl{
        IDD_PRINTOPTIONS,
        "Log Printing Options",
        60,
        40,
        185,
        104,
        "MS Sans Serif",
        8,
        DS_MODALFRAME,
        {
            {IDOK, defPushButton, "OK", 129, 6, 50, 14},
            {IDCANCEL, pushButton, "Cancel", 129, 23, 50, 14},
            {IDC_PRINT_WHOLE, radioButton, "Print the whole log", 16, 12, 83, 11, CS_GROUP},
            {IDC_PRINT_BYDATE, radioButton, "Print the log by date", 16, 34, 83, 11, CS_NOTABSTOP},
            {IDC_BEGINDATE, edit, "", 27, 58, 44, 12, CS_GROUP},
            {IDC_ENDDATE, edit, "", 114, 58, 44, 12, CS_GROUP},
            {-1, label, "Beginning Date", 24, 79, 51, 9},
            {-1, label, "Ending Date", 116, 79, 51, 9},
            {-1, label, "(Date Format  -  mm/dd/yy)", 48, 92, 89, 8},
        }};
    return tmpl;
}

const DialogTemplate& PrintOptionsKindTemplate() {
    static const DialogTemplate tmpl = [] {
        DialogTemplate kinds = PrintOptionsTemplate();
        kinds.cy = 124;
        kinds.controls.push_back({-1, label, "Kind:", 24, 108, 20, 9});
        kinds.controls.push_back(
            {IDC_PRINT_KIND, dropDownList, "", 48, 106, 89, 80, CS_GROUP | CS_VSCROLL});
        return kinds;
    }();
    return tmpl;
}

const DialogTemplate& PrintOptionsEarlierTemplate(bool bKinds) {
    const auto below = [](const DialogTemplate& base) {
        DialogTemplate earlier = base;
        earlier.cy = base.cy + 18;
        earlier.controls.push_back({IDC_PRINT_EARLIER, checkBox,
                                    "Print corrected trips' earlier &values", 16, base.cy + 2, 160,
                                    11, CS_GROUP});
        return earlier;
    };
    static const DialogTemplate plain = below(PrintOptionsTemplate());
    static const DialogTemplate kinds = below(PrintOptionsKindTemplate());
    return bKinds ? kinds : plain;
}
