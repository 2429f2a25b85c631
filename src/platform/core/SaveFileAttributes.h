// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

#include <sys/stat.h>

// Gives the file open as `fd` what the file it is about to replace had: owner and group (as far
// as the process may change them), extended attributes (ACLs among them) and mode. `old` is the
// replaced file's status and `oldPath` its name; what the process may not copy is left out
// without complaint, since the saved log is still whole.
void KeepFileAttributes(int fd, const struct stat& old, const QByteArray& oldPath);
