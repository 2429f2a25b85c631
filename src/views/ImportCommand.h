#pragma once

#include "pages/ListPages.h"

#include <QString>

class CTresslinDoc;
class QWidget;

// File > Import of a list window: reads the CSV file at `path` into that list of the log after
// the user saw in the preview what will be added and what not. True when entries were added
// (the log is then modified); a file that cannot be read adds nothing and says why.
bool ImportCsvFile(ListKind kind, CTresslinDoc& doc, const QString& path, QWidget* pParent);
