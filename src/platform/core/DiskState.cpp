// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/DiskState.h"

#include "platform/core/ContentDigest.h"

#include <QFile>

#include <array>
#include <cerrno>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct Stamp {
    bool bRegular = false;
    std::int64_t nSize = 0;
    std::int64_t nModifiedNs = 0;
};

Stamp StampOf(const QString& path) {
    struct stat st {};
    Stamp stamp;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return stamp;
    stamp.bRegular = true;
    stamp.nSize = st.st_size;
    stamp.nModifiedNs = std::int64_t{st.st_mtim.tv_sec} * 1'000'000'000 + st.st_mtim.tv_nsec;
    return stamp;
}

// The digest of the file's bytes; none when it cannot be read.
std::optional<std::uint64_t> DigestOf(const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    CContentDigest digest;
    std::array<unsigned char, CContentDigest::blockSize> buffer{};
    ssize_t got = 0;
    while ((got = ::read(fd, buffer.data(), buffer.size())) != 0) {
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            break;
        digest.Add(buffer.data(), static_cast<std::size_t>(got));
    }
    ::close(fd);
    if (got < 0)
        return std::nullopt;
    return digest.Result();
}

} // namespace

CDiskState CDiskState::Stamped(const QString& path) {
    CDiskState state;
    const Stamp stamp = StampOf(path);
    state.m_bRegular = stamp.bRegular;
    state.m_nSize = stamp.nSize;
    state.m_nModifiedNs = stamp.nModifiedNs;
    return state;
}

CDiskState CDiskState::Digested(std::uint64_t digest) const {
    CDiskState state = *this;
    state.m_bKnown = m_bRegular;
    state.m_nDigest = digest;
    return state;
}

CDiskState CDiskState::Of(const QString& path) {
    const CDiskState state = Stamped(path);
    if (!state.m_bRegular)
        return state;
    const std::optional<std::uint64_t> digest = DigestOf(path);
    return digest ? state.Digested(*digest) : state;
}

CDiskState CDiskState::Written(const QString& path, std::uint64_t digest, std::int64_t nBytes) {
    const CDiskState state = Stamped(path);
    if (!state.m_bRegular || state.m_nSize != nBytes)
        return Of(path);
    return state.Digested(digest);
}

bool CDiskState::SameStamp(const QString& path) const {
    const Stamp stamp = StampOf(path);
    return stamp.bRegular && stamp.nSize == m_nSize && stamp.nModifiedNs == m_nModifiedNs;
}

bool CDiskState::StillAt(const QString& path) const {
    if (!m_bKnown || SameStamp(path))
        return true;
    const Stamp stamp = StampOf(path);
    if (!stamp.bRegular)
        return true;
    // Bytes of another length are other bytes.
    return stamp.nSize == m_nSize && DigestOf(path) == m_nDigest;
}
