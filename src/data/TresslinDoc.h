// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/ChangeStack.h"
#include "data/History.h"
#include "data/LogExtension.h"
#include "data/Trip.h"
#include "platform/core/Document.h"
#include "platform/core/ObList.h"
#include "platform/core/Seam.h"
#include "platform/core/String.h"

#include <cstdint>
#include <functional>

// What the New Vehicle Information dialog gives a new log.
struct CNewVehicleInfo {
    CString m_strYear;
    CString m_strMake;
    CString m_strModel;
    std::int32_t m_lBeginMileage = 0;
    DistanceUnit unit = DistanceUnit::miles;
};

// One vehicle's log: the vehicle, the derived totals, the most recent trip and three lists.
class CTresslinDoc : public CDocument {
    DECLARE_DYNCREATE(CTresslinDoc)
public:
    // Which layout the last reading took the file to be.
    enum class Layout { current, older };

    CTresslinDoc() = default;
    ~CTresslinDoc() override;

    void Serialize(CArchive& ar) override;
    void DeleteContents() override;
    bool OnNewDocument() override;
    bool OnOpenDocument(const QString& path) override;
    // A recovery copy taken is on record.
    void OnRecoveryTaken() override;

    // Counts a complete trip just listed: its miles and its ending.
    void AddTripTotals(const CTrip& trip);
    void RemoveTripTotals(const CTrip* pTrip, std::int32_t lLastMileage);
    void RecalcTotals();
    // The log once its last listed trip is gone: the mileage falls back to where the log began
    // and, when the most recent trip copied a listed one, that trip is cleared. `pRemoved` takes
    // its business miles along (null when the totals were recounted without it).
    void LastTripGone(const CTrip* pRemoved, bool bLastTripListed);
    // The expenses to date from the listed amounts, summed exactly and rounded to a float once,
    // so that every page shows the cents the tax summary adds up. Every command that adds,
    // changes or removes an expense runs it.
    void RecountExpenseTotal();
    // The expenses to date and their text, in the one form every command writes.
    void SetExpenseTotal(float fTotal);

    // The log as its file would hold it now, but for its history (which no undo takes back);
    // empty when it cannot be written.
    QByteArray StateBytes();
    // A change named by string id `nNameId` has been made to the log, which held `before`
    // (StateBytes) until then: Undo can take it back, and the history has a record of it, with
    // `note` (a reason the user gave). Never throws: a change that cannot be kept leaves nothing
    // to undo.
    void RecordChange(unsigned nNameId, const QByteArray& before,
                      const QString& note = {}) noexcept;
    // Edit > Undo and Redo: the log as it was before the last change, or after the last change
    // taken back, marked modified, and a record of it in the history. False when there is none,
    // or when it would change the closed period (refused with its message, the change staying
    // where it was).
    bool Undo();
    bool Redo();
    // The changes on record, oldest first: kept in the extension block, never undone.
    const LogHistory& History() const { return m_extension.history; }
    // Records a change that is no change of the lists (a recovery copy taken, a log built), with
    // the log as it is now; nothing when the log cannot be written.
    void AddHistoryRecord(HistoryWhat what, const QString& note = {});
    // What a change named by string id `nNameId` is on record as.
    static HistoryWhat HistoryWhatOf(unsigned nNameId);
    // The changes Undo and Redo step through; a log read anew has none.
    const CChangeStack& Changes() const { return m_changes; }

    // The entries of the three lists.
    int GetEntryCount() const;
    // Whether the log as it is can be written to a log file.
    bool FitsInFile() const;
    // Whether the log can still be written with `nMore` more entries in `list`, one of its three.
    bool HasRoomFor(const CObList& list, int nMore = 1) const;
    // How many more entries `list`, one of its three, can take with the log still written.
    int RoomFor(const CObList& list) const;
    // What a command that would take the log past that says.
    QString FullLogMessage() const;

