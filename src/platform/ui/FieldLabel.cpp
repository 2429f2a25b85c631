// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/FieldLabel.h"

namespace {

bool IsField(ControlKind kind) {
    return kind == ControlKind::edit || kind == ControlKind::multiLineEdit ||
           kind == ControlKind::dropDownList || kind == ControlKind::listBox;
}

// A drop-down list's template height is that of its dropped list; closed it is one line.
int FieldHeight(const ControlTemplate& field) {
    // With the full height, a label under the closed list would seem to stand beside it: for a
    // list at y 20 with cy 60, a label at y 40 is below 32 but inside 80.
    return field.kind == ControlKind::dropDownList ? 12 : field.cy;
}

bool Overlap(int a, int aLength, int b, int bLength) {
    // Spans that only touch do not overlap: 10 with length 8 ends where 18 begins.
    return a < b + bLength && b < a + aLength;
}

} // namespace

const ControlTemplate* FieldLabel(const DialogTemplate& tmpl, const ControlTemplate& field) {
    if (!IsField(field.kind))
        return nullptr;
    const int height = FieldHeight(field);
    const ControlTemplate* pLeft = nullptr;
    const ControlTemplate* pAbove = nullptr;
    const ControlTemplate* pBelow = nullptr;
    for (const ControlTemplate& ctl : tmpl.controls) {
        if (ctl.kind != ControlKind::label)
            continue;
        if (Overlap(ctl.y, ctl.cy, field.y, height)) {
            // The nearest label is the one whose right edge is furthest right; on a tie the
            // earlier in the table stays.
            if (ctl.x + ctl.cx <= field.x && (!pLeft || ctl.x + ctl.cx > pLeft->x + pLeft->cx))
                pLeft = &ctl;
        } else if (Overlap(ctl.x, ctl.cx, field.x, field.cx)) {
            if (ctl.y + ctl.cy <= field.y) {
                if (!pAbove || ctl.y > pAbove->y)
                    pAbove = &ctl;
            } else if (ctl.y >= field.y + height && (!pBelow || ctl.y < pBelow->y)) {
                pBelow = &ctl;
            }
        }
    }
    return pLeft ? pLeft : pAbove ? pAbove : pBelow;
}

QString FieldName(QString labelText) {
    labelText.truncate(labelText.indexOf(u':') < 0 ? labelText.size() : labelText.indexOf(u':'));
    labelText.remove(u'&');
    return labelText.trimmed();
}
