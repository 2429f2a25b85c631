#pragma once

#include "platform/core/String.h"
#include "platform/ui/Dialog.h"

#include <optional>

class CProfile;

// "Print Tax Summary": the calendar year and the standard mileage rate for it. The rate given
// for a year is remembered in the settings file, section "Mileage Rates", under the year; the
// dialog offers it whenever that year is chosen again. No rate is built in. The year printed
// last for a log is remembered too, under its path, and offered first.
class CTaxSummaryDlg : public CDialog {
    Q_OBJECT
public:
    // Offers the year printed last for the log at `logPath`, else `nLatestYear`; remembers in
    // `settings`.
    CTaxSummaryDlg(CProfile& settings, const QString& logPath, int nLatestYear,
                   QWidget* pParent = nullptr);

    // What the user chose, once the dialog ended with IDOK.
    int m_nYear;
    double m_dRate = 0;

    // The rate remembered for a year as its text, or an empty text.
    static QString RememberedRate(const CProfile& settings, int nYear);
    // The year printed last for the log at `logPath`; none for a log never printed or unsaved.
    static std::optional<int> PrintedYear(const CProfile& settings, const QString& logPath);
    static void RememberPrintedYear(CProfile& settings, const QString& logPath, int nYear);

protected:
    void DoDataExchange(CDataExchange& dx) override;
    // Takes the year and the rate as they stand, as the user sees them; one that does not read
    // keeps the dialog open with its message.
    void OnOK() override;

private:
    // Shows the rate remembered for the year typed, once the year field is left with another
    // year.
    void OfferRateOfYear();

    CProfile& m_settings;
    CString m_strYear;
    CString m_strRate;
    int m_nRateYear;            // the year whose rate the rate field was last filled with
    double m_dRateAskedOf = -1; // the unlikely rate the user said was right
};
