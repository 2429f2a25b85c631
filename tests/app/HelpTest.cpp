#include "AppFixture.h"

#include "platform/ui/DesktopUrl.h"
#include "resources/CommandIds.h"
#include "resources/Menus.h"

#include <QCoreApplication>
#include <QFile>

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// The page the build puts beside the program.
QString InstalledHelpPage() {
    return QCoreApplication::applicationDirPath() + u"/tresslin.html"_s;
}

QString ReadHelpPage() {
    QFile file(InstalledHelpPage());
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << InstalledHelpPage().toStdString();
    return QString::fromUtf8(file.readAll());
}

// Stands in for the desktop: records what it was asked to open and answers as told.
class Help : public AppTest {
protected:
    Help()
        : m_previous(SetDesktopUrlOpener([this](const QUrl& url) {
              opened.push_back(url);
              return bDesktopOpens;
          })) {}
    ~Help() override {
        SetDesktopUrlOpener(std::move(m_previous));
        QFile::remove(helpPath);
    }

    // The help page named after this program (the test's), as the build installs the real one.
    void InstallPage() {
        helpPath = app->GetHelpFilePath();
        QFile::remove(helpPath);
        ASSERT_TRUE(QFile::copy(InstalledHelpPage(), helpPath));
    }

    std::vector<QUrl> opened;
    bool bDesktopOpens = true;
    QString helpPath;

private:
    DesktopUrlOpener m_previous;
};

TEST_F(Help, EachHelpCommandOpensThePageBesideTheProgramAtItsSection) {
    const struct {
        unsigned nID;
        QString fragment;
    } cases[] = {{ID_HELP_INDEX, {}}, {ID_DEFAULT_HELP, {}}, {ID_HELP_USING, u"using-help"_s}};
    Start();
    InstallPage();
    for (const auto& c : cases) {
        opened.clear();
        Frame().SendCommand(c.nID);
        ASSERT_EQ(opened.size(), 1u) << c.nID;
        EXPECT_TRUE(opened[0].isLocalFile());
        EXPECT_EQ(opened[0].toLocalFile(), helpPath);
        EXPECT_EQ(opened[0].fragment(), c.fragment) << c.nID;
    }
    EXPECT_THAT(messages->Texts(), IsEmpty());
    EXPECT_TRUE(ReadHelpPage().contains(u"id=\"using-help\""_s));
}

TEST_F(Help, FailsToLaunchOnlyWhenTheDesktopCannotOpenThePage) {
    Start();
    Frame().SendCommand(ID_HELP_INDEX); // no page beside the program: nothing to hand over
    EXPECT_THAT(opened, IsEmpty());
    EXPECT_THAT(messages->Texts(), ElementsAre(u"Failed to launch help."_s));

    messages->Clear();
    InstallPage();
    bDesktopOpens = false;
    Frame().SendCommand(ID_HELP_USING);
    EXPECT_EQ(opened.size(), 1u);
    EXPECT_THAT(messages->Texts(), ElementsAre(u"Failed to launch help."_s));
}

// The page tells of every command the menus offer, by the name the menu gives it.
TEST(HelpPage, NamesEveryMenuCommand) {
    const QString page = ReadHelpPage();
    std::vector<const MenuItem*> pending;
    for (unsigned nMenu : {IDR_MAINFRAME, IDR_LOGTYPE})
        for (const MenuItem& item : MenuResource(nMenu))
            pending.push_back(&item);
    while (!pending.empty()) {
        const MenuItem& item = *pending.back();
        pending.pop_back();
        for (const MenuItem& sub : item.items)
            pending.push_back(&sub);
        if (item.kind == MenuItem::separator || item.bGrayed)
            continue;
        QString name = item.text.section(u'\t', 0, 0).remove(u'&').trimmed();
        EXPECT_TRUE(page.contains(name.toHtmlEscaped())) << name.toStdString();
    }
}

} // namespace
