// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/Archive.h"
#include "platform/core/Exceptions.h"
#include "platform/core/MemFile.h"
#include "platform/core/ObList.h"
#include "platform/core/Object.h"
#include "support/LogBytes.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace {

class CRecA : public CObject {
    DECLARE_SERIAL(CRecA)
public:
    explicit CRecA(std::int32_t l = 0) : m_l(l) {}
    void Serialize(CArchive& ar) override {
        if (ar.IsStoring())
            ar << m_l;
        else
            ar >> m_l;
    }
    std::int32_t m_l;
};
// The schema number 3 goes into the class record, so ClassA has to carry the same 3; the 0 of
// CRecB likewise matches ClassB.
IMPLEMENT_SERIAL(CRecA, 3)

class CRecB : public CObject {
    DECLARE_SERIAL(CRecB)
public:
    void Serialize(CArchive& ar) override {
        if (ar.IsStoring())
            ar << m_w;
        else
            ar >> m_w;
    }
    std::uint16_t m_w = 0;
};
IMPLEMENT_SERIAL(CRecB, 0)

// Not serializable: a file may never create one.
class CHidden : public CObject {
    DECLARE_DYNCREATE(CHidden)
};
IMPLEMENT_DYNCREATE(CHidden)

LogBytes ClassA() {
    // The tag FF FF announces a class, followed by schema, name length and name: 2 + 2 + 2 + 5 =
    // 11 bytes, a size the expected offsets below rely on.
    return LogBytes{0xFF, 0xFF}.U16(3).U16(5).Text("CRecA");
}
LogBytes ClassB() {
    return LogBytes{0xFF, 0xFF}.U16(0).U16(5).Text("CRecB");
}

// Destroys what a reading created, each record once however often it was returned.
struct Owned {
    std::set<std::unique_ptr<CObject>> records;
    // The set of owners can't be searched with a plain pointer, and emplacing a repeated one would
    // build a second owner that deletes the object, so repeats are stopped here first.
    std::set<CObject*> seen;
    void Take(CObject* p) {
        if (p && seen.insert(p).second)
            records.emplace(p);
    }
};

// Hands the records over to owned and empties the list, which holds plain pointers. The deleting
// happens only when owned ends, so pointers read earlier stay usable until then.
void DestroyAll(CObList& list, Owned& owned) {
    for (POSITION pos = list.GetHeadPosition(); pos;)
        owned.Take(list.GetNext(pos));
    list.RemoveAll();
}

TEST(ArchiveObjects, TagsAndIndexesFollowTheOrderOfAppearance) {
    CRecA a1(10), a2(20);
    CRecB b1;
    b1.m_w = 7;
    CObList list;
    // a1 stands first and last: its second appearance must come out as a reference, not as another
    // record.
    for (CObject* p : {static_cast<CObject*>(&a1), static_cast<CObject*>(&a2),
                       static_cast<CObject*>(&b1), static_cast<CObject*>(&a1)})
        list.AddTail(p);

    CMemFile file;
    CArchive ar(&file, CArchive::store);
    ar.WriteList(list);
    ar.WriteObject(nullptr);
    ar.ResetObjectTable(); // a new pass gives out indexes afresh
    ar.WriteObject(&a2);
    ar.Close();

    // 0x8001 is the class bit 0x8000 with class index 1, so a2 needs no class record. CRecB
    // becomes index 4 because a1 and a2 took 2 and 3. After the reset CRecA is unknown again and
    // is written in full.
    const LogBytes expected = LogBytes()
                                  .U16(4)
                                  .Raw(ClassA())
                                  .I32(10) // class 1, a1 2
                                  .U16(0x8001)
                                  .I32(20) // a2 3
                                  .Raw(ClassB())
                                  .U16(7)      // class 4, b1 5
                                  .U16(0x0002) // a1 again
                                  .U16(0x0000) // null
                                  .Raw(ClassA())
                                  .I32(20);
    EXPECT_EQ(file.GetData(), expected.bytes());

    CMemFile in(file.GetData());
    CArchive back(&in, CArchive::load);
    Owned owned;
    std::uint16_t count = 0;
    back >> count;
    ASSERT_EQ(count, 4);
    CObject* read[4];
    // The fourth read returns the pointer of the first, which Take then ignores.
    for (auto& p : read)
        owned.Take(p = back.ReadObject());
    EXPECT_EQ(read[0], read[3]);
    ASSERT_TRUE(read[2]->IsKindOf(RUNTIME_CLASS(CRecB)));
    EXPECT_EQ(static_cast<CRecB*>(read[2])->m_w, 7);
    EXPECT_EQ(static_cast<CRecA*>(read[1])->m_l, 20);
    EXPECT_EQ(back.ReadObject(), nullptr);
    // The reader resets its table at the same point as the writer did, since both must number from
    // 1 again for later tags to agree.
    back.ResetObjectTable();
    CObject* again = back.ReadObject();
    owned.Take(again);
    EXPECT_EQ(static_cast<CRecA*>(again)->m_l, 20);
}

