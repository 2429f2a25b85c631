#pragma once

#include <QByteArray>

// The names of a save's temporary files. Each log has its own hidden prefix, so that a save can
// tell what killed saves of the same log left; the rest of each name is random, so that nobody
// can make the name before the save does.

// The prefix of the temporary names for the log called `name`: 26 bytes whatever its length.
QByteArray TempPrefix(const QByteArray& name);
// A fresh name under `prefix`, one that nobody can guess.
QByteArray RandomTempName(const QByteArray& prefix);
// Removes, from the folder open as `dirFd`, the files under `prefix` that killed saves left:
// regular files that no live save holds locked and that nothing has written to for a while.
void RemoveLeftovers(int dirFd, const QByteArray& prefix);
