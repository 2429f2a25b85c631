#include "views/MaintView.h"

CMaintView::CMaintView() : CLogListView(ListKind::maintenance, 500) {}