struct ErrorCase {
    const char* name;
    QByteArray bytes;
    bool asListOfA; // else read as objects one after another
    CArchiveException::Cause cause;
    long long offset;
};

// A bad tag or class is reported where the entry's tag begins, while data that ends early is
// reported where the unfinished value begins: 2 for the schema after the tag FF FF, 11 for the
// number after the bytes of ClassA. A class name cut short counts as a bad class and so gives 0.
TEST(ArchiveObjects, EachDamageRaisesItsErrorAtTheEntry) {
    using E = CArchiveException;
    const QByteArray a = ClassA().I32(1);                   // class 1, record 2; 11 + 4 bytes
    const QByteArray list2 = LogBytes().U16(2).bytes() + a; // second entry at 17
    // In the cases that start with a, index 1 is a class and index 2 a record, so the tags 0x0001
    // and 0x8002 each name the wrong kind.
    const ErrorCase cases[] = {
        {"reference never given", LogBytes{0x01, 0x00}, false, E::badIndex, 0},
        {"tag 0x8000", LogBytes{0x00, 0x80}, false, E::badIndex, 0},
        {"class tag never given", LogBytes{0x01, 0x80}, false, E::badIndex, 0},
        {"reference to a class record", a + LogBytes{0x01, 0x00}.bytes(), false, E::badIndex, 15},
        {"class tag naming a record", a + LogBytes{0x02, 0x80}.bytes(), false, E::badIndex, 15},
        {"unknown class", LogBytes{0xFF, 0xFF}.U16(3).U16(5).Text("CRecZ").I32(1), false,
         E::badClass, 0},
        {"class name in another case", LogBytes{0xFF, 0xFF}.U16(3).U16(5).Text("crecA").I32(1),
         false, E::badClass, 0},
        {"class known but not serializable",
         LogBytes{0xFF, 0xFF}.U16(0xFFFF).U16(7).Text("CHidden"), false, E::badClass, 0},
        {"class name of 64 bytes",
         LogBytes{0xFF, 0xFF}.U16(3).U16(64).bytes() + QByteArray(64, 'A'), false, E::badClass, 0},
        {"class name cut short", LogBytes{0xFF, 0xFF}.U16(3).U16(5).Text("CRe"), false, E::badClass,
         0},
        {"wrong schema", LogBytes{0xFF, 0xFF}.U16(0).U16(5).Text("CRecA").I32(1), false,
         E::badSchema, 0},
        {"class record cut in its schema", LogBytes{0xFF, 0xFF, 0x03}, false, E::endOfFile, 2},
        {"record cut short", ClassA().Add({1, 2}), false, E::endOfFile, 11},
        {"null in a list", LogBytes().U16(1).U16(0), true, E::badClass, 2},
        {"earlier record in a list", list2 + LogBytes().U16(2).bytes(), true, E::badClass, 17},
        {"other kind in a list", LogBytes().U16(1).bytes() + ClassB().U16(1).bytes(), true,
         E::badClass, 2},
        {"count beyond the entries", LogBytes().U16(0xFFFF).bytes() + a, true, E::endOfFile, 17},
    };
    for (const auto& c : cases) {
        CMemFile file(c.bytes);
        CArchive ar(&file, CArchive::load);
        // Owned and the list live outside the try block, so that records read before the error
        // survive it and can be deleted afterwards.
        Owned owned;
        CObList list;
        try {
            if (c.asListOfA) {
                ar.ReadList(list, *RUNTIME_CLASS(CRecA));
            } else {
                // Ten reads are more than a case has entries, so the loop goes on past a good
                // first record into the damage.
                for (int i = 0; i < 10; ++i)
                    owned.Take(ar.ReadObject());
            }
            ADD_FAILURE() << c.name << ": no error";
        } catch (const CArchiveException& e) {
            EXPECT_EQ(e.m_cause, c.cause) << c.name;
            EXPECT_EQ(e.m_offset, c.offset) << c.name;
        }
        DestroyAll(list, owned);
    }
}

