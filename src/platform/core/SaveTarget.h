// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// The folder part of a path: "." for a bare name.
QByteArray Folder(const QByteArray& path);
// The last part of a path; empty when it ends with a slash.
QByteArray FileName(const QByteArray& path);
// The file the bytes of `path` belong in: a symbolic link is followed, link by link, to the
// file it names, which need not exist yet (saving through a dangling link makes it). Throws
// CFileException, with `shownPath` as the file's name, for a loop or a link another user
// planted in a shared sticky folder.
QByteArray FinalTarget(QByteArray path, const QString& shownPath);
