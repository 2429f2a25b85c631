// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The desktop's registration files as the program installs them: the desktop entry (with
// "@EXEC@" and "@MIMETYPES@" still to fill in) and the MIME type of log files.
QString DesktopEntryResource();
QString MimeInfoResource();
// The MIME type that the program defines for its log files.
QString LogMimeType();
