// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/Exceptions.h"

#include <cerrno>

const char* CArchiveException::what() const noexcept {
    switch (m_cause) {
    case endOfFile:
        return "end of data";
    case badIndex:
        return "bad index";
    case badClass:
        return "bad class";
    case badSchema:
        return "bad schema";
    }
    // Not a default label: reached only by a cause outside the four above.
    return "archive error";
}

CFileException::Cause CFileException::FromErrno(int err) {
    switch (err) {
    case ENOENT:
        return fileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
        return badPath;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
        return accessDenied;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return diskFull;
    case EMFILE:
        return tooManyOpenFiles;
    case EIO:
        return hardIO;
    default:
        return generic;
    }
}

// The raw errno travels on in the exception, so even an error that FromErrno can only call generic
// keeps its number for the report.
void CFileException::ThrowErrno(int err, const QString& fileName) {
    throw CFileException(FromErrno(err), fileName, err);
}
