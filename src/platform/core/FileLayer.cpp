// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/FileLayer.h"

#include "platform/core/DiskFile.h"
#include "platform/core/SaveFile.h"

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

std::unique_ptr<CFile> CFileLayer::OpenForRead(const QString& path) {
    return std::make_unique<CDiskFile>(path);
}

std::unique_ptr<CSaveFile> CFileLayer::CreateForSave(const QString& path) {
    return std::make_unique<CSaveFile>(*this, path);
}

int CFileLayer::OpenUnnamed(int dirFd, mode_t mode) {
    // O_TMPFILE makes the file inside the folder given, hence ".".
    return ::openat(dirFd, ".", O_TMPFILE | O_RDWR | O_CLOEXEC, mode);
}

std::size_t CFileLayer::Write(std::FILE* fp, const void* buffer, std::size_t n) {
    return std::fwrite(buffer, 1, n, fp);
}

int CFileLayer::Flush(std::FILE* fp) {
    return std::fflush(fp);
}

int CFileLayer::Sync(int fd) {
    return ::fsync(fd);
}

int CFileLayer::Rename(int dirFd, const char* from, const char* to) {
    // Both names are relative to dirFd, so the rename stays in that folder even if its path
    // changes meanwhile.
    return ::renameat(dirFd, from, dirFd, to);
}
