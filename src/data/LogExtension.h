// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/DistanceUnit.h"
#include "data/History.h"
#include "platform/core/String.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>

class CTresslinDoc;

// What a log keeps in its extension block beyond the records, and what the last reading made of
// the block. The block follows the expense list, where the format's readers never look; its
// layout is in docs/log-extension.md.
struct LogExtension {
    enum class Reading {
        none,           // no block
        read,           // read whole, and it belongs to the lists as they are
        listsChanged,   // read, but the lists were changed since it was written
        damaged,        // its length, checksum or content is wrong
        unknownVersion, // written in a layout this program does not know
    };

    DistanceUnit unit = DistanceUnit::miles;
    // Entries dated on or before this date can be neither added, changed nor removed; empty
    // when no period is closed.
    CString closedThrough;
    // A block that could not be read, written again byte for byte.
    QByteArray kept;
    // The block's entries that fit no entry of the lists any more (a CBOR array), written again.
    QByteArray aside;
    // The changes on record (History.h).
    LogHistory history;
    Reading reading = Reading::none;
    std::uint16_t nVersion = 0; // the unknown version, when that is the reading
};

// The first bytes of a block.
inline constexpr char extensionMagic[] = "TRSLNEXT";
inline constexpr std::uint16_t extensionVersion = 1;

// Whether the log has data that only the block can keep: trips of other kinds, destinations,
// parking, kilometres, a history (unless `bHistory` leaves it out), or a block kept as it was.
bool HasExtendedData(const CTresslinDoc& doc, bool bHistory = true);

// The block for the log whose lists were written as `lists`, with its history or without.
QByteArray WriteExtensionBlock(const CTresslinDoc& doc, const QByteArray& lists,
                               bool bHistory = true);

// Reads `block` (from its magic to the end of the file) into the document, whose lists were read
// from `lists`. What cannot be read is kept byte for byte; what no longer fits its entry is set
// aside. Nothing here throws.
void ReadExtensionBlock(CTresslinDoc& doc, const QByteArray& lists, const QByteArray& block);

// What opening the log `name` tells the user of its block; empty when all is well.
QString ExtensionMessage(const CTresslinDoc& doc, const QString& name);

// The entries set aside, one line each.
QStringList AsideLines(const LogExtension& extension);
