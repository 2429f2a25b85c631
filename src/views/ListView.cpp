/*
 * Runs the trip search on the view's document, then updates the view whether or not the search
 * reports a change.
 */
#include "views/ListView.h"

#include "data/TresslinDoc.h"
#include "resources/CommandIds.h"
#include "search/SearchCommands.h"

CListView::CListView() : CLogListView(ListKind::trips, 650) {
    AddCommand(ID_SEARCH_TRIPS, [this] { OnSearchTrips(); });
}

void CListView::OnSearchTrips() {
    // The main window owns the dialog.
    if (CTresslinDoc* pDoc = GetDocument()) {
        SearchTrips(*pDoc, window());
        OnUpdate(nullptr, 0, nullptr);
    }
}
