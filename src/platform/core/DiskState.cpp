#include "platform/core/DiskState.h"

#include <QCryptographicHash>
#include <QFile>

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

// The digest of the file's bytes; empty when it cannot be read.
QByteArray DigestOf(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file))
        return {};
    return hash.result();
}

} // namespace

CDiskState CDiskState::Of(const QString& path) {
    CDiskState state;
    const Stamp stamp = StampOf(path);
    if (!stamp.bRegular)
        return state;
    state.m_digest = DigestOf(path);
    state.m_bKnown = !state.m_digest.isEmpty();
    state.m_nSize = stamp.nSize;
    state.m_nModifiedNs = stamp.nModifiedNs;
    return state;
}

bool CDiskState::SameStamp(const QString& path) const {
    const Stamp stamp = StampOf(path);
    return stamp.bRegular && stamp.nSize == m_nSize && stamp.nModifiedNs == m_nModifiedNs;
}

bool CDiskState::StillAt(const QString& path) const {
    if (!m_bKnown || SameStamp(path))
        return true;
    if (!StampOf(path).bRegular)
        return true;
    return DigestOf(path) == m_digest;
}
