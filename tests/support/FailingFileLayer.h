// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/core/FileLayer.h"

#include <cerrno>
#include <cstdio>
#include <sys/types.h>

// A file layer whose temporary files have names from the start, as on a file system that has
// no unnamed files; otherwise the real one.
class CTestLayer : public CFileLayer {
public:
    explicit CTestLayer(bool named) : m_bNamed(named) {}
    int OpenUnnamed(int dirFd, mode_t mode) override {
        if (!m_bNamed)
            return CFileLayer::OpenUnnamed(dirFd, mode);
        errno = EOPNOTSUPP;
        return -1;
    }

private:
    bool m_bNamed;
};

// Fails the Nth call of one low-level step with the given errno.
class CFailingLayer : public CTestLayer {
public:
    enum Step { write, flush, sync, rename };
    CFailingLayer(Step step, int n, int err, bool named = false)
        : CTestLayer(named), m_step(step), m_nLeft(n), m_err(err) {}

    std::size_t Write(std::FILE* fp, const void* buffer, std::size_t n) override {
        return Fails(write) ? 0 : CFileLayer::Write(fp, buffer, n);
    }
    int Flush(std::FILE* fp) override { return Fails(flush) ? -1 : CFileLayer::Flush(fp); }
    int Sync(int fd) override { return Fails(sync) ? -1 : CFileLayer::Sync(fd); }
    int Rename(int dirFd, const char* from, const char* to) override {
        return Fails(rename) ? -1 : CFileLayer::Rename(dirFd, from, to);
    }

private:
    bool Fails(Step step) {
        if (step != m_step || --m_nLeft != 0)
            return false;
        errno = m_err;
        return true;
    }
    Step m_step;
    int m_nLeft;
    int m_err;
};
