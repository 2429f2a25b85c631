/*
 * Empties QPixmapCache, which the whole application shares, not one window's entries.
 */
#include "platform/ui/StylePixmaps.h"

#include <QPixmapCache>

void ReleaseStylePixmaps() {
    QPixmapCache::clear();
}
