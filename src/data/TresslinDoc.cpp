// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/TresslinDoc.h"

#include "data/ClosedPeriod.h"
#include "data/LogSummary.h"
#include "data/Money.h"
#include "data/RecordTraits.h"
#include "data/TripKinds.h"
#include "platform/core/Archive.h"
#include "platform/core/Exceptions.h"
#include "platform/core/File.h"
#include "platform/core/MemFile.h"
#include "platform/core/MessageBox.h"
#include "platform/core/Sha256.h"
#include "platform/core/StringTable.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CTresslinDoc)

namespace {

// Mileages are 32-bit in the file; sums and differences wrap as they did there.
std::int32_t Wrap(std::int64_t value) {
    // Callers widen to 64 bits before adding or subtracting, so the sum itself can't overflow;
    // narrowing then wraps 2147483647 + 1 to -2147483648.
    return static_cast<std::int32_t>(value);
}

// The most indexes a log file's object table gives out.
constexpr int kMaxIndexes = static_cast<int>(CArchive::maxNextIndex) - 1;

template <class Record> void DestroyAll(CTresslinDoc& doc) {
    // The loop steps by list position and not through the record, so each record can be deleted as
    // it is visited. The list holds dead pointers until RemoveAll.
    for (Record& record : Records<Record>(doc))
        delete &record;
    RecordTraits<Record>::List(doc).RemoveAll();
}

template <class Record> void ReadRecords(CArchive& ar, CTresslinDoc& doc) {
    ar.ReadList(RecordTraits<Record>::List(doc), RecordTraits<Record>::Class());
}

} // namespace

// Frees the records still listed, which also cleans up the scratch document Serialize reads into.
CTresslinDoc::~CTresslinDoc() {
    DeleteContents();
}

Seam<CTresslinDoc::VehiclePrompt>& CTresslinDoc::VehiclePromptSeam() {
    // Created on first use and shared by all documents.
    static Seam<VehiclePrompt> prompt;
    return prompt;
}

void CTresslinDoc::DeleteContents() {
    ForEachRecordKind([this]<class Record>() { DestroyAll<Record>(*this); });
    for (POSITION pos = m_otherTripList.GetHeadPosition(); pos;)
        delete m_otherTripList.GetNext(pos);
    m_otherTripList.RemoveAll();
    m_extension = LogExtension{};
    // What was undone belongs to the log that was there.
    m_changes.Clear();
}

QByteArray CTresslinDoc::StateBytes() {
    try {
        return LogBytes(false);
    } catch (const std::exception&) {
        return {};
    }
}

QByteArray CTresslinDoc::LogBytes(bool bHistory, QByteArray* pLists) {
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    StoreLists(ar);
    ar.Close();
    QByteArray bytes = file.GetData();
    if (pLists)
        *pLists = bytes;
    if (HasExtendedData(*this, bHistory))
        bytes += WriteExtensionBlock(*this, bytes, bHistory);
    return bytes;
}

