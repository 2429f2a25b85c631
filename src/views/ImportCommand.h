// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class CTresslinDoc;
class QWidget;

// File > Import of a list window: reads the CSV file at `path` into the log's list of `Record`
// after the user saw in the preview what will be added and what not. True when entries were
// added (the log is then modified); a file that cannot be read adds nothing and says why. Made
// for trips, expenses and maintenance.
template <class Record>
bool ImportCsvFile(CTresslinDoc& doc, const QString& path, QWidget* pParent);
