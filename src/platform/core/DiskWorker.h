// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>

// A thread of its own for the disk work the window's thread must not wait for: one job at a
// time, in the order posted. Each job has a key; a job posted under the key of one still
// waiting takes its place, so only the newest of them is done. A job catches what it throws.
class CDiskWorker {
public:
    using Job = std::function<void()>;

    CDiskWorker();
    // Does what waits, then ends the thread.
    ~CDiskWorker();
    CDiskWorker(const CDiskWorker&) = delete;
    CDiskWorker& operator=(const CDiskWorker&) = delete;

    void Post(const QString& key, Job job);
    // Drops the job waiting under `key`, and waits for the one under it that is running.
    void Settle(const QString& key);
    // Waits until every job posted is done.
    void Drain();
    // Whether a job waits under `key` (not yet running).
    bool IsWaiting(const QString& key);

private:
    void Run();

    std::mutex m_mutex;
    std::condition_variable m_posted;
    std::condition_variable m_finished;
    std::deque<std::pair<QString, Job>> m_waiting;
    QString m_strRunning; // the key of the job running
    bool m_bRunning = false;
    bool m_bStopping = false;
    std::thread m_thread; // last: it starts once the rest is there
};
