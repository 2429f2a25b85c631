// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/AboutBoxTemplate.h"

const DialogTemplate& AboutBoxTemplate() {
    using K = ControlKind;
    static const DialogTemplate tmpl{
        IDD_ABOUTBOX,
        "About TRESSLIN",
        34,
        22,
        217,
        55,
        "MS Sans Serif",
        8,
        DS_MODALFRAME,
        {
            {IDC_ABOUT_ICON, K::icon, "", 11, 17, 20, 20},
            {-1, K::label, "TRESSLIN Application Version 2.0", 40, 10, 119, 8},
            {1, K::defPushButton, "OK", 176, 6, 32, 14, CS_GROUP},
        }};
    return tmpl;
}
