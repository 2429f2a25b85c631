/*
 * Runs the expense search on the view's document, then updates the view whether or not the search
 * reports a change.
 */
#include "views/ExpView.h"

#include "data/TresslinDoc.h"
#include "resources/CommandIds.h"
#include "search/SearchCommands.h"

CExpView::CExpView() : CLogListView(ListKind::expenses, 700) {
    AddCommand(ID_SEARCH_EXPENSES, [this] { OnSearchExpenses(); });
}

void CExpView::OnSearchExpenses() {
    // The main window owns the dialog.
    if (CTresslinDoc* pDoc = GetDocument()) {
        SearchExpenses(*pDoc, window());
        OnUpdate(nullptr, 0, nullptr);
    }
}
