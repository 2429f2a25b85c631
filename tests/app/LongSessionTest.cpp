// SPDX-License-Identifier: GPL-3.0-or-later
#include "AppFixture.h"

#include "platform/ui/WarningBox.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPixmapCache>
#include <QTimer>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

using LongSession = AppTest;

// The style caches what it draws under the palette of the widget it drew it for, and each
// window's widgets have palettes of their own: what was cached for a window that has ended is
// never asked for again. Each such window ending must take its pixmaps with it, or every log
// opened and every message read adds its own to the cache.
TEST_F(LongSession, AWindowThatEndsLeavesNoStylePixmapsBehind) {
    Start();
    const QString path = SavedLog(u"car.log"_s);
    const struct {
        const char* name;
        std::function<void()> use;
    } cases[] = {
        {"a log window",
         [&] {
             ASSERT_NE(app->OpenDocumentFile(path), nullptr);
             Active()->grab();
             Frame().SendCommand(ID_FILE_CLOSE);
             QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
             EXPECT_EQ(OpenLogs(), 0u);
         }},
        {"a message box",
         [&] {
             QTimer::singleShot(0, qApp, [] {
                 auto* pBox = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                 ASSERT_NE(pBox, nullptr);
                 pBox->grab();
                 pBox->button(QMessageBox::Ok)->click();
             });
             EXPECT_EQ(ShowWarningBox(u"Unexpected file format."_s, MB_OK, u"TRESSLIN"_s), IDOK);
         }},
        {"a dialog of the program",
         [&] {
             script.Then([](DialogUser& user) {
                 user.Dialog().grab();
                 user.Esc();
             });
             Frame().SendCommand(ID_APP_ABOUT);
         }},
    };
    for (const auto& c : cases) {
        QPixmap drawn(8, 8);
        drawn.fill(Qt::gray);
        const QPixmapCache::Key key = QPixmapCache::insert(drawn);
        c.use();
        QPixmap found;
        EXPECT_FALSE(QPixmapCache::find(key, &found)) << c.name;
    }
}

} // namespace
