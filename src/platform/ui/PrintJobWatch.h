// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

class QTimer;
class QWidget;

// Follows a job that a print queue took, asking the print system every second, until the job is
// printed or lost, for ten minutes at most, or until `pWindow` closes. A job the print system
// aborts is told as a print job that could not start, with the print system's reason; a queue
// that is stopped and holds the job says so once in the window's status bar.
class CPrintJobWatch : public QObject {
    Q_OBJECT
public:
    static void Start(QWidget* pWindow, const QString& queue, int nJob);

private:
    CPrintJobWatch(QWidget* pWindow, QString queue, int nJob);
    void Poll();

    QString m_queue;
    int m_nJob;
    int m_nPollsLeft;
    bool m_bToldStopped = false;
    QTimer* m_pTimer;
};

// Tells that a print job failed: "Could not start print job.", then the reason when one is known.
void ReportPrintFailure(const QString& reason = {});
