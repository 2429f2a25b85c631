// SPDX-License-Identifier: GPL-3.0-or-later
#include "AppFixture.h"

#include "platform/ui/DesktopUrl.h"
#include "resources/Accelerators.h"
#include "resources/CommandIds.h"
#include "resources/Menus.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeySequence>
#include <QLockFile>

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// A page the build puts beside the program: the help page, or its page of a section.
QString InstalledHelpPage(const QString& section = {}) {
    return QCoreApplication::applicationDirPath() + u"/tresslin"_s +
           (section.isEmpty() ? QString() : u'-' + section) + u".html"_s;
}

QString ReadHelpPage(const QString& section = {}) {
    QFile file(InstalledHelpPage(section));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << InstalledHelpPage(section).toStdString();
    return QString::fromUtf8(file.readAll());
}

// Stands in for the desktop: records what it was asked to open and answers as told. The pages
// live beside the test program, where tests run at the same time would see each other's, so one
// test at a time has them.
class Help : public AppTest {
protected:
    Help()
        : m_opener(
              DesktopUrlOpenerSeam().Replace([this](const QUrl& url, std::function<void()> failed) {
                  opened.push_back(url);
                  if (!bDesktopOpens)
                      failed();
              })) {
        EXPECT_TRUE(m_pagesLock.lock());
    }
    ~Help() override {
        for (const QString& section : sections)
            QFile::remove(app->GetHelpFilePath(section));
    }

    // The help pages named after this program (the test's), as the build installs the real ones.
    void InstallPages() {
        for (const QString& section : sections) {
            QFile::remove(app->GetHelpFilePath(section));
            ASSERT_TRUE(QFile::copy(InstalledHelpPage(section), app->GetHelpFilePath(section)));
        }
    }

    const QStringList sections{QString(), u"using-help"_s};
    std::vector<QUrl> opened;
    bool bDesktopOpens = true;

private:
    QLockFile m_pagesLock{QCoreApplication::applicationDirPath() + u"/help-pages.lock"_s};
    Seam<DesktopUrlOpener>::Replacement m_opener;
};

TEST_F(Help, EachHelpCommandOpensThePageBesideTheProgramAtItsSection) {
    const struct {
        unsigned nID;
        QString section;
    } cases[] = {{ID_HELP_INDEX, {}}, {ID_DEFAULT_HELP, {}}, {ID_HELP_USING, u"using-help"_s}};
    Start();
    InstallPages();
    for (const auto& c : cases) {
        opened.clear();
        Frame().SendCommand(c.nID);
        ASSERT_EQ(opened.size(), 1u) << c.nID;
        EXPECT_EQ(opened[0], QUrl::fromLocalFile(app->GetHelpFilePath(c.section))) << c.nID;
    }
    EXPECT_THAT(messages->Texts(), IsEmpty());
    // The section's page sends the browser on to the section of the help page.
    EXPECT_TRUE(
        ReadHelpPage(u"using-help"_s)
            .contains(u"http-equiv=\"refresh\" content=\"0; url=tresslin.html#using-help\""_s));
    EXPECT_TRUE(ReadHelpPage().contains(u"id=\"using-help\""_s));
}

TEST_F(Help, AnInstalledProgramFindsThePageUnderItsPrefix) {
    Start();
    const QString name = QFileInfo(app->GetHelpFilePath()).fileName(); // none beside the program
    const QString base = QFileInfo(name).completeBaseName();
    QDir share(QCoreApplication::applicationDirPath() + u"/../share/"_s + base);
    ASSERT_TRUE(share.mkpath(u"."_s));
    ASSERT_TRUE(QFile::copy(InstalledHelpPage(), share.filePath(name)));
    Frame().SendCommand(ID_HELP_INDEX);
    EXPECT_THAT(opened, ElementsAre(QUrl::fromLocalFile(QDir::cleanPath(share.filePath(name)))));
    EXPECT_THAT(messages->Texts(), IsEmpty());
    EXPECT_TRUE(share.removeRecursively());
}

TEST_F(Help, FailsToLaunchOnlyWhenTheDesktopCannotOpenThePage) {
    Start();
    Frame().SendCommand(ID_HELP_INDEX); // no page beside the program: nothing to hand over
    EXPECT_THAT(opened, IsEmpty());
    EXPECT_THAT(messages->Texts(), ElementsAre(u"Failed to launch help."_s));

    messages->Clear();
    InstallPages();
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

// Every key of the main window's table is on the page, those that do nothing included.
TEST(HelpPage, NamesEveryKeyOfTheTable) {
    const QString page = ReadHelpPage();
    for (const Accelerator& accel : AcceleratorResource(IDR_MAINFRAME)) {
        const QString key = QKeySequence(accel.key).toString(QKeySequence::PortableText);
        EXPECT_TRUE(page.contains(u"<kbd>"_s + key + u"</kbd>"_s)) << key.toStdString();
    }
}

} // namespace
