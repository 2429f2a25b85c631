#include "views/ListView.h"

CListView::CListView() : CLogListView(ListKind::trips, 650) {}
