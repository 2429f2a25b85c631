// SPDX-License-Identifier: GPL-3.0-or-later
// The program as it runs for a user, with a log open and one trip entered, until it is killed:
// the other side of the test that kills it.
#include "app/TresslinApp.h"
#include "data/DateOrder.h"
#include "data/TresslinDoc.h"
#include "platform/ui/DocTemplate.h"

#include <QApplication>
#include <QDeadlineTimer>

int main(int argc, char** argv) {
    QApplication qapp(argc, argv);
    CTresslinApp app;
    if (!app.InitInstance())
        return 2;
    // The command line's log opens once the window is up.
    const QDeadlineTimer deadline(5000);
    while (app.m_templates.pLogSheet->GetDocuments().empty() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    if (app.m_templates.pLogSheet->GetDocuments().empty())
        return 2;
    auto& doc = dynamic_cast<CTresslinDoc&>(*app.m_templates.pLogSheet->GetDocuments().front());
    // What the trip entry command does with a complete trip.
    auto* pTrip = new CTrip(CString("03/04/26"), 1000, 1042, 42, CString("Depot"));
    InsertByDate(doc.m_tripList, pTrip, CString("03/04/26"));
    doc.AddTripTotals(*pTrip);
    doc.SetModifiedFlag();
    return QApplication::exec();
}
