// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

// The names of a save's temporary files. Each log has its own hidden prefix, and under it a few
// numbered names, the same for every save of the log: a later save or open looks at just those
// names to find what killed saves left, however many other files share the folder. Each is made
// with O_EXCL, so nobody can slip a file of theirs under it; where all of them are taken by files
// not ours to remove, a save falls back to a random name under the prefix.

// The prefix of the temporary names for the log called `name`: 26 bytes whatever its length.
QByteArray TempPrefix(const QByteArray& name);
// How many numbered names each prefix has: as many saves of one log as may run at once.
inline constexpr int kTempSlots = 8;
// The numbered name `slot` (0 to kTempSlots - 1) under `prefix`.
QByteArray TempName(const QByteArray& prefix, int slot);
// A fresh name under `prefix`, one that nobody can guess.
QByteArray RandomTempName(const QByteArray& prefix);
// Removes, from the folder open as `dirFd`, the files under the numbered names of `prefix` that
// killed saves left: regular files that no live save holds locked.
void RemoveLeftovers(int dirFd, const QByteArray& prefix);
