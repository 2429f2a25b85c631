// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>

// The SHA-256 of `bytes`, as the history and the extension block keep it. On a processor with
// the SHA instructions it takes the instructions (about eight times the speed of the portable
// code); elsewhere it takes Qt's.
QByteArray Sha256(QByteArrayView bytes);
