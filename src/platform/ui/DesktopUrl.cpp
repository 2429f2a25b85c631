#include "platform/ui/DesktopUrl.h"

#include <QDesktopServices>

namespace {

DesktopUrlOpener& Opener() {
    static DesktopUrlOpener opener;
    return opener;
}

} // namespace

bool OpenDesktopUrl(const QUrl& url) {
    return Opener() ? Opener()(url) : QDesktopServices::openUrl(url);
}

DesktopUrlOpener SetDesktopUrlOpener(DesktopUrlOpener opener) {
    return std::exchange(Opener(), std::move(opener));
}
