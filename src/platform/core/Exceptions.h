// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <exception>

// Archive errors: the four ways a log's bytes can be wrong.
class CArchiveException : public std::exception {
public:
    enum Cause { endOfFile, badIndex, badClass, badSchema };

    CArchiveException(Cause cause, long long offset) : m_cause(cause), m_offset(offset) {}
    const char* what() const noexcept override;

    Cause m_cause;
    long long m_offset; // file offset at which the bad value begins
};

// File errors of the operating system, passed through the archive unchanged.
class CFileException : public std::exception {
public:
    enum Cause {
        generic,
        fileNotFound,
        badPath,
        tooManyOpenFiles,
        accessDenied,
        invalidFile,
        removeCurrentDir,
        directoryFull,
        badSeek,
        hardIO,
        sharingViolation,
        lockViolation,
        diskFull,
        endOfFile
    };

    CFileException(Cause cause, QString fileName, int osError = 0)
        : m_cause(cause), m_strFileName(std::move(fileName)), m_lOsError(osError) {}
    const char* what() const noexcept override { return "file error"; }

    // The cause an errno value stands for.
    static Cause FromErrno(int err);
    [[noreturn]] static void ThrowErrno(int err, const QString& fileName);

    Cause m_cause;
    QString m_strFileName;
    int m_lOsError;
};

// Thrown for an error whose message the user has already seen.
class CUserException : public std::exception {
public:
    const char* what() const noexcept override { return "already reported"; }
};
