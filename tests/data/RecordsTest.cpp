// SPDX-License-Identifier: GPL-3.0-or-later
#include "LogFixtures.h"
#include "data/RecordFields.h"
#include "platform/core/Exceptions.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// A file that gives at most `bite` bytes a read, so that a record meets the end of what the
// archive holds at any of its bytes.
class CBitingFile : public CMemFile {
public:
    CBitingFile(const QByteArray& bytes, std::size_t bite) : CMemFile(bytes), m_nBite(bite) {}
    std::size_t Read(void* buffer, std::size_t n) override {
        return CMemFile::Read(buffer, std::min(n, m_nBite));
    }

private:
    std::size_t m_nBite;
};

// The record after a word, which is read first and so fills the archive's buffer as a log's
// header does.
template <class Record> QByteArray StoredRecord(Record record) {
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    ar << std::uint16_t{7};
    record.Serialize(ar);
    ar.Close();
    return file.GetData();
}

CArchive& SkipWord(CArchive& ar) {
    std::uint16_t w = 0;
    ar >> w;
    EXPECT_EQ(w, 7);
    return ar;
}

TEST(Trip, OnlyAnEndingMileageOfZeroLeavesATripOpen) {
    struct Case {
        std::int32_t end, total;
        std::uint16_t completeCtor, completeSet;
        // The constructor and Set differ for an open trip: with ending mileage 0 the constructor
        // keeps the given total of 150, while Set stores 0.
        std::int32_t totalCtor, totalSet;
    };
    const Case cases[] = {
        {0, 150, 0, 0, 150, 0},
        {650, 150, 1, 1, 150, 150},
        {-5, 7, 1, 1, 7, 7},
    };
    for (const auto& c : cases) {
        const CTrip made("04/18/94", 500, c.end, c.total, "memo");
        EXPECT_EQ(made.m_bComplete, c.completeCtor) << c.end;
        EXPECT_EQ(made.m_lTotalMileage, c.totalCtor) << c.end;
        // Starts out complete and with other values in its fields, so that Set has to overwrite
        // them to pass.
        CTrip set("x", 1, 2, 3, "y");
        set.Set("04/18/94", 500, c.end, c.total, "memo");
        EXPECT_EQ(set.m_bComplete, c.completeSet) << c.end;
        EXPECT_EQ(set.m_lTotalMileage, c.totalSet) << c.end;
        EXPECT_EQ(set.m_lStartMileage, 500);
        EXPECT_EQ(set.m_lEndMileage, c.end);
        EXPECT_EQ(set.m_strDate, "04/18/94");
        EXPECT_EQ(set.m_strMemo, "memo");
    }
}

TEST(Trip, WritesSixFieldsStartBeforeEndAndKeepsAStoredFlag) {
    CTrip trip("04/18/94", 500, 650, 150, "Client visit");
    trip.m_bComplete = 0; // disagrees with the ending mileage; the file keeps it anyway
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    trip.Serialize(ar);
    ar.Close();
    // The flag takes 2 bytes, the strings one length byte each plus 8 and 12 characters, and the
    // three mileages 4 bytes each: 2 + 9 + 13 + 12 = 36.
    EXPECT_EQ(file.GetData().size(), 36);
    EXPECT_EQ(
        file.GetData(),
        LogBytes().U16(0).Str("04/18/94").Str("Client visit").I32(500).I32(650).I32(150).bytes());

    CMemFile in(file.GetData());
    CArchive back(&in, CArchive::load);
    CTrip read;
    read.Serialize(back);
    EXPECT_EQ(read.m_bComplete, 0);
    EXPECT_EQ(read.m_strDate, "04/18/94");
    EXPECT_EQ(read.m_strMemo, "Client visit");
    EXPECT_EQ(read.m_lStartMileage, 500);
    EXPECT_EQ(read.m_lEndMileage, 650);
    EXPECT_EQ(read.m_lTotalMileage, 150);
}

