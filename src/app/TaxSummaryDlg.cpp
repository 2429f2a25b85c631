#include "app/TaxSummaryDlg.h"

#include "pages/TaxSummary.h"
#include "platform/core/MessageBox.h"
#include "platform/core/Profile.h"
#include "platform/core/StringTable.h"
#include "platform/core/Windows1252.h"
#include "platform/ui/DataExchange.h"
#include "resources/ReportDialogs.h"

using namespace Qt::Literals::StringLiterals;

namespace {

const QString ratesSection = u"Mileage Rates"_s;
const QString printedYearsSection = u"Tax Summary Years"_s;

// A path as one settings key, with nothing the settings file would read as a group.
QString PathKey(const QString& path) {
    return QString::fromLatin1(path.toUtf8().toPercentEncoding());
}

// The text in the bytes a field holds.
CString InWindows1252(const QString& text) {
    CString out;
    EncodeWindows1252(text, out);
    return out;
}

} // namespace

CTaxSummaryDlg::CTaxSummaryDlg(CProfile& settings, const QString& logPath, int nLatestYear,
                               QWidget* pParent)
    : CDialog(TaxSummaryTemplate(), pParent),
      m_nYear(PrintedYear(settings, logPath).value_or(nLatestYear)), m_settings(settings),
      m_strYear(InWindows1252(QString::number(m_nYear))),
      m_strRate(InWindows1252(RememberedRate(settings, m_nYear))), m_nRateYear(m_nYear) {
    OnKillFocus(IDC_TAXYEAR, [this] { OfferRateOfYear(); });
}

QString CTaxSummaryDlg::RememberedRate(const CProfile& settings, int nYear) {
    return settings.GetProfileString(ratesSection, QString::number(nYear)).trimmed();
}

std::optional<int> CTaxSummaryDlg::PrintedYear(const CProfile& settings, const QString& logPath) {
    if (logPath.isEmpty())
        return std::nullopt;
    return ReadTaxYearText(settings.GetProfileString(printedYearsSection, PathKey(logPath)));
}

void CTaxSummaryDlg::RememberPrintedYear(CProfile& settings, const QString& logPath, int nYear) {
    if (logPath.isEmpty())
        return;
    settings.WriteProfileString(printedYearsSection, PathKey(logPath), QString::number(nYear));
    settings.Flush();
}

void CTaxSummaryDlg::DoDataExchange(CDataExchange& dx) {
    DDX_Text(dx, IDC_TAXYEAR, m_strYear);
    DDX_Text(dx, IDC_TAXRATE, m_strRate);
}

void CTaxSummaryDlg::OfferRateOfYear() {
    const std::optional<int> nYear =
        ReadTaxYearText(DecodeWindows1252(GetDlgItemText(IDC_TAXYEAR)));
    if (!nYear || *nYear == m_nRateYear)
        return;
    m_nRateYear = *nYear;
    SetDlgItemText(IDC_TAXRATE, InWindows1252(RememberedRate(m_settings, *nYear)));
}

void CTaxSummaryDlg::OnOK() {
    if (!UpdateData(true))
        return;
    const std::optional<int> nYear = ReadTaxYearText(DecodeWindows1252(m_strYear));
    if (!nYear) {
        AfxMessageBox(LoadResourceString(IDP_PARSE_INT_RANGE)
                          .arg(TwoDigitYears().nFirst)
                          .arg(TwoDigitYears().nLast));
        GotoDlgCtrl(GetDlgItem(IDC_TAXYEAR));
        return;
    }
    const std::optional<double> dRate =
        ReadMileageRateText(DecodeWindows1252(GetDlgItemText(IDC_TAXRATE)));
    if (!dRate) {
        AfxMessageBox(LoadResourceString(IDP_BAD_MILEAGE_RATE));
        GotoDlgCtrl(GetDlgItem(IDC_TAXRATE));
        return;
    }
    // A rate above what any year has had is likely a slip; asked once, and never of the rate
    // remembered for the year, which was asked of when it was given.
    if (*dRate > unlikelyMileageRate && *dRate != m_dRateAskedOf &&
        ReadMileageRateText(RememberedRate(m_settings, *nYear)) != dRate) {
        if (AfxMessageBox(LoadResourceString(IDP_UNLIKELY_MILEAGE_RATE)
                              .arg(DecodeWindows1252(MileageRateText(*dRate))),
                          MB_YESNO | MB_ICONEXCLAMATION) != IDYES) {
            GotoDlgCtrl(GetDlgItem(IDC_TAXRATE));
            return;
        }
        m_dRateAskedOf = *dRate;
    }
    m_nYear = *nYear;
    m_dRate = *dRate;
    m_settings.WriteProfileString(ratesSection, QString::number(m_nYear),
                                  DecodeWindows1252(MileageRateText(m_dRate)));
    m_settings.Flush();
    CDialog::OnOK();
}
