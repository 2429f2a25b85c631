// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/TaxSummaryDlg.h"

#include "platform/core/MessageBox.h"
#include "platform/core/Profile.h"
#include "platform/core/StringTable.h"
#include "platform/core/Windows1252.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/FieldLabel.h"
#include "resources/ReportDialogs.h"

#include <QLabel>
#include <QListWidget>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString ratesSection = u"Mileage Rates"_s;
const QString medicalRatesSection = u"Medical Mileage Rates"_s;
const QString charityRatesSection = u"Charity Mileage Rates"_s;
const QString yearStartsSection = u"Tax Year Starts"_s;
const QString bandsSection = u"Mileage Rate Bands"_s;
const QString printedYearsSection = u"Tax Summary Years"_s;

// The section each rate field's value is remembered in.
const QString& RateSection(int nID) {
    switch (nID) {
    case IDC_TAXMEDICALRATE:
        return medicalRatesSection;
    case IDC_TAXCHARITYRATE:
        return charityRatesSection;
    case IDC_TAXBANDRATE:
        return bandsSection;
    default:
        return ratesSection;
    }
}

// A path as one settings key, with nothing the settings file would read as a group.
QString PathKey(const QString& path) {
    // Percent encoding leaves only ASCII letters, digits and - . _ ~ as they are, so "/a b.log"
    // becomes "%2Fa%20b.log" and fromLatin1 loses nothing.
    return QString::fromLatin1(path.toUtf8().toPercentEncoding());
}

// The text in the bytes a field holds.
CString InWindows1252(const QString& text) {
    CString out;
    EncodeWindows1252(text, out);
    return out;
}

QString Remembered(const CProfile& settings, const QString& section, int nYear) {
    return settings.GetProfileString(section, QString::number(nYear)).trimmed();
}

// A band remembered as "N:R" gives its rate; the rate fields are compared with what each holds.
QString RememberedRate(const CProfile& settings, int nID, int nYear) {
    QString text = Remembered(settings, RateSection(nID), nYear);
    if (nID != IDC_TAXBANDRATE)
        return text;
    const std::optional<RateBand> band = ReadRateBandText(text);
    return band ? DecodeWindows1252(MileageRateText(band->dRate)) : QString();
}

} // namespace