TEST(Trip, ACutReadTakesTheFlagButNoneOfTheRest) {
    CMemFile in(LogBytes().U16(1).Str("04/18/94").Str("memo").I32(5));
    CArchive back(&in, CArchive::load);
    CTrip read("old", 1, 2, 3, "kept");
    // The constructor set the flag because the ending mileage is 2; clearing it makes the 1 read
    // from the file visible.
    read.m_bComplete = 0;
    EXPECT_THROW(read.Serialize(back), CArchiveException);
    EXPECT_EQ(read.m_bComplete, 1);
    EXPECT_EQ(read.m_strDate, "old");
    EXPECT_EQ(read.m_strMemo, "kept");
    EXPECT_EQ(read.m_lStartMileage, 1);
}

TEST(Records, ReadTheSameWhereverTheirBytesArrive) {
    const auto check = [](const auto& record) {
        using Record = std::remove_cvref_t<decltype(record)>;
        const QByteArray bytes = StoredRecord(record);
        for (std::size_t bite = 1; bite <= static_cast<std::size_t>(bytes.size()); ++bite) {
            CBitingFile in(bytes, bite);
            CArchive back(&in, CArchive::load);
            Record read;
            read.Serialize(SkipWord(back));
            EXPECT_TRUE(SameFields(read, record))
                << read.GetRuntimeClass()->m_lpszClassName << bite;
            EXPECT_EQ(back.GetPosition(), bytes.size());
        }
    };
    check(CTrip("04/18/94", 500, 650, 150, "Client visit"));
    check(CMaintenance("04/20/94", "Oil change", 730));
    check(CExpense("Gas & Oil", "04/18/94", std::string(300, 'n').c_str(), 25.0f));
}

TEST(Trip, ACutReadTakesOnlyTheFlagWhereverTheBytesArrive) {
    const QByteArray bytes = StoredRecord(CTrip("04/18/94", 500, 650, 150, "memo"));
    for (qsizetype cut = 4; cut < bytes.size(); ++cut) {
        for (std::size_t bite : {std::size_t{1}, std::size_t{7}, CArchive::loadBufferSize}) {
            CBitingFile in(bytes.first(cut), bite);
            CArchive back(&in, CArchive::load);
            CTrip read("old", 1, 2, 3, "kept");
            read.m_bComplete = 0;
            EXPECT_THROW(read.Serialize(SkipWord(back)), CArchiveException) << cut << ' ' << bite;
            EXPECT_EQ(read.m_bComplete, 1) << cut << ' ' << bite;
            EXPECT_TRUE(SameFields(read,
                                   [] {
                                       CTrip old("old", 1, 2, 3, "kept");
                                       old.m_bComplete = 1;
                                       return old;
                                   }()))
                << cut << ' ' << bite;
        }
    }
}

TEST(Records, ClassRecordsAreTheFileNamesAndSchemas) {
    EXPECT_STREQ(RUNTIME_CLASS(CTrip)->m_lpszClassName, "CTrip");
    EXPECT_EQ(RUNTIME_CLASS(CTrip)->m_wSchema, 1);
    EXPECT_STREQ(RUNTIME_CLASS(CExpense)->m_lpszClassName, "CExpense");
    EXPECT_EQ(RUNTIME_CLASS(CExpense)->m_wSchema, 0);
    EXPECT_STREQ(RUNTIME_CLASS(CMaintenance)->m_lpszClassName, "CMaintenance");
    EXPECT_EQ(RUNTIME_CLASS(CMaintenance)->m_wSchema, 0);
    EXPECT_EQ(CRuntimeClass::FromName("CTrip"), RUNTIME_CLASS(CTrip));
    // The document is created by name for the desktop but never from a file.
    EXPECT_EQ(CRuntimeClass::FromName("CTresslinDoc"), nullptr);
}

} // namespace