    // Shows the New Vehicle Information dialog; false when it was cancelled. The desktop
    // installs the dialog; without one a new log cannot be started.
    using VehiclePrompt = std::function<bool(CNewVehicleInfo& info)>;
    static Seam<VehiclePrompt>& VehiclePromptSeam();

    // The expense total's text of a log that has had no expenses.
    static constexpr const char* noExpenseTotal = "$  0.00";

    // The business-use percentage as the log stores and shows it.
    static CString BusinessPctText(std::int32_t lBusinessMileage, std::int32_t lMilesToDate);

    // What the last reading found. m_bDamaged: the file could be read only in part, and the
    // document holds what came before the damage.
    Layout m_layout = Layout::current;
    bool m_bDamaged = false;
    int m_nDamageCause = 0;        // CArchiveException::Cause, when damaged
    long long m_lDamageOffset = 0; // where reading stopped, when damaged

    CString m_strYear;
    CString m_strMake;
    CString m_strModel;
    std::int32_t m_lBeginMileage = 0;
    std::int32_t m_lLastMileage = 0;
    std::int32_t m_lBusinessMileage = 0;
    std::int32_t m_lMilesToDate = 0;
    CString m_strBusinessPct{"00.00"};
    CString m_strExpenseTotal;
    float m_fExpenseTotal = 0.0f;
    CTrip m_lastTrip;
    CObList m_tripList;
    CObList m_maintList;
    CObList m_expenseList;
    // Trips of every kind but business, in date order: the extension block keeps them, and the
    // trip list keeps the business trips only.
    CObList m_otherTripList;
    // The rest of what the extension block keeps, and what the last reading made of it.
    LogExtension m_extension;

    // Compares the lists with `digests` (EntryDigests, as the history's last record left the
    // entries) and puts those that differ on the history as a change made outside TRESSLIN;
    // nothing when the lists are those of the last record.
    void RecordChangesOutside(const QCborValue& digests);

protected:
    QString DescribeContent(const QByteArray& bytes) const override;

private:
    // The indexes that writing the log gives out: one for each entry and one for the kind of
    // each list that has any.
    int GetFileIndexCount() const;
    // Rebuilds m_strBusinessPct from the business mileage and miles to date.
    void BuildBusinessPct();
    // Reads the older layout from `start` into this fresh document, with a new object table.
    void ReadOlderLayout(CArchive& ar, std::int64_t start);
    void TakeOlderLayout(CTresslinDoc& older);
    // Takes the vehicle, the totals, the last trip and the lists of `other`, a fresh document.
    void TakeContents(CTresslinDoc& other);
    // Reads `state` (StateBytes) in place of what the log holds, and records it as `what`
    // (undo or redo) of the change `name`, the log having held `before`.
    bool Restore(const QByteArray& state, HistoryWhat what, const QString& name,
                 const QByteArray& before);

    // Writes the vehicle, the totals, the most recent trip and the lists.
    void StoreLists(CArchive& ar);
    // The log's bytes, with its history or without, and the lists' part of them.
    QByteArray LogBytes(bool bHistory, QByteArray* pLists = nullptr);
    // Reads `state` (LogBytes) into the fresh document `doc`; false when it cannot be read.
    static bool ReadState(const QByteArray& state, CTresslinDoc& doc);
    // Adds a record of the change from `before` (LogBytes) to the log as it is, whose lists are
    // `lists`; true when it gave entries their time of entry.
    bool AddChangeRecord(HistoryWhat what, const QString& note, const QByteArray& before,
                         const QByteArray& lists);
    // What opening the log `name` tells of its history: a record removed or altered, and lists
    // changed outside TRESSLIN, which then go on record.
    void TellHistory(const QString& name);
    // Puts the change made outside TRESSLIN that was found on the history.
    void AppendOutsideRecord();
    // Reads the extension block, when one follows the lists that began at `start`.
    void LoadExtension(CArchive& ar, std::int64_t start);

    CChangeStack m_changes;
};
