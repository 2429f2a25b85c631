// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <cstdint>

// What a file on disk was when a window read or saved it: enough to tell later whether
// another program has written it since.
class CDiskState {
public:
    // The file at `path` as it is now; unknown when there is no regular file there.
    static CDiskState Of(const QString& path);
    // The size and modification time of the file at `path`, taken before its bytes are read;
    // known once given their digest.
    static CDiskState Stamped(const QString& path);
    CDiskState Digested(std::uint64_t digest) const;
    // The file at `path` just written with `nBytes` bytes of that digest: read again only when
    // it is no longer that long.
    static CDiskState Written(const QString& path, std::uint64_t digest, std::int64_t nBytes);

    bool IsKnown() const { return m_bKnown; }
    // Whether the file at `path` still holds what it held: the same size and modification
    // time, or, when either differs, the same bytes. A file that is gone, or a state that was
    // never known, overwrites nobody's work.
    bool StillAt(const QString& path) const;
    // Whether the file at `path` has the size and modification time it had.
    bool SameStamp(const QString& path) const;

private:
    bool m_bKnown = false;
    std::int64_t m_nSize = 0;
    std::int64_t m_nModifiedNs = 0;
    bool m_bRegular = false;
    std::uint64_t m_nDigest = 0;
};
