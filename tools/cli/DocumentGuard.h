#pragma once

#include "data/TresslinDoc.h"

// The document owns its records only as far as DeleteContents goes.
struct DocumentGuard {
    CTresslinDoc& doc;
    ~DocumentGuard() { doc.DeleteContents(); }
};
