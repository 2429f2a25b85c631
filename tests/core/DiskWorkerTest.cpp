// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/DiskWorker.h"

#include <gmock/gmock.h>

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

using ::testing::ElementsAre;

namespace {

// Holds the worker's first job until it is opened, so that what is posted meanwhile waits.
class Gate {
public:
    void Wait() {
        std::unique_lock lock(m_mutex);
        m_bEntered = true;
        m_changed.notify_all();
        m_changed.wait(lock, [&] { return m_bOpen; });
    }
    void WaitUntilEntered() {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [&] { return m_bEntered; });
    }
    void Open() {
        const std::lock_guard lock(m_mutex);
        m_bOpen = true;
        m_changed.notify_all();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_bEntered = false;
    bool m_bOpen = false;
};

// What the jobs did, in the order they did it (the worker's thread writes, the test reads).
struct Done {
    std::mutex mutex;
    std::vector<std::string> jobs;
    CDiskWorker::Job Job(std::string name) {
        return [this, name = std::move(name)] {
            const std::lock_guard lock(mutex);
            jobs.push_back(name);
        };
    }
};

TEST(DiskWorker, OfTheJobsWaitingUnderOneKeyOnlyTheNewestIsDone) {
    Done done;
    Gate gate;
    CDiskWorker worker;
    worker.Post(u"first"_qs, [&] { gate.Wait(); });
    gate.WaitUntilEntered();
    worker.Post(u"a"_qs, done.Job("a1"));
    worker.Post(u"b"_qs, done.Job("b1"));
    worker.Post(u"a"_qs, done.Job("a2"));
    worker.Post(u"a"_qs, done.Job("a3"));
    worker.Post(u"c"_qs, done.Job("c1"));
    gate.Open();
    worker.Drain();
    EXPECT_THAT(done.jobs, ElementsAre("a3", "b1", "c1"));
    // Once the one under a key is running, the next under it waits for its own turn.
    worker.Post(u"a"_qs, done.Job("a4"));
    worker.Drain();
    EXPECT_THAT(done.jobs, ElementsAre("a3", "b1", "c1", "a4"));
}

// Settling a key drops what waits under it and returns once its running job is done; other
// keys' jobs go on.
TEST(DiskWorker, SettlingAKeyDropsItsWaitingJobAndWaitsForItsRunningOne) {
    Done done;
    Gate gate;
    CDiskWorker worker;
    worker.Post(u"log"_qs, [&] {
        gate.Wait();
        done.Job("written")();
    });
    gate.WaitUntilEntered();
    worker.Post(u"log"_qs, done.Job("newer"));
    worker.Post(u"other"_qs, done.Job("other"));
    // The running job goes on only once Settle has dropped the one waiting behind it.
    std::thread opener([&] {
        while (worker.IsWaiting(u"log"_qs))
            std::this_thread::yield();
        gate.Open();
    });
    worker.Settle(u"log"_qs);
    {
        const std::lock_guard lock(done.mutex);
        EXPECT_THAT(done.jobs, testing::Contains("written"));
    }
    opener.join();
    worker.Drain();
    EXPECT_THAT(done.jobs, ElementsAre("written", "other"));
}

// A worker ended with jobs waiting does them first.
TEST(DiskWorker, EndingDoesWhatWaits) {
    Done done;
    {
        Gate gate;
        CDiskWorker worker;
        worker.Post(u"first"_qs, [&] { gate.Wait(); });
        gate.WaitUntilEntered();
        worker.Post(u"a"_qs, done.Job("a"));
        worker.Post(u"b"_qs, done.Job("b"));
        gate.Open();
    }
    EXPECT_THAT(done.jobs, ElementsAre("a", "b"));
}

} // namespace
