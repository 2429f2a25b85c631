// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/PrintJobWatch.h"

#include "platform/core/MessageBox.h"
#include "platform/core/StringTable.h"
#include "platform/ui/MDIFrameWnd.h"
#include "platform/ui/PrintQueue.h"
#include "platform/ui/StatusBar.h"

#include <QTimer>

namespace {

constexpr int pollMs = 1000;
constexpr int maxPolls = 600;

} // namespace

void CPrintJobWatch::Start(QWidget* pWindow, const QString& queue, int nJob) {
    // The window owns the watch: it ends when the window closes.
    new CPrintJobWatch(pWindow, queue, nJob);
}

CPrintJobWatch::CPrintJobWatch(QWidget* pWindow, QString queue, int nJob)
    : QObject(pWindow), m_queue(std::move(queue)), m_nJob(nJob), m_nPollsLeft(maxPolls),
      m_pTimer(new QTimer(this)) {
    connect(m_pTimer, &QTimer::timeout, this, &CPrintJobWatch::Poll);
    m_pTimer->start(pollMs);
}

void CPrintJobWatch::Poll() {
    const PrintQueue::JobState state = PrintQueue::GetJobState(m_queue, m_nJob);
    if (state.kind == PrintQueue::JobState::queueStopped && !m_bToldStopped) {
        m_bToldStopped = true;
        const auto* pFrame = qobject_cast<CMDIFrameWnd*>(parent());
        if (CStatusBar* pStatusBar = pFrame ? pFrame->GetStatusBar() : nullptr)
            pStatusBar->SetMessageText(LoadResourceString(IDS_PRINTER_STOPPED).arg(m_queue));
    }
    const bool bOver = state.kind == PrintQueue::JobState::done ||
                       state.kind == PrintQueue::JobState::failed || --m_nPollsLeft == 0;
    if (!bOver)
        return;
    m_pTimer->stop();
    deleteLater();
    if (state.kind == PrintQueue::JobState::failed)
        ReportPrintFailure(state.reason);
}

void ReportPrintFailure(const QString& reason) {
    const QString text = LoadResourceString(IDP_FAILED_TO_START_PRINT);
    AfxMessageBox(reason.isEmpty() ? text : text + u'\n' + reason);
}
