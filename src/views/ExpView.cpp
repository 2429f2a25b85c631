#include "views/ExpView.h"

CExpView::CExpView() : CLogListView(ListKind::expenses, 700) {}
