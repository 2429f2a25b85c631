// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QImage>

// Icon nID: 2 the application's, 3 a log window's. Null for any other number.
QIcon IconResource(unsigned nID);
// The same picture drawn `size` pixels square, for the desktop's icon theme.
QImage IconImage(unsigned nID, int size);
