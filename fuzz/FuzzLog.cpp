// SPDX-License-Identifier: GPL-3.0-or-later
#include "FuzzLog.h"

#include "data/TresslinDoc.h"
#include "platform/core/Archive.h"
#include "platform/core/Exceptions.h"
#include "platform/core/MemFile.h"

bool LoadLog(const std::uint8_t* data, std::size_t size, CTresslinDoc& doc) {
    CMemFile file(data, size);
    doc.DeleteContents();
    try {
        CArchive ar(&file, CArchive::load);
        doc.Serialize(ar);
        ar.Close();
    } catch (const CArchiveException&) {
        doc.DeleteContents();
        return false;
    } catch (const CFileException&) {
        doc.DeleteContents();
        return false;
    }
    return true;
}

bool LoadLog(const QByteArray& bytes, CTresslinDoc& doc) {
    return LoadLog(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                   static_cast<std::size_t>(bytes.size()), doc);
}

QByteArray StoreLog(CTresslinDoc& doc) {
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    doc.Serialize(ar);
    ar.Close();
    return file.GetData();
}
