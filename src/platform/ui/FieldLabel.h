// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ui/DialogTemplate.h"

#include <QString>

// The static text that names a field of a template, found by place as a reader finds it: on
// the field's line and to its left (the nearest), else above it (the nearest), else below it,
// overlapping the field across. Null when no text stands there.
const ControlTemplate* FieldLabel(const DialogTemplate& tmpl, const ControlTemplate& field);

// A label's text as the name of its field: up to its colon, without the ampersand.
QString FieldName(QString labelText);
