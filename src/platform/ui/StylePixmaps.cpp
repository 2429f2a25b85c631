// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/StylePixmaps.h"

#include <QPixmapCache>

void ReleaseStylePixmaps() {
    QPixmapCache::clear();
}
