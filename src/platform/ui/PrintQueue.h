// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <utility>
#include <vector>

// The print system's queues (CUPS): a job handed to a queue, and what became of it. Each call
// asks the print system once and waits for its answer, a few seconds at most.
namespace PrintQueue {

// A job's options as the print system names them, e.g. {"copies", "2"}.
using Options = std::vector<std::pair<QByteArray, QByteArray>>;

struct Handed {
    int nJob = 0;   // the job's number; 0 when the queue did not take it
    QString reason; // why not, in the print system's words
};
// Hands the PDF file `path` to `queue` ("name" or "name/instance", the instance's own options
// under those given) as a job titled `title`.
Handed PrintFile(const QString& queue, const QString& path, const QString& title,
                 const Options& options);

struct JobState {
    enum Kind {
        waiting,      // queued or printing
        queueStopped, // waiting in a queue that is stopped
        done,         // printed, or cancelled by someone who meant to
        failed,       // aborted by the print system
        unknown,      // the print system did not answer
    } kind = unknown;
    QString reason; // failed: why, in the print system's words
};
// What became of job nJob of `queue`.
JobState GetJobState(const QString& queue, int nJob);

} // namespace PrintQueue
