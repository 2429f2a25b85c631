// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pages/TaxSummary.h"
#include "platform/core/String.h"
#include "platform/ui/Dialog.h"

#include <QStringList>

#include <map>
#include <optional>
#include <vector>

class CProfile;

// "Print Tax Summary": the tax year, the day it starts on, the business, medical or moving and
// charity rates and the business band for it, and the open logs to summarize. What is given
// for a year is remembered in the settings file under the year (the business rate in section
// "Mileage Rates"); the dialog offers it whenever that year is chosen again. No business rate is
// built in. The year printed last for a log is remembered too, under its path, and offered first.
// The rates' labels name the distance unit of the logs checked: "a mile", "a km", or both.
class CTaxSummaryDlg : public CDialog {
    Q_OBJECT
public:
    // Offers the year printed last for the log at `logPath`, else `nLatestYear`; lists `logs`,
    // whose units are `units`, with `nActiveLog` checked; remembers in `settings`.
    CTaxSummaryDlg(CProfile& settings, const QString& logPath, int nLatestYear, QStringList logs,
                   std::vector<DistanceUnit> units, int nActiveLog, QWidget* pParent = nullptr);

    // What the user chose, once the dialog ended with IDOK: the year, its rates, and the
    // indices into the logs listed of those checked, in list order.
    TaxYearSpan m_span;
    MileageRates m_rates;
    std::vector<int> m_checkedLogs;

    static std::optional<int> PrintedYear(const CProfile& settings, const QString& logPath);
    static void RememberPrintedYear(CProfile& settings, const QString& logPath, int nYear);
    // The day the year `nYear` starts on, as last given for it; none when none was.
    static std::optional<YearStart> YearStartOf(const CProfile& settings, int nYear);

protected:
    void DoDataExchange(CDataExchange& dx) override;
    bool OnInitDialog() override;
    // Takes the fields as they stand, as the user sees them; one that does not read keeps the
    // dialog open with its message.
    void OnOK() override;

private:
    // Shows what is remembered for the year typed, once the year field is left with another
    // year.
    void OfferYear();
    // The remembered texts of a year, or the defaults, into the members.
    void ReadRemembered(int nYear);
    void Remember() const;
    // The rate in field nID, none when it does not read (its message shown, the focus on it).
    std::optional<double> ReadRate(int nID);
    // False when a rate above what any year has had was not confirmed; asked once for each field
    // and rate, and never of the rate remembered for the year.
    bool ConfirmLikely(int nID, double dRate, const QString& remembered);
    // The rates' labels in the units of the logs checked.
    void NameUnits();

    CProfile& m_settings;
    QStringList m_logs;
    std::vector<DistanceUnit> m_units;
    int m_nActiveLog;
    CString m_strYear;
    CString m_strRate;
    CString m_strYearStart;
    CString m_strMedical;
    CString m_strCharity;
    CString m_strBandMiles;
    CString m_strBandRate;
    int m_nRememberedYear;           // the year whose remembered values the fields hold
    std::map<int, double> m_askedOf; // the unlikely rate the user said was right, by field
};
