// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/DesktopUrl.h"
#include "support/ScopedEnv.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The desktop's opener, played by a script first on the path that notes the URL and exits
// with the code given.
TEST(DesktopUrl, FailsWhenTheDesktopsOpenerEndsWithAnError) {
    const struct {
        int nExitCode;
        bool bFailed;
    } cases[] = {{0, false}, {3, true}, {4, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nExitCode);
        QTemporaryDir dir;
        QFile opener(dir.filePath(u"xdg-open"_s));
        ASSERT_TRUE(opener.open(QIODevice::WriteOnly));
        opener.write("#!/bin/sh\nprintf '%s' \"$1\" > \"$(dirname \"$0\")/url\"\nexit " +
                     QByteArray::number(c.nExitCode) + "\n");
        opener.close();
        opener.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        ScopedEnv path("PATH", dir.path() + u':' + qEnvironmentVariable("PATH"));

        bool bFailed = false;
        OpenDesktopUrl(QUrl::fromLocalFile(u"/help/tresslin.html"_s), [&] { bFailed = true; });
        // The opener is done once its process is gone.
        ASSERT_TRUE(QTest::qWaitFor(
            [] { return QCoreApplication::instance()->findChildren<QProcess*>().isEmpty(); },
            10000));
        EXPECT_EQ(bFailed, c.bFailed);
        QFile url(dir.filePath(u"url"_s));
        ASSERT_TRUE(url.open(QIODevice::ReadOnly));
        EXPECT_EQ(url.readAll(), "file:///help/tresslin.html");
    }
}

} // namespace
