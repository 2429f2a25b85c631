/*
 * Ties the maintenance search command to a dialog run on the view's own log, then updates the view
 * whatever the search returned.
 */
#include "views/MaintView.h"

#include "data/TresslinDoc.h"
#include "resources/CommandIds.h"
#include "search/SearchCommands.h"

CMaintView::CMaintView() : CLogListView(ListKind::maintenance, 500) {
    AddCommand(ID_SEARCH_MAINTENANCE, [this] { OnSearchMaintenance(); });
}

void CMaintView::OnSearchMaintenance() {
    // The main window owns the dialog.
    if (CTresslinDoc* pDoc = GetDocument()) {
        SearchMaintenance(*pDoc, window());
        OnUpdate(nullptr, 0, nullptr);
    }
}
