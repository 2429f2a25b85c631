// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/DialogLayout.h"
#include "platform/ui/PrintSetupDlg.h"
#include "resources/EntryDialogs.h"
#include "resources/LogSheetTemplate.h"
#include "resources/PrintOptionsTemplate.h"
#include "resources/ReportDialogs.h"
#include "resources/SearchDialogs.h"
#include "resources/ServiceDialogs.h"

#include <QAccessible>
#include <QPrinter>
#include <QWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Static texts and buttons have other roles and are passed over. A field whose control reports a
// role not listed here, such as a table or tree, would be left out of the walk until its role is
// added.
bool IsField(const QAccessibleInterface& item) {
    return item.role() == QAccessible::EditableText || item.role() == QAccessible::ComboBox ||
           item.role() == QAccessible::List;
}

// Each field of a template laid out as a dialog or form, as a screen reader walks it: its name
// and the text of the label the field says it is labelled by.
struct ReadField {
    QString name;
    // Empty when the field reports no label, as the list cases below expect.
    QString label;
    // EXPECT_EQ needs this to compare the vectors; name and label must both match.
    bool operator==(const ReadField&) const = default;
};

// Looks at direct children only, so a field nested in a container inside the dialog would not be
// found. The result holds strings of its own and stays valid after the host and its accessible
// objects are gone.
std::vector<ReadField> WalkFields(const DialogTemplate& tmpl) {
    QWidget host;
    LayOutDialog(host, tmpl);
    // May be null, which the loop condition checks. The list then stays empty and the comparison
    // fails instead of the test crashing. Qt keeps ownership of the interfaces, so they are not
    // deleted here.
    QAccessibleInterface* pHost = QAccessible::queryAccessibleInterface(&host);
    std::vector<ReadField> fields;
    for (int i = 0; pHost && i < pHost->childCount(); ++i) {
        QAccessibleInterface* pItem = pHost->child(i);
        if (!pItem || !IsField(*pItem))
            continue;
        ReadField field{pItem->text(QAccessible::Name), {}};
        // Without the argument, relations of every kind would come back, and their texts would mix
        // with the label's.
        const auto labels = pItem->relations(QAccessible::Label);
        // Texts are joined with nothing between them, so a field tied to two labels yields a
        // run-together text that does not match the table.
        for (const auto& [pLabel, relation] : labels)
            field.label += pLabel->text(QAccessible::Name);
        fields.push_back(field);
    }
    return fields;
}

// Lets GoogleTest print a mismatch as "Year" by "Year:" instead of raw bytes. It must stay in the
// namespace of ReadField to be found by argument-dependent lookup.
std::ostream& operator<<(std::ostream& out, const ReadField& field) {
    return out << '"' << field.name.toStdString() << "\" by \"" << field.label.toStdString() << '"';
}

