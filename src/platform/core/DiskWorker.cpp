// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/DiskWorker.h"

#include <algorithm>

CDiskWorker::CDiskWorker() : m_thread([this] { Run(); }) {}

CDiskWorker::~CDiskWorker() {
    {
        const std::lock_guard lock(m_mutex);
        m_bStopping = true;
    }
    m_posted.notify_one();
    m_thread.join();
}

void CDiskWorker::Post(const QString& key, Job job) {
    {
        const std::lock_guard lock(m_mutex);
        const auto waiting = std::ranges::find(m_waiting, key, &std::pair<QString, Job>::first);
        if (waiting != m_waiting.end())
            waiting->second = std::move(job);
        else
            m_waiting.emplace_back(key, std::move(job));
    }
    m_posted.notify_one();
}

void CDiskWorker::Settle(const QString& key) {
    std::unique_lock lock(m_mutex);
    std::erase_if(m_waiting, [&](const auto& waiting) { return waiting.first == key; });
    m_finished.wait(lock, [&] { return !m_bRunning || m_strRunning != key; });
}

void CDiskWorker::Drain() {
    std::unique_lock lock(m_mutex);
    m_finished.wait(lock, [&] { return !m_bRunning && m_waiting.empty(); });
}

bool CDiskWorker::IsWaiting(const QString& key) {
    const std::lock_guard lock(m_mutex);
    return std::ranges::any_of(m_waiting,
                               [&](const auto& waiting) { return waiting.first == key; });
}

void CDiskWorker::Run() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_posted.wait(lock, [&] { return m_bStopping || !m_waiting.empty(); });
        if (m_waiting.empty())
            return;
        auto [key, job] = std::move(m_waiting.front());
        m_waiting.pop_front();
        m_strRunning = key;
        m_bRunning = true;
        lock.unlock();
        job();
        lock.lock();
        m_bRunning = false;
        m_finished.notify_all();
    }
}
