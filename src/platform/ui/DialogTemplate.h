// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <initializer_list>
#include <vector>

// A dialog or form as its resource table gives it: every control with its number, kind, text
// and place, all in dialog units. The table order is the tab order.
enum class ControlKind {
    label,         // static text
    edit,          // single-line edit
    multiLineEdit, // several lines; Enter makes a new line, Tab moves on
    pushButton,
    defPushButton, // the default button: Enter presses it
    dropDownList,  // a list that allows no typing; its height is that of the dropped list
    radioButton,
    icon,
    listBox, // a list of lines to read and select (or check, where its dialog says), not to change
    checkBox,
};

// Style bits of a control.
enum ControlStyle : unsigned {
    CS_NONE = 0,
    CS_DISABLED = 0x1,
    CS_GROUP = 0x2,      // starts a group (radio buttons)
    CS_SORT = 0x4,       // a list that keeps its items sorted
    CS_VSCROLL = 0x8,    // a list with a vertical scroll bar
    CS_NOTABSTOP = 0x10, // reached by the mouse, not by Tab
};

struct ControlTemplate {
    int nID = -1; // -1 for a label nobody looks up
    ControlKind kind = ControlKind::label;
    const char* text = "";
    int x = 0;
    int y = 0;
    int cx = 0;
    int cy = 0;
    unsigned style = CS_NONE;
};

// Style bits of a dialog.
enum DialogStyle : unsigned {
    DS_MODALFRAME = 0x1, // caption and close box, fixed size
    DS_CHILD = 0x2,      // a form inside another window, no caption
};

struct DialogTemplate {
    int nID = 0;
    const char* caption = "";
    int x = 0;
    int y = 0;
    int cx = 0;
    int cy = 0;
    const char* fontName = "MS Sans Serif";
    int pointSize = 8;
    unsigned style = DS_MODALFRAME;
    std::vector<ControlTemplate> controls;
};
