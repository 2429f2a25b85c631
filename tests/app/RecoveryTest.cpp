#include "AppFixture.h"

#include "platform/core/Document.h"
#include "platform/core/RecoveryStore.h"
#include "platform/ui/RecoveryKeeper.h"
#include "platform/ui/StatusBar.h"

#include <QFile>

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;
using ::testing::HasSubstr;
using ::testing::StartsWith;

namespace {

// The program as a user meets it after a crash: a log changed, its copy written, the program
// gone without closing anything, and a new start.
class Recovery : public AppTest {
protected:
    QString Folder() const { return home.Path(u"state/tresslin/recovery"_s); }
    QString CopyOf(const QString& path) const {
        return Folder() + u'/' + CRecoveryStore::KeyForPath(path) + u".log"_s;
    }
    // A change as the entry commands make one.
    static void Change(CTresslinDoc& doc, const char* make) {
        doc.m_strMake = make;
        doc.SetModifiedFlag();
    }
    bool WaitForCopy(const QString& copy) const {
        return QTest::qWaitFor([&] { return QFileInfo::exists(copy); }, 5000);
    }
    // Ends the program as a crash does: nothing is closed and nothing is asked.
    void Crash() {
        CDocument::SetWatcher(nullptr);
        app.reset();
    }
    // Starts again and answers the offers of the start (which come once the window is up).
    void Restart(int nAnswer) {
        Start();
        messages->Answer(nAnswer);
        app->OfferRecovery();
    }
    std::vector<QString> Offers() const {
        std::vector<QString> offers;
        for (const QString& text : messages->Texts()) {
            if (text.startsWith(u"TRESSLIN was not closed properly.\n"_s))
                offers.push_back(text);
        }
        return offers;
    }
};

TEST_F(Recovery, AChangeIsWrittenOfferedAndRecoveredAsTheModifiedLogWhichSaveThenClears) {
    Start();
    const QString path = SavedLog(u"car.log"_s);
    const QByteArray saved = [&] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    CTresslinDoc* pDoc = dynamic_cast<CTresslinDoc*>(app->OpenDocumentFile(path));
    ASSERT_NE(pDoc, nullptr);
    Change(*pDoc, "Mazda");
    Change(*pDoc, "Volvo");
    ASSERT_TRUE(WaitForCopy(CopyOf(path)));
    EXPECT_EQ(pDoc->GetPathName(), path);
    EXPECT_EQ(pDoc->GetTitle(), u"car.log"_s);
    EXPECT_TRUE(pDoc->IsModified());
    EXPECT_EQ(QFileInfo(Folder()).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther),
              QFileDevice::Permissions());
    Crash();

    Restart(IDYES);
    ASSERT_EQ(Offers().size(), 1u);
    EXPECT_THAT(
        Offers()[0].toStdString(),
        StartsWith("TRESSLIN was not closed properly.\nRecover the changes made to car.log at "));
    ASSERT_NE(ActiveDoc(), nullptr);
    EXPECT_EQ(ActiveDoc()->m_strMake, "Volvo");
    EXPECT_EQ(ActiveDoc()->GetPathName(), path);
    EXPECT_TRUE(ActiveDoc()->IsModified());
    QFile log(path);
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_EQ(log.readAll(), saved); // until the user saves

    Frame().SendCommand(ID_FILE_SAVE);
    EXPECT_FALSE(ActiveDoc()->IsModified());
    EXPECT_FALSE(QFileInfo::exists(CopyOf(path)));
}

} // namespace