bool CTresslinDoc::ReadState(const QByteArray& state, CTresslinDoc& doc) {
    try {
        CMemFile file(state);
        CArchive ar(&file, CArchive::load);
        doc.Serialize(ar);
        ar.Close();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

HistoryWhat CTresslinDoc::HistoryWhatOf(unsigned nNameId) {
    switch (nNameId) {
    case IDS_CHANGE_LOG_ENTRY:
    case IDS_CHANGE_EXPENSE_ENTRY:
    case IDS_CHANGE_MAINTENANCE_ENTRY:
        return HistoryWhat::add;
    case IDS_CHANGE_DELETE:
        return HistoryWhat::deletion;
    case IDS_CHANGE_DELETE_LAST:
        return HistoryWhat::deleteLast;
    case IDS_CHANGE_IMPORT:
        return HistoryWhat::import;
    case IDS_CHANGE_VEHICLE:
        return HistoryWhat::vehicle;
    case IDS_CHANGE_CLOSE_PERIOD:
        return HistoryWhat::periodClosed;
    case IDS_CHANGE_REOPEN_PERIOD:
        return HistoryWhat::periodReopened;
    default:
        return HistoryWhat::update;
    }
}

bool CTresslinDoc::AddChangeRecord(HistoryWhat what, const QString& note, const QByteArray& before,
                                   const QByteArray& lists) {
    HistoryRecord record;
    record.when = HistoryNow();
    record.what = what;
    record.note = note;
    CTresslinDoc was;
    if (what == HistoryWhat::created)
        record.entries.push_back({QStringLiteral("vehicle"), {}, VehicleFields(*this), false});
    else if (ReadState(before, was))
        record.entries = DiffLogs(was, *this, what == HistoryWhat::vehicle);
    const bool bMarked = MarkEntered(*this, record);
    record.lists = Sha256(lists);
    AppendHistoryRecord(m_extension.history, std::move(record));
    return bMarked;
}

void CTresslinDoc::AddHistoryRecord(HistoryWhat what, const QString& note) {
    try {
        QByteArray lists;
        const QByteArray now = LogBytes(false, &lists);
        AddChangeRecord(what, note, now, lists);
    } catch (const std::exception&) {
        // A log that cannot be written has no lists to tie a record to; saving it says why.
    }
}

void CTresslinDoc::RecordChange(unsigned nNameId, const QByteArray& before,
                                const QString& note) noexcept {
    try {
        QByteArray lists;
        QByteArray after = LogBytes(false, &lists);
        if (before.isEmpty() || after.isEmpty()) {
            m_changes.Clear();
            return;
        }
        // The entries it added now carry their time of entry.
        if (after != before && AddChangeRecord(HistoryWhatOf(nNameId), note, before, lists))
            after = LogBytes(false);
        // A change made without a scope since is no state to go back to.
        if (!m_changes.IsStarted() || m_changes.Current() != before)
            m_changes.Reset(before);
        m_changes.Record(LoadResourceString(nNameId), std::move(after));
    } catch (const std::exception&) {
        m_changes.Clear();
    }
}

bool CTresslinDoc::Undo() {
    if (!m_changes.CanUndo())
        return false;
    const QString name = m_changes.UndoName();
    const QByteArray before = m_changes.Current();
    if (Restore(m_changes.Undo(), HistoryWhat::undo, name, before))
        return true;
    // Refused: the change stays made, to be taken back later.
    if (m_changes.CanRedo())
        m_changes.Redo();
    return false;
}

bool CTresslinDoc::Redo() {
    if (!m_changes.CanRedo())
        return false;
    const QString name = m_changes.RedoName();
    const QByteArray before = m_changes.Current();
    if (Restore(m_changes.Redo(), HistoryWhat::redo, name, before))
        return true;
    if (m_changes.CanUndo())
        m_changes.Undo();
    return false;
}

bool CTresslinDoc::Restore(const QByteArray& state, HistoryWhat what, const QString& name,
                           const QByteArray& before) {
    CTresslinDoc fresh;
    if (!ReadState(state, fresh)) {
        m_changes.Clear();
        return false;
    }
    if (RefuseClosedRestore(*this, fresh))
        return false;
    CChangeStack changes = std::move(m_changes);
    LogHistory history = std::move(m_extension.history);
    DeleteContents();
    TakeContents(fresh);
    m_changes = std::move(changes);
    m_extension.history = std::move(history);
    try {
        QByteArray lists;
        static_cast<void>(LogBytes(false, &lists));
        AddChangeRecord(what, name, before, lists);
    } catch (const std::exception&) {
        // The log is as it was; only its record is missing, and the next save shows the lists
        // changed since the last record.
    }
    SetModifiedFlag();
    return true;
}

bool CTresslinDoc::OnNewDocument() {
    if (!CDocument::OnNewDocument())
        return false;
    CNewVehicleInfo info;
    const VehiclePrompt& prompt = VehiclePromptSeam().Get();
    if (!prompt || !prompt(info))
        return false;
    m_fExpenseTotal = 0.0f;
    m_lLastMileage = 0;
    m_lBusinessMileage = 0;
    m_lMilesToDate = 0;
    m_strBusinessPct.Empty();
    m_strExpenseTotal = noExpenseTotal;
    m_strYear = info.m_strYear;
    m_strMake = info.m_strMake;
    m_strModel = info.m_strModel;
    m_lBeginMileage = info.m_lBeginMileage;
    m_extension.unit = info.unit;
    m_lastTrip.Clear();
    AddHistoryRecord(HistoryWhat::created);
    SetModifiedFlag(true);
    return true;
}

bool CTresslinDoc::OnOpenDocument(const QString& path) {
    if (!CDocument::OnOpenDocument(path))
        return false;
    if (m_bDamaged) {
        // What was not read would be lost by saving over it.
        SetAccess(Access::readOnlyIncomplete);
        AfxMessageBox(LoadResourceString(IDP_LOG_DAMAGED).arg(path));
    }
    if (!FitsInFile())
        AfxMessageBox(LoadResourceString(IDP_LOG_TOO_LARGE).arg(path).arg(GetEntryCount()));
    if (const QString message = ExtensionMessage(*this, path); !message.isEmpty())
        AfxMessageBox(message);
    TellHistory(path);
    return true;
}

void CTresslinDoc::OnRecoveryTaken() {
    AddHistoryRecord(HistoryWhat::recovery);
}

void CTresslinDoc::TellHistory(const QString& name) {
    LogHistory& history = m_extension.history;
    if (history.brokenAt)
        AfxMessageBox(LoadResourceString(IDP_HISTORY_BROKEN).arg(name).arg(*history.brokenAt + 1));
    if (!history.outside)
        return;
    AfxMessageBox(
        LoadResourceString(IDP_HISTORY_CHANGED_OUTSIDE)
            .arg(name, HistoryTimeText(history.records.back().when), history.outside->summary));
    // On record from now on: the next save keeps it, and the log is told only once.
    AppendOutsideRecord();
}

void CTresslinDoc::RecordChangesOutside(const QCborValue& digests) {
    QByteArray lists;
    static_cast<void>(LogBytes(false, &lists));
    FindChangesOutside(*this, digests, Sha256(lists));
    AppendOutsideRecord();
}

void CTresslinDoc::AppendOutsideRecord() {
    LogHistory& history = m_extension.history;
    if (!history.outside)
        return;
    QByteArray lists;
    static_cast<void>(LogBytes(false, &lists));
    HistoryRecord record;
    record.when = HistoryNow();
    record.what = HistoryWhat::changedOutside;
    record.note = history.outside->summary;
    record.entries = history.outside->entries;
    record.lists = Sha256(lists);
    AppendHistoryRecord(history, std::move(record));
}

QString CTresslinDoc::DescribeContent(const QByteArray& bytes) const {
    return LogSummary(bytes);
}

int CTresslinDoc::GetEntryCount() const {
    int nEntries = 0;
    ForEachRecordKind(
        [&]<class Record>() { nEntries += RecordTraits<Record>::List(*this).GetCount(); });
    return nEntries;
}

int CTresslinDoc::GetFileIndexCount() const {
    int nKinds = 0;
    ForEachRecordKind(
        [&]<class Record>() { nKinds += !RecordTraits<Record>::List(*this).IsEmpty(); });
    return GetEntryCount() + nKinds;
}

bool CTresslinDoc::FitsInFile() const {
    return GetFileIndexCount() <= kMaxIndexes;
}

bool CTresslinDoc::HasRoomFor(const CObList& list, int nMore) const {
    return nMore <= RoomFor(list);
}

int CTresslinDoc::RoomFor(const CObList& list) const {
    // The first entry of a list brings its kind's class record with it.
    return std::max(0, kMaxIndexes - GetFileIndexCount() - (list.IsEmpty() ? 1 : 0));
}

QString CTresslinDoc::FullLogMessage() const {
    return LoadResourceString(IDP_LOG_FULL).arg(GetEntryCount());
}

void CTresslinDoc::Serialize(CArchive& ar) {
    ar.Flush();
    if (ar.IsStoring()) {
        if (!HasExtendedData(*this)) {
            StoreLists(ar);
            return;
        }
        const QByteArray bytes = LogBytes(true);
        ar.Write(bytes.constData(), static_cast<std::size_t>(bytes.size()));
        return;
    }

    const std::int64_t start = ar.GetPosition();
    m_layout = Layout::current;
    m_bDamaged = false;
    CArchiveException::Cause cause{};
    long long offset = 0;
    try {
        ar >> m_strYear >> m_strMake >> m_strModel >> m_lBeginMileage >> m_lLastMileage >>
            m_lBusinessMileage >> m_lMilesToDate >> m_strBusinessPct >> m_strExpenseTotal >>
            m_fExpenseTotal;
        m_lastTrip.Serialize(ar);
        ForEachRecordKind([&]<class Record>() { ReadRecords<Record>(ar, *this); });
        LoadExtension(ar, start);
        return;
    } catch (const CArchiveException& e) {
        cause = e.m_cause;
        offset = e.m_offset;
    }

    CTresslinDoc older;
    if (cause == CArchiveException::badIndex || cause == CArchiveException::badSchema) {
        // Only the older layout is left; if it fails too, the open fails.
        older.ReadOlderLayout(ar, start);
        TakeOlderLayout(older);
        return;
    }
    // A short older-layout log runs out of data in its first reading; it is one only when the
    // second reading takes the file to its last byte.
    try {
        older.ReadOlderLayout(ar, start);
        if (ar.GetPosition() == ar.GetFile()->GetLength()) {
            TakeOlderLayout(older);
            return;
        }
    } catch (const CArchiveException&) {
    }
    m_bDamaged = true;
    m_nDamageCause = cause;
    m_lDamageOffset = offset;
}

void CTresslinDoc::StoreLists(CArchive& ar) {
    ar << m_strYear << m_strMake << m_strModel << m_lBeginMileage << m_lLastMileage
       << m_lBusinessMileage << m_lMilesToDate << m_strBusinessPct << m_strExpenseTotal
       << m_fExpenseTotal;
    m_lastTrip.Serialize(ar);
    ar.ReserveObjects(static_cast<std::size_t>(GetFileIndexCount()));
    ForEachRecordKind([&]<class Record>() { ar.WriteList(RecordTraits<Record>::List(*this)); });
}

void CTresslinDoc::LoadExtension(CArchive& ar, std::int64_t start) {
    const std::int64_t end = ar.GetPosition();
    CFile& file = *ar.GetFile();
    constexpr auto nMagic = static_cast<std::int64_t>(sizeof extensionMagic - 1);
    if (file.GetLength() - end < nMagic)
        return;
    ar.Flush();
    const auto readAt = [&file](std::int64_t from, std::int64_t n) {
        QByteArray bytes(static_cast<qsizetype>(n), Qt::Uninitialized);
        file.Seek(from);
        bytes.resize(static_cast<qsizetype>(file.Read(bytes.data(), static_cast<std::size_t>(n))));
        return bytes;
    };
    // Anything else after the lists is ignored, as the format's readers ignore them.
    if (readAt(end, nMagic) != QByteArrayView(extensionMagic, nMagic))
        return;
    ReadExtensionBlock(*this, readAt(start, end - start), readAt(end, file.GetLength() - end));
    ar.Seek(file.GetLength());
}

void CTresslinDoc::ReadOlderLayout(CArchive& ar, std::int64_t start) {
    ar.Flush();
    ar.Seek(start);
    ar.ResetObjectTable();
    ar >> m_strYear >> m_strMake >> m_strModel >> m_lBeginMileage >> m_lLastMileage >>
        m_lBusinessMileage >> m_lMilesToDate >> m_strBusinessPct;
    m_lastTrip.Serialize(ar);
    ReadRecords<CTrip>(ar, *this);
}

void CTresslinDoc::TakeOlderLayout(CTresslinDoc& older) {
    DeleteContents();
    TakeContents(older);
    m_layout = Layout::older;
}

void CTresslinDoc::TakeContents(CTresslinDoc& other) {
    m_strYear = other.m_strYear;
    m_strMake = other.m_strMake;
    m_strModel = other.m_strModel;
    m_lBeginMileage = other.m_lBeginMileage;
    m_lLastMileage = other.m_lLastMileage;
    m_lBusinessMileage = other.m_lBusinessMileage;
    m_lMilesToDate = other.m_lMilesToDate;
    m_strBusinessPct = other.m_strBusinessPct;
    m_strExpenseTotal = other.m_strExpenseTotal;
    m_fExpenseTotal = other.m_fExpenseTotal;
    m_lastTrip = other.m_lastTrip;
    ForEachRecordKind([&]<class Record>() {
        RecordTraits<Record>::List(*this).Swap(RecordTraits<Record>::List(other));
    });
    m_otherTripList.Swap(other.m_otherTripList);
    m_extension = other.m_extension;
}

CString CTresslinDoc::BusinessPctText(std::int32_t lBusinessMileage, std::int32_t lMilesToDate) {
    // No miles yet: show zero rather than the inf or nan of a division by zero.
    if (lMilesToDate == 0)
        return " 0.00";
    // The quotient is rounded to float before it is multiplied, and reordering this could change
    // the last digit. For 450 of 600 miles it gives 0.75, then "75.00"; 50 of 1,000 gives " 5.00",
    // padded to five characters.
    const float quotient = static_cast<float>(static_cast<double>(lBusinessMileage) / lMilesToDate);
    const float percent = quotient * 100.0f;
    CString text;
    text.Format("%5.2f", static_cast<double>(percent));
    return text;
}

void CTresslinDoc::BuildBusinessPct() {
    m_strBusinessPct = BusinessPctText(m_lBusinessMileage, m_lMilesToDate);
}

void CTresslinDoc::AddTripTotals(const CTrip& trip) {
    m_lBusinessMileage = Wrap(std::int64_t{m_lBusinessMileage} + trip.m_lTotalMileage);
    m_lLastMileage = trip.m_lEndMileage;
    m_lMilesToDate = Wrap(std::int64_t{m_lLastMileage} - m_lBeginMileage);
    BuildBusinessPct();
    RecalcTotals();
}

void CTresslinDoc::RemoveTripTotals(const CTrip* pTrip, std::int32_t lLastMileage) {
    if (pTrip && pTrip->m_kind == TripKind::business)
        m_lBusinessMileage = Wrap(std::int64_t{m_lBusinessMileage} - pTrip->m_lTotalMileage);
    m_lLastMileage = lLastMileage;
    m_lMilesToDate = Wrap(std::int64_t{m_lLastMileage} - m_lBeginMileage);
    BuildBusinessPct();
}

void CTresslinDoc::LastTripGone(const CTrip* pRemoved, bool bLastTripListed) {
    if (bLastTripListed)
        m_lastTrip.Clear();
    // Passing the begin mileage as the last one makes the miles to date 0 and the percentage "
    // 0.00". A removed trip is read here, so it must not be deleted before this call.
    RemoveTripTotals(pRemoved, m_lBeginMileage);
}

void CTresslinDoc::RecalcTotals() {
    m_lBusinessMileage = 0;
    // Business mileage counts the business trips; the odometer runs through trips of every kind.
    if (const std::vector<const CTrip*> trips = TripsOfEveryKind(*this); !trips.empty()) {
        for (const CTrip& trip : Records<CTrip>(*this))
            m_lBusinessMileage = Wrap(std::int64_t{m_lBusinessMileage} + trip.m_lTotalMileage);
        m_lBeginMileage = trips.front()->m_lStartMileage;
        m_lLastMileage = trips.back()->m_lEndMileage;
        m_lMilesToDate = Wrap(std::int64_t{m_lLastMileage} - m_lBeginMileage);
        BuildBusinessPct();
    }
    if (!RecordTraits<CExpense>::List(*this).IsEmpty())
        RecountExpenseTotal();
}

void CTresslinDoc::RecountExpenseTotal() {
    CExactSum sum;
    for (const CExpense& expense : Records<CExpense>(*this))
        sum.Add(expense.m_fAmount);
    SetExpenseTotal(static_cast<float>(sum.Value()));
}

void CTresslinDoc::SetExpenseTotal(float fTotal) {
    m_fExpenseTotal = fTotal;
    // The amount is padded to ten characters, so 45.5 gets five spaces after the dollar sign. A
    // total of zero set here therefore differs from the shorter noExpenseTotal text.
    m_strExpenseTotal.Format("$%10.2f", static_cast<double>(m_fExpenseTotal));
}