TEST(AccessibleNames, EveryFieldIsNamedAndLabelledByTheTextBesideIt) {
    const QString search = u"Enter the date for this search: (mm/dd/yy)"_s;
    QPrinter printer;
    const CPrintSetupDlg printSetup(printer);
    struct Case {
        const char* name;
        const DialogTemplate& tmpl;
        std::vector<ReadField> fields; // in tab order
    };
    const Case cases[] = {
        {"log sheet",
         LogSheetTemplate(),
         {{u"Year"_s, u"Year:"_s},
          {u"Make"_s, u"Make:"_s},
          {u"Model"_s, u"Model:"_s},
          {u"Beginning Mileage"_s, u"Beginning Mileage:"_s},
          {u"Miles to Date"_s, u"Miles to Date:"_s},
          {u"Last Mileage Entry"_s, u"Last Mileage Entry:"_s},
          {u"Business Mileage"_s, u"Business Mileage:"_s},
          {u"Business Use"_s, u"Business Use:"_s},
          {u"Date"_s, u"Date:"_s},
          {u"Starting Mileage"_s, u"Starting Mileage:"_s},
          {u"Ending Mileage"_s, u"Ending Mileage:"_s},
          {u"Total Mileage"_s, u"Total Mileage:"_s},
          {u"Memo"_s, u"Memo:"_s},
          {u"Expenses To Date"_s, u"Expenses To Date:"_s}}},
        {"new vehicle",
         NewVehicleTemplate(),
         {{u"Year"_s, u"Year:"_s},
          {u"Make"_s, u"Make:"_s},
          {u"Model"_s, u"Model:"_s},
          {u"Beginning Mileage"_s, u"Beginning Mileage:"_s},
          {u"Distance unit"_s, u"Distance unit:"_s}}},
        {"log entry",
         LogEntryTemplate(),
         {{u"Starting Mileage"_s, u"Starting Mileage:"_s},
          {u"Ending Mileage"_s, u"Ending Mileage:"_s},
          {u"Memo"_s, u"Memo:"_s},
          {u"Date"_s, u"Date:"_s},
          {u"Total Mileage"_s, u"Total Mileage:"_s},
          {u"Kind"_s, u"Kind:"_s},
          {u"Destination"_s, u"Destination:"_s}}},
        {"expenses",
         ExpensesTemplate(),
         {{u"Amount"_s, u"Amount:   $"_s},
          {u"Category"_s, u"Category:"_s},
          {u"Notes"_s, u"Notes:"_s},
          {u"Date"_s, u"Date:"_s}}},
        {"maintenance",
         MaintenanceTemplate(),
         {{u"Mileage"_s, u"Mileage:"_s},
          {u"Description"_s, u"Description:"_s},
          {u"Date"_s, u"Date:"_s}}},
        {"trip search",
         TripSearchTemplate(),
         {{u"Enter the date for this search"_s, search},
          {u"Starting Mileage"_s, u"Starting Mileage:"_s},
          {u"Ending Mileage"_s, u"Ending Mileage:"_s},
          {u"Memo"_s, u"Memo:"_s},
          {u"Total Mileage"_s, u"Total Mileage:"_s},
          {u"Kind"_s, u"Kind:"_s},
          {u"Destination"_s, u"Destination:"_s}}},
        {"expense search",
         ExpenseSearchTemplate(),
         {{u"Enter the date for this search"_s, search},
          {u"Amount"_s, u"Amount:   $"_s},
          {u"Category"_s, u"Category:"_s},
          {u"Notes"_s, u"Notes:"_s},
          {u"Date"_s, u"Date:"_s}}},
        {"maintenance search",
         MaintSearchTemplate(),
         {{u"Enter the date for this search"_s, search},
          {u"Mileage"_s, u"Mileage:"_s},
          {u"Description"_s, u"Description:"_s},
          {u"Date"_s, u"Date:"_s}}},
        {"print options",
         PrintOptionsTemplate(),
         {{u"Beginning Date"_s, u"Beginning Date"_s}, {u"Ending Date"_s, u"Ending Date"_s}}},
        {"print setup",
         printSetup.GetTemplate(),
         {{u"Printer"_s, u"Printer:"_s}, {u"Paper size"_s, u"Paper size:"_s}}},
        {"service intervals",
         ServiceIntervalsTemplate(),
         {{u"Name in the descriptions"_s, u"Name in the descriptions:"_s},
          {u"Every (miles)"_s, u"Every (miles):"_s},
          {u"Every (months)"_s, u"Every (months):"_s},
          {u"Intervals"_s, {}}}},
        // A list is read by its name alone: the desktop's list views tell no labelled-by.
        {"import preview",
         ImportPreviewTemplate(),
         {{u"The first rows as they will be stored"_s, {}},
          {u"Rows that will not be added"_s, {}}}},
        // A list that is all its dialog shows is read by the dialog's caption.
        {"service due", ServiceDueTemplate(), {{u"Service Due"_s, {}}}},
        {"odometer check", OdometerCheckTemplate(), {{u"Check Odometer"_s, {}}}},
        {"tax summary",
         TaxSummaryTemplate(),
         {{u"Tax year"_s, u"Tax year:"_s},
          {u"Standard mileage rate ($ a mile)"_s, u"Standard mileage rate ($ a mile):"_s},
          {u"Year starts on (mm/dd)"_s, u"Year starts on (mm/dd):"_s},
          {u"Medical or moving rate ($ a mile)"_s, u"Medical or moving rate ($ a mile):"_s},
          {u"Charity rate ($ a mile)"_s, u"Charity rate ($ a mile):"_s},
          {u"Band after business miles"_s, u"Band after business miles:"_s},
          {u"Band rate ($ a mile)"_s, u"Band rate ($ a mile):"_s},
          {u"Logs to summarize"_s, {}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(WalkFields(c.tmpl), c.fields);
    }
}

} // namespace
