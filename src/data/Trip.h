// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/core/Object.h"
#include "platform/core/String.h"

#include <QDateTime>
#include <QStringView>

#include <cstdint>
#include <optional>

class CDC;

// What a trip was driven for. Business trips are the log's trip list; the others are kept in
// the log's extension block (LogExtension.h).
enum class TripKind : std::uint8_t { business, personal, commute, medical, charity, moving };

inline constexpr TripKind tripKinds[] = {TripKind::business, TripKind::personal, TripKind::commute,
                                         TripKind::medical,  TripKind::charity,  TripKind::moving};

// The kind as the Kind drop-down shows it ("Business") and as JSON and the extension block name
// it ("business").
const char* TripKindText(TripKind kind);
const char* TripKindKey(TripKind kind);
// The kind whose key is `key`, letter case ignored; none for any other text.
std::optional<TripKind> TripKindFromKey(QStringView key);

// One trip, or the trip in progress (open: no ending mileage yet).
class CTrip : public CObject {
    DECLARE_SERIAL(CTrip)
public:
    CTrip() = default;
    CTrip(const CString& strDate, std::int32_t lStart, std::int32_t lEnd, std::int32_t lTotal,
          const CString& strMemo);

    void Serialize(CArchive& ar) override;
    // Its row of a list at y: the screen columns in MM_TEXT, the print columns in any other mode.
    void Draw(CDC& dc, int y) const;
    void Set(const CString& strDate, std::int32_t lStart, std::int32_t lEnd, std::int32_t lTotal,
             const CString& strMemo);

    // The total of a trip from its mileages: 32-bit arithmetic, wrapping as the stored mileages
    // do.
    static std::int32_t TotalOf(std::int32_t lStart, std::int32_t lEnd);
    // The trip a log shows when none is in progress and none is listed: no date, no mileages.
    void Clear();

    CString m_strDate;
    CString m_strMemo;
    std::int32_t m_lEndMileage = 0;
    std::int32_t m_lStartMileage = 0;
    std::int32_t m_lTotalMileage = 0;
    // Beside the mileages and the kind, where it leaves no hole: a log holds tens of thousands.
    std::uint16_t m_bComplete = 0;
    // Kept in the extension block, not in the trip's record of the list.
    TripKind m_kind = TripKind::business;
    CString m_strDestination;
    // When TRESSLIN took the entry in, kept in the extension block; invalid when not known.
    QDateTime m_entered;
};
