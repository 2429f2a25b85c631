// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/Exceptions.h"
#include "platform/core/MessageBox.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace {

TEST(FileErrors, ErrnoValuesMapToTheirCause) {
    using F = CFileException;
    // Several numbers share one cause, and a number with no cause of its own, such as EXDEV or 0,
    // becomes generic.
    const std::pair<int, F::Cause> cases[] = {
        {ENOENT, F::fileNotFound},     {ENOTDIR, F::badPath},
        {ENAMETOOLONG, F::badPath},    {EACCES, F::accessDenied},
        {EPERM, F::accessDenied},      {EROFS, F::accessDenied},
        {EISDIR, F::accessDenied},     {ENOSPC, F::diskFull},
        {EDQUOT, F::diskFull},         {EFBIG, F::diskFull},
        {EMFILE, F::tooManyOpenFiles}, {EIO, F::hardIO},
        {EXDEV, F::generic},           {0, F::generic},
    };
    for (const auto& [err, cause] : cases)
        EXPECT_EQ(F::FromErrno(err), cause) << err;
    try {
        F::ThrowErrno(ENOSPC, QStringLiteral("/x.log"));
        FAIL() << "nothing thrown";
    } catch (const F& e) {
        EXPECT_EQ(e.m_cause, F::diskFull);
        // The error keeps the system's number as well, since the cause alone can't tell ENOSPC
        // from EDQUOT.
        EXPECT_EQ(e.m_lOsError, ENOSPC);
        EXPECT_EQ(e.m_strFileName, QStringLiteral("/x.log"));
    }
}

TEST(ArchiveErrors, NamesOfTheFourKinds) {
    using A = CArchiveException;
    EXPECT_STREQ(A(A::endOfFile, 0).what(), "end of data");
    EXPECT_STREQ(A(A::badIndex, 0).what(), "bad index");
    EXPECT_STREQ(A(A::badClass, 0).what(), "bad class");
    EXPECT_STREQ(A(A::badSchema, 0).what(), "bad schema");
}

TEST(MessageBox, DefaultSinkAnswersOkToAMessageAndCancelToAQuestion) {
    int calls = 0;
    {
        // The sink counts through a reference, so calls is declared outside the block that holds
        // the guard.
        const auto replaced = MessageBoxSinkSeam().Replace([&](const QString&, unsigned) -> int {
            ++calls;
            return IDYES;
        });
        EXPECT_EQ(AfxMessageBox(QStringLiteral("question?"), MB_YESNOCANCEL), IDYES);
    }
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(AfxMessageBox(QStringLiteral("a message for stderr")), IDOK);
    // The icon flag shares one value with the buttons and must not change the answer.
    EXPECT_EQ(AfxMessageBox(QStringLiteral("a question for stderr?"),
                            MB_YESNOCANCEL | MB_ICONEXCLAMATION),
              IDCANCEL);
    // Still 1: the two later boxes did not reach the replaced sink.
    EXPECT_EQ(calls, 1);
}

} // namespace