TEST(ArchiveObjects, AListKeepsTheRecordsReadBeforeTheDamageButNotTheBrokenOne) {
    // The count promises 3 records: a whole one holding 5, then a class tag 0x8001 with two of the
    // four bytes of its number. The second breaks inside its field and the third never begins.
    const QByteArray bytes = LogBytes().U16(3).bytes() + ClassA().I32(5).bytes() +
                             LogBytes().U16(0x8001).Add({1, 2}).bytes();
    CMemFile file(bytes);
    CArchive ar(&file, CArchive::load);
    CObList list;
    EXPECT_THROW(ar.ReadList(list, *RUNTIME_CLASS(CRecA)), CArchiveException);
    ASSERT_EQ(list.GetCount(), 1);
    EXPECT_EQ(static_cast<CRecA*>(list.GetHead())->m_l, 5);
    // The record read before the error now belongs to the caller and has to be deleted here.
    Owned owned;
    DestroyAll(list, owned);
}

// n records of CRecB after its class record: indexes 1 to n + 1 are given out.
QByteArray ManyB(int n) {
    // The first record follows the full class record and holds 0; record i after it has the tag
    // 0x8001 and holds i.
    LogBytes bytes = LogBytes().U16(n);
    bytes.Add({0xFF, 0xFF}).U16(0).U16(5).Text("CRecB").U16(0);
    for (int i = 1; i < n; ++i)
        bytes.U16(0x8001).U16(i);
    return bytes;
}

TEST(ArchiveObjects, ReaderRefusesANewClassRecordOnlyPastTheIndexLimit) {
    // With 32764 records the list uses indexes up to 32765, so the new class gets 32766 and its
    // record 32767, and both are read. One record more pushes the class to 32767, where it is
    // refused, though the list itself still reads whole.
    for (const int n : {32764, 32765}) {
        CMemFile file(ManyB(n) + ClassA().I32(9).bytes());
        CArchive ar(&file, CArchive::load);
        CObList list;
        Owned owned;
        ar.ReadList(list, *RUNTIME_CLASS(CRecB));
        EXPECT_EQ(list.GetCount(), n);
        if (n == 32764) {
            owned.Take(ar.ReadObject());
            EXPECT_EQ(owned.records.size(), 1u);
        } else {
            try {
                ar.ReadObject();
                ADD_FAILURE() << "class record past the limit was read";
            } catch (const CArchiveException& e) {
                EXPECT_EQ(e.m_cause, CArchiveException::badIndex);
            }
        }
        DestroyAll(list, owned);
    }
}

TEST(ArchiveObjects, WriterGivesOutIndexesUpTo32765) {
    // The class takes index 1, so 32764 records end at index 32765 and are written. One more would
    // need 32766 and raises badIndex, although the reader accepts a list of that length.
    for (const int n : {32764, 32765}) {
        // Sized once and never grown, so the addresses put in the list stay valid.
        std::vector<CRecB> records(static_cast<std::size_t>(n));
        CObList list;
        for (std::size_t i = 0; i < records.size(); ++i) {
            records[i].m_w = static_cast<std::uint16_t>(i);
            list.AddTail(&records[i]);
        }
        CMemFile file;
        CArchive ar(&file, CArchive::store);
        if (n == 32764) {
            ar.WriteList(list);
            ar.Close();
            EXPECT_EQ(file.GetData(), ManyB(n));
        } else {
            try {
                ar.WriteList(list);
                ADD_FAILURE() << "written past the limit";
            } catch (const CArchiveException& e) {
                EXPECT_EQ(e.m_cause, CArchiveException::badIndex);
            }
        }
    }
}

TEST(ArchiveObjects, EveryRecordWrittenAgainIsAReferenceToItsIndex) {
    // Enough records for the writer's table to grow several times, written again backwards.
    std::vector<CRecB> records(3000);
    CObList list;
    for (CRecB& record : records)
        list.AddTail(&record);
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    ar.WriteList(list);
    // The position counts bytes still waiting in the buffer, so it is the offset in the finished
    // file where the references begin.
    const std::int64_t listEnd = ar.GetPosition();
    // The body runs for 2999 down to 0; with an unsigned index a test for i >= 0 would never end.
    for (std::size_t i = records.size(); i-- > 0;)
        ar.WriteObject(&records[i]);
    ar.Close();

    LogBytes expected;
    for (std::size_t i = records.size(); i-- > 0;)
        expected.U16(static_cast<std::uint16_t>(i + 2)); // the class record has index 1
    EXPECT_EQ(file.GetData().mid(listEnd), expected.bytes());
}

} // namespace