CTaxSummaryDlg::CTaxSummaryDlg(CProfile& settings, const QString& logPath, int nLatestYear,
                               QStringList logs, std::vector<DistanceUnit> units, int nActiveLog,
                               QWidget* pParent)
    : CDialog(TaxSummaryTemplate(), pParent), m_settings(settings), m_logs(std::move(logs)),
      m_units(std::move(units)), m_nActiveLog(nActiveLog),
      m_nRememberedYear(PrintedYear(settings, logPath).value_or(nLatestYear)) {
    m_span.nYear = m_nRememberedYear;
    m_strYear = InWindows1252(QString::number(m_nRememberedYear));
    ReadRemembered(m_nRememberedYear);
    OnKillFocus(IDC_TAXYEAR, [this] { OfferYear(); });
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

std::optional<YearStart> CTaxSummaryDlg::YearStartOf(const CProfile& settings, int nYear) {
    return ReadYearStartText(Remembered(settings, yearStartsSection, nYear));
}

void CTaxSummaryDlg::ReadRemembered(int nYear) {
    m_strRate = InWindows1252(Remembered(m_settings, ratesSection, nYear));
    m_strMedical = InWindows1252(Remembered(m_settings, medicalRatesSection, nYear));
    const QString charity = Remembered(m_settings, charityRatesSection, nYear);
    m_strCharity = charity.isEmpty() ? MileageRateText(charityMileageRate) : InWindows1252(charity);
    m_strYearStart = YearStartText(YearStartOf(m_settings, nYear).value_or(YearStart{}));
    const std::optional<RateBand> band =
        ReadRateBandText(Remembered(m_settings, bandsSection, nYear));
    m_strBandMiles = band ? InWindows1252(QString::number(band->lAfterMiles)) : CString();
    m_strBandRate = band ? MileageRateText(band->dRate) : CString();
}

void CTaxSummaryDlg::Remember() const {
    const QString year = QString::number(m_span.nYear);
    const auto rate = [](double dRate) { return DecodeWindows1252(MileageRateText(dRate)); };
    m_settings.WriteProfileString(ratesSection, year, rate(m_rates.dBusiness));
    m_settings.WriteProfileString(medicalRatesSection, year,
                                  m_rates.dMedical ? rate(*m_rates.dMedical) : QString());
    m_settings.WriteProfileString(charityRatesSection, year, rate(m_rates.dCharity));
    m_settings.WriteProfileString(yearStartsSection, year,
                                  DecodeWindows1252(YearStartText(m_span.start)));
    m_settings.WriteProfileString(
        bandsSection, year,
        m_rates.band ? u"%1:%2"_s.arg(m_rates.band->lAfterMiles).arg(rate(m_rates.band->dRate))
                     : QString());
    m_settings.Flush();
}

void CTaxSummaryDlg::DoDataExchange(CDataExchange& dx) {
    DDX_Text(dx, IDC_TAXYEAR, m_strYear);
    DDX_Text(dx, IDC_TAXRATE, m_strRate);
    DDX_Text(dx, IDC_TAXYEARSTART, m_strYearStart);
    DDX_Text(dx, IDC_TAXMEDICALRATE, m_strMedical);
    DDX_Text(dx, IDC_TAXCHARITYRATE, m_strCharity);
    DDX_Text(dx, IDC_TAXBANDMILES, m_strBandMiles);
    DDX_Text(dx, IDC_TAXBANDRATE, m_strBandRate);
}

bool CTaxSummaryDlg::OnInitDialog() {
    auto& list = GetDlgControl<QListWidget>(IDC_TAXLOGS);
    for (int i = 0; i < m_logs.size(); ++i) {
        auto* pItem = new QListWidgetItem(m_logs[i], &list);
        pItem->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        pItem->setCheckState(i == m_nActiveLog ? Qt::Checked : Qt::Unchecked);
    }
    list.setCurrentRow(m_nActiveLog);
    NameUnits();
    connect(&list, &QListWidget::itemChanged, this, [this] { NameUnits(); });
    return CDialog::OnInitDialog();
}

void CTaxSummaryDlg::NameUnits() {
    const auto& list = GetDlgControl<QListWidget>(IDC_TAXLOGS);
    bool bMiles = false;
    bool bKilometres = false;
    for (int i = 0; i < list.count() && i < static_cast<int>(m_units.size()); ++i) {
        if (list.item(i)->checkState() != Qt::Checked)
            continue;
        if (m_units[static_cast<std::size_t>(i)] == DistanceUnit::kilometres)
            bKilometres = true;
        else
            bMiles = true;
    }
    // With none checked the labels say miles, as they always have.
    const auto named = [&](const char* UnitWords::*word) {
        const QString miles = QLatin1StringView(WordsOf(DistanceUnit::miles).*word);
        const QString km = QLatin1StringView(WordsOf(DistanceUnit::kilometres).*word);
        return bKilometres && bMiles ? u"%1 or %2"_s.arg(miles, km) : bKilometres ? km : miles;
    };
    const QString singular = named(&UnitWords::singular);
    const QString plural = named(&UnitWords::plural);
    const std::pair<int, QString> labels[] = {
        {IDC_TAXRATE_LABEL, u"Standard mileage rate ($ a %1):"_s.arg(singular)},
        {IDC_TAXMEDICALRATE_LABEL, u"Medical or moving rate ($ a %1):"_s.arg(singular)},
        {IDC_TAXCHARITYRATE_LABEL, u"Charity rate ($ a %1):"_s.arg(singular)},
        {IDC_TAXBANDMILES_LABEL, u"Band after business %1:"_s.arg(plural)},
        {IDC_TAXBANDRATE_LABEL, u"Band rate ($ a %1):"_s.arg(singular)},
    };
    for (const auto& [nID, text] : labels) {
        auto& label = GetDlgControl<QLabel>(nID);
        label.setText(text);
        if (QWidget* pField = label.buddy())
            pField->setAccessibleName(FieldName(text));
    }
}

void CTaxSummaryDlg::OfferYear() {
    const std::optional<int> nYear =
        ReadTaxYearText(DecodeWindows1252(GetDlgItemText(IDC_TAXYEAR)));
    if (!nYear || *nYear == m_nRememberedYear)
        return;
    m_nRememberedYear = *nYear;
    ReadRemembered(*nYear);
    SetDlgItemText(IDC_TAXRATE, m_strRate);
    SetDlgItemText(IDC_TAXYEARSTART, m_strYearStart);
    SetDlgItemText(IDC_TAXMEDICALRATE, m_strMedical);
    SetDlgItemText(IDC_TAXCHARITYRATE, m_strCharity);
    SetDlgItemText(IDC_TAXBANDMILES, m_strBandMiles);
    SetDlgItemText(IDC_TAXBANDRATE, m_strBandRate);
}

std::optional<double> CTaxSummaryDlg::ReadRate(int nID) {
    const std::optional<double> dRate = ReadMileageRateText(DecodeWindows1252(GetDlgItemText(nID)));
    if (!dRate) {
        AfxMessageBox(LoadResourceString(IDP_BAD_MILEAGE_RATE));
        GotoDlgCtrl(GetDlgItem(nID));
    }
    return dRate;
}

bool CTaxSummaryDlg::ConfirmLikely(int nID, double dRate, const QString& remembered) {
    // A rate above what any year has had is likely a slip; asked once, and never of the rate
    // remembered for the year, which was asked of when it was given.
    const auto asked = m_askedOf.find(nID);
    if (dRate <= unlikelyMileageRate || (asked != m_askedOf.end() && asked->second == dRate) ||
        ReadMileageRateText(remembered) == dRate)
        return true;
    if (AfxMessageBox(LoadResourceString(IDP_UNLIKELY_MILEAGE_RATE)
                          .arg(DecodeWindows1252(MileageRateText(dRate))),
                      MB_YESNO | MB_ICONEXCLAMATION) != IDYES) {
        GotoDlgCtrl(GetDlgItem(nID));
        return false;
    }
    m_askedOf[nID] = dRate;
    return true;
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
    const auto likely = [&](int nID, double dRate) {
        return ConfirmLikely(nID, dRate, RememberedRate(m_settings, nID, *nYear));
    };
    const std::optional<double> dRate = ReadRate(IDC_TAXRATE);
    if (!dRate || !likely(IDC_TAXRATE, *dRate))
        return;
    const std::optional<YearStart> start = ReadYearStartText(DecodeWindows1252(m_strYearStart));
    if (!start) {
        AfxMessageBox(LoadResourceString(IDP_BAD_YEAR_START));
        GotoDlgCtrl(GetDlgItem(IDC_TAXYEARSTART));
        return;
    }
    std::optional<double> dMedical;
    if (!DecodeWindows1252(m_strMedical).trimmed().isEmpty()) {
        dMedical = ReadRate(IDC_TAXMEDICALRATE);
        if (!dMedical || !likely(IDC_TAXMEDICALRATE, *dMedical))
            return;
    }
    const std::optional<double> dCharity = ReadRate(IDC_TAXCHARITYRATE);
    if (!dCharity || !likely(IDC_TAXCHARITYRATE, *dCharity))
        return;
    const QString bandMiles = DecodeWindows1252(m_strBandMiles).trimmed();
    const QString bandRate = DecodeWindows1252(m_strBandRate).trimmed();
    std::optional<RateBand> band;
    if (!bandMiles.isEmpty() || !bandRate.isEmpty()) {
        band = ReadRateBandText(bandMiles + u':' + bandRate);
        if (!band) {
            AfxMessageBox(LoadResourceString(IDP_BAD_BAND_FIELDS));
            const bool bMilesRead = ReadRateBandText(bandMiles + u":0"_s).has_value();
            GotoDlgCtrl(GetDlgItem(bMilesRead ? IDC_TAXBANDRATE : IDC_TAXBANDMILES));
            return;
        }
        if (!likely(IDC_TAXBANDRATE, band->dRate))
            return;
    }
    const auto& list = GetDlgControl<QListWidget>(IDC_TAXLOGS);
    std::vector<int> checked;
    for (int i = 0; i < list.count(); ++i)
        if (list.item(i)->checkState() == Qt::Checked)
            checked.push_back(i);
    if (checked.empty()) {
        AfxMessageBox(LoadResourceString(IDP_NO_TAX_VEHICLE));
        GotoDlgCtrl(GetDlgItem(IDC_TAXLOGS));
        return;
    }
    m_span = TaxYearSpan{*nYear, *start};
    m_rates = MileageRates{*dRate, dMedical, *dCharity, band};
    m_checkedLogs = std::move(checked);
    Remember();
    CDialog::OnOK();
}
