// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/Sha256.h"

#include <QCryptographicHash>

#include <gtest/gtest.h>

namespace {

TEST(Sha256, KnownDigests) {
    EXPECT_EQ(Sha256("").toHex(),
              "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(Sha256("abc").toHex(),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

// Every length around the ends of the first blocks, where the padding takes one block or two,
// and a long run, against Qt's portable code.
TEST(Sha256, TheSameAsQtsForEveryLengthOfTheLastBlock) {
    QByteArray bytes(qsizetype{70} * 1024 + 5, '\0');
    for (qsizetype i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(i * 131 + i / 257);
    for (qsizetype n = 0; n <= 200; ++n) {
        const QByteArrayView part = QByteArrayView(bytes).first(n);
        EXPECT_EQ(Sha256(part), QCryptographicHash::hash(part, QCryptographicHash::Sha256))
            << n << " bytes";
    }
    EXPECT_EQ(Sha256(bytes), QCryptographicHash::hash(bytes, QCryptographicHash::Sha256));
}

} // namespace
