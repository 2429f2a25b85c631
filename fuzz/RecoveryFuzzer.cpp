// SPDX-License-Identifier: GPL-3.0-or-later
// Plants any bytes as a recovery copy and its sidecar (which log it is) in a recovery folder of
// the user's own, then lists, finds and reads it as the start-up offer does. A copy that reads
// is written back as a recovery copy of the same log: it must then be found naming the same
// log and read again to the same bytes.
#include "FuzzLog.h"

#include "data/TresslinDoc.h"
#include "platform/core/FileLayer.h"
#include "platform/core/RecoveryStore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>

namespace {

// The fuzzer writes thousands of copies a second: a copy that needs no disk sync.
class NoSyncLayer : public CFileLayer {
public:
    int Sync(int) override { return 0; }
};

bool Plant(const QString& path, const std::string& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes.data(), static_cast<qint64>(bytes.size())) ==
               static_cast<qint64>(bytes.size());
}

const CRecoveryStore& Store() {
    static QTemporaryDir home;
    static CRecoveryStore store(home.path() + QStringLiteral("/recovery"));
    static const bool bReady = home.isValid() && store.Prepare().isEmpty();
    if (!bReady)
        Finding();
    return store;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const CRecoveryStore& store = Store();
    const QString key = QStringLiteral("log-fuzz");
    FuzzedDataProvider fdp(data, size);
    const std::string sidecar = fdp.ConsumeRandomLengthString(4096);
    const std::string copy = fdp.ConsumeRemainingBytesAsString();
    const QString sidecarPath = store.GetFolder() + u'/' + key + QStringLiteral(".where");
    if (!Plant(sidecarPath, sidecar) || !Plant(store.CopyPath(key), copy))
        Finding();

    const std::vector<CRecoveryStore::Copy> listed = store.List();
    const std::optional<CRecoveryStore::Copy> found = store.Find(key);
    if (listed.size() != (found ? 1u : 0u) || (found && listed[0].key != key))
        Finding();
    CTresslinDoc doc;
    if (found && store.Read(key, doc)) {
        NoSyncLayer layer;
        store.Write(key, CRecoveryStore::Serialized(doc), *found, layer);
        const std::optional<CRecoveryStore::Copy> again = store.Find(key);
        CTresslinDoc reread;
        if (!again || again->logPath != found->logPath || again->title != found->title ||
            !store.Read(key, reread) || StoreLog(reread) != StoreLog(doc))
            Finding();
        reread.DeleteContents();
    }
    doc.DeleteContents();
    store.Remove(key);
    return 0;
}
