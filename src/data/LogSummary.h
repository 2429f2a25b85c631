// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// What the log file bytes `bytes` hold, in a few words: the number of entries and the date of
// the latest, and whether part of it cannot be read. It tells two versions of one log apart.
QString LogSummary(const QByteArray& bytes);
