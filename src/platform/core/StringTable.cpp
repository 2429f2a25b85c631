// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/StringTable.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>
#include <unordered_map>

namespace {

struct Message {
    unsigned nID;
    std::u16string_view text;
};

// The texts stay in the program's constant data until first asked for, so the build can see
// every id: here u"..."_s is a view of the text, not a QString.
constexpr std::u16string_view operator""_s(const char16_t* text, std::size_t nLength) {
    return {text, nLength};
}

// Two messages given one id would leave one of them out of the table without a word.
template <std::size_t N> constexpr unsigned FirstIdGivenTwice(const Message (&messages)[N]) {
    std::array<unsigned, N> ids{};
    std::ranges::transform(messages, ids.begin(), &Message::nID);
    std::ranges::sort(ids);
    const auto it = std::ranges::adjacent_find(ids);
    return it == ids.end() ? 0 : *it;
}

// The build stops here, naming the id.
template <unsigned nID> struct IdGivenTwice {
    static_assert(nID == 0, "two messages of the string table have this id");
};

std::unordered_map<unsigned, QString>& Table() {
    static constexpr Message messages[] = {
        {2, u"TRESSLIN Windows Application"_s},
        {3, u"\nLOG\nLOG Document\nLOG Files (*.log)\n.log\nLOGFileType\nLOG File Type"_s},
        {6, u"Enter information in the Expense Log"_s},
        {8, u"Enter information in the Maintenance log"_s},
        {102, u"Enter Trip Information"_s},
        {1001, u"Date format must be mm/dd/yy\nExample : 04/18/94"_s},
        {1002, u"Ending Mileage must be greater than Starting Mileage"_s},
        {1003, u"Expenses must have categories!"_s},
        {1004, u"You're at the end of the list!"_s},
        {1005, u"You're at the beginning of the list!"_s},
        {1006, u"Both ending and beginning dates must be entered in the proper format."_s},
        {1007, u"%1\nThis file name is not valid UTF-8, so it cannot be used.\nPlease rename the "
               "file, or choose another name."_s},
        {1008, u"%1\nThis log is damaged: only the entries before the damage could be read. It "
               "is opened read-only: saving it asks for another name, and this file stays as it "
               "is."_s},
        {1009, u"%1\nThis log holds %2 entries, more than a log file can: it can be read and "
               "printed but not saved. Start a new log for the new year."_s},
        {1010, u"This log is full: it holds %1 entries, as many as a log file can. Start a new "
               "log for the new year."_s},
        {1011, u"%1 already exists.\nDo you want to replace it?"_s},
        {1012, u"%1\nThe file cannot be read: %2."_s},
        {1013, u"Please enter a rate from 0 to 10 dollars a mile, with at most four decimals, "
               "such as 0.655."_s},
        {1014, u"Please enter a name and every how many miles, months or both the service is "
               "due."_s},
        {1015, u"The service intervals could not be kept: the settings file %1 cannot be "
               "written."_s},
        {1016, u"%1 is due: %2 since %3"_s},
        {1017, u"%1\nA save of this log did not finish. The log as it was before that save is kept "
               "in %2.\nThe log now holds %3.\nThat copy holds %4.\nPut that copy back in place "
               "of the log? No opens the log as it is now."_s},
        {1018, u"TRESSLIN was not closed properly.\nRecover the changes made to %1 at %2?"_s},
        {1019, u"The recovery copy of %1 is damaged, so it was not opened.\nIt is kept as %2."_s},
        {1020, u"Recovery copies are off: %1 is not used, since %2."_s},
        {1021, u"The recovery copy of %1 could not be written."_s},
        {1022, u"The file holds no header row."_s},
        {1023, u"The file has no %1 column."_s},
        {1024, u"CSV Files (*.csv)"_s},
        {1230, u"%1\nA save of this log did not finish, and the copy of the log as it was before "
               "that save, kept in %2, is damaged, so it cannot be put back. The log opens as it "
               "is now."_s},
        {1231, u"%1 bytes"_s},
        {1232, u"no entries"_s},
        {1233, u"1 entry, dated %1"_s},
        {1234, u"%1 entries, the last dated %2"_s},
        {1235, u"nothing that can be read as a log"_s},
        {1236, u"%1, then a damaged part that cannot be read"_s},
        {1101, u" and %1 more"_s},
        {1102, u"Is $%1 a mile right?"_s},
        {1330,
         u"The beginning date %1 is after the ending date %2, so nothing would be printed."_s},
        // Entry and edit.
        {1401, u"There is no such day: %1."_s},
        {1402, u"Update this entry with the changes?"_s},
        {1403, u"No entry is shown to update: search for it, change it, then click Update."_s},
        {1404, u"Delete the trip of %1, %2 to %3?"_s},
        {1405, u"Odometer at start of %1"_s},

        // Reading a CSV file into a list, and its preview.
        {2100, u"no date"_s},
        {2101, u"the date \"%1\" is not yyyy-mm-dd, nor day, month and year in numbers"_s},
        {2102, u"the date \"%1\" is no calendar day"_s},
        {2103, u"the date \"%1\" is outside the years a log can hold (%2 to %3)"_s},
        {2104, u"the %1 \"%2\" is not a whole number"_s},
        {2105, u"the %1 %2 is not an odometer reading from 0 to 2,000,000,000"_s},
        {2106, u"the ending mileage %1 is below the starting mileage %2"_s},
        {2107, u"the distance %1 is not the ending minus the starting mileage (%2)"_s},
        {2108, u"the %1 holds a character a log cannot store"_s},
        {2109, u"the %1 is %2 characters long, more than a log can store (%3)"_s},
        {2110, u"the category \"%1\" is not one of the ten"_s},
        {2111, u"the amount \"%1\" is not a number with a decimal point, as the file's amounts "
               "are"_s},
        {2112, u"the amount \"%1\" is not a number with a decimal comma, as the file's amounts "
               "are"_s},
        {2113, u"the amount %1 is larger than a log can store"_s},
        {2120, u"The file's dates are in two orders: line %1 has the day first (%2), line %3 the "
               "month first (%4)."_s},
        {2121, u"%1\nThis is not a regular file: only a regular file can be imported."_s},
        {2122, u"%1\nThe file is larger than 64 MB, more than an import reads."_s},
        {2123, u"This log cannot take the %1 %2: it has room for %3 more entries."_s},
        {2130, u"%1 %2 will be added."_s},
        {2131, u"No row of the file can be added."_s},
        {2132, u"%1 rows are already in the log and are left out."_s},
        {2133, u"1 row is already in the log and is left out."_s},
        {2134, u"No date of the file tells whether the day or the month comes first; they were "
               "read %1."_s},
        {2135, u"month first (mm/dd)"_s},
        {2136, u"day first (dd/mm)"_s},
        {2137, u"Line %1: %2"_s},
        {2138, u"and %1 more rows"_s},
        {2139, u"%1 added."_s},
        {2140, u"%1 rows are already in the log and were left out; --again adds them."_s},
        {2141, u"%1 rows are already in the log and are added again."_s},
        {2142, u"1 row is already in the log and is added again."_s},
        {2143, u"1 row is already in the log and was left out; --again adds it."_s},
        {2200, u"%1 is open in TRESSLIN elsewhere%2. Open it read-only?"_s},
        {2201, u"%1 is open in TRESSLIN elsewhere%2, so it cannot be saved over."_s},
        {2202, u"%1 was changed by another program since you opened it.\nSave your version over "
               "it?"_s},
        {2203, u"%1 is open read-only: please save it under another name."_s},
        {2204, u"%1 is not a regular file."_s},
        {2205, u" (read-only)"_s},
        {2206, u" (damaged, read-only)"_s},
        {2207, u"%1 was changed by another program.\nReload it? You have made no changes to it "
               "here."_s},
        {2208, u"%1 was changed by another program; saving will ask before writing over it."_s},
        {2209, u"\nThe log was changed on disk at %1, after this copy was made."_s},
        {2210, u"%1 in %2"_s},

        // What the print system did with a job it took.
        {1430, u"The printer %1 is stopped: the print job waits in its queue."_s},

        // Edit > Undo and Redo, and the changes they name.
        {2400, u"&Undo %1"_s},
        {2401, u"&Redo %1"_s},
        {2402, u"Log Entry"_s},
        {2403, u"Expense Entry"_s},
        {2404, u"Maintenance Entry"_s},
        {2405, u"Update"_s},
        {2406, u"Delete"_s},
        {2407, u"Delete Last Entry"_s},
        {2408, u"Import"_s},

        // The tax summary's year start, band and vehicles.
        {2600, u"Please enter the day the tax year starts on as mm/dd, a day every year has, "
               "such as 01/01 or 04/06."_s},
        {2601, u"Please enter the band as the business miles after which it applies, a whole "
               "number, and its rate, such as 10000:0.25, or leave both empty."_s},
        {2602, u"Please check at least one log to summarize."_s},
        {2603, u"Please enter the business miles after which the band applies as a whole number, "
               "such as 10000, and the band's rate, such as 0.25, or leave both empty."_s},

        // The log's extension block.
        {2700, u"The extended data of %1 (trip kinds, destinations, parking, the distance unit) "
               u"could not be read: it is damaged. The log opens with its trips, maintenance "
               u"and expenses, and saving keeps the extended data as it is in the file."_s},
        {2701, u"The extended data of %1 (trip kinds, destinations, parking, the distance unit) "
               u"was written by a later version of TRESSLIN (layout %2) and cannot be read here. "
               u"The log opens with its trips, maintenance and expenses, and saving keeps the "
               u"extended data as it is in the file."_s},
        {2702, u"%1 was changed by another program since TRESSLIN wrote its extended data. "
               u"All of it still fits the log's entries."_s},
        {2703, u"%1 was changed by another program since TRESSLIN wrote its extended data. "
               u"%2 of it fit no entry any more and are kept aside:\n%3"_s},
        {2704, u"trip %1, %2 to %3 (%4) %5"_s},
        {2705, u"expense %1, %2 %3"_s},
        {2706, u"the kind \"%1\" is none of Business, Personal, Commute, Medical, Charity and "
               u"Moving"_s},

        // Trips of every kind.
        {2800, u"Delete the %1 trip of %2, %3 to %4?"_s},
        {3270, u"Vehicle Information"_s},
        {3271, u"Close Entries"_s},
        {3272, u"Reopen Entries"_s},
        {3273, u"%1 was changed outside TRESSLIN after %2: %3."_s},
        {3274,
         u"The history of %1 was altered outside TRESSLIN: its record %2 does not follow the one before it."_s},

        // The Trip Log's kinds.
        {3300, u"All kinds"_s},

        // Closed periods.
        {3350, u"Entries through %1 are closed."_s},
        {3351, u"%1 1 row of the file is dated in that period."_s},
        {3352, u"%1 %2 rows of the file are dated in that period."_s},
        {3353, u"No entries are closed."_s},
        {3354, u"%1 To close fewer entries, reopen them first."_s},
        {3355, u"Type the reason for reopening the closed entries."_s},
        {3356, u"entries through %1"_s},
        {3357, u"%1; reason: %2"_s},
        {32810, u"Close the entries through a date, or reopen them"_s},
        {32768, u"Show the current log as a list"_s},
        {32770, u"Show the log command area"_s},
        {32776, u"Show The Maintenance Log"_s},
        {32777, u"Enter Expenses"_s},
        {32781, u"Edit Trip Entries"_s},
        {32782, u"Edit Expense Entries"_s},
        {32783, u"Edit Maintenance Entries"_s},
        {32790, u"Write this list to a CSV file"_s},
        {32791, u"Print a summary of one tax year"_s},
        {32792, u"List what does not add up in the trips' odometer readings"_s},
        {32793, u"Add the entries of a CSV file to this list"_s},
        {32794, u"Give the services to be reminded of and how often they are due"_s},
        {32795, u"Show how far this log is past each service interval"_s},
        {32799, u"Change the vehicle's year, make, model and distance unit"_s},
        {57344, u"TRESSLIN Windows Application"_s},
        {57345, u"Ready"_s},
        {57600, u"Create a new document"_s},
        {57601, u"Open an existing document"_s},
        {57602, u"Close the active document"_s},
        {57603, u"Save the active document"_s},
        {57604, u"Save the active document with a new name"_s},
        {57606, u"Change the printer and printing options"_s},
        {57607, u"Print the active document"_s},
        {57616, u"Open this document"_s},
        {57617, u"Open this document"_s},
        {57618, u"Open this document"_s},
        {57619, u"Open this document"_s},
        {57643, u"Take back the last change to the log"_s},
        {57644, u"Make the change taken back again"_s},
        {57649, u"Arrange icons at the bottom of the window"_s},
        {57650, u"Arrange windows so they overlap"_s},
        {57651, u"Arrange windows as non-overlapping tiles"_s},
        {57664, u"Display program information, version number and copyright"_s},
        {57665, u"Quit the application; prompts to save documents"_s},
        {59137, u"CAP"_s},
        {59138, u"NUM"_s},
        {59139, u"SCRL"_s},
        {59392, u"Show or hide the toolbar"_s},
        {59393, u"Show or hide the status bar"_s},
        {61184, u"Change the window size"_s},
        {61185, u"Change the window position"_s},
        {61186, u"Reduce the window to an icon"_s},
        {61187, u"Enlarge the window to full size"_s},
        {61188, u"Switch to the next document window"_s},
        {61189, u"Switch to the previous document window"_s},
        {61190, u"Close the active window and prompts to save the documents"_s},
        {61202, u"Restore the window to normal size"_s},
        {61203, u"Activate Task List"_s},
        {61215, u"Activate this window"_s},
        {61440, u"File Open"_s},
        {61441, u"File Save As"_s},
        {61442, u"All Files (*.*)"_s},
        {61443, u"Untitled"_s},
        {61504, u"on %1"_s},
        {61505, u"&One Page"_s},
        {61506, u"&Two Page"_s},
        {61507, u"Page %u"_s},
        {61508, u"Page %u\nPages %u-%u\n"_s},
        {61696, u"Invalid filename."_s},
        {61697, u"Failed to open document."_s},
        {61698, u"Failed to save document."_s},
        {61699, u"Save Changes to %1?"_s},
        {61700, u"Failed to create empty document."_s},
        {61701, u"The file is too large to open."_s},
        {61702, u"Could not start print job."_s},
        {61703, u"Failed to launch help."_s},
        {61704, u"Internal application error."_s},
        {61705, u"Command failed."_s},
        {61712, u"Please enter an integer."_s},
        {61713, u"Please enter a number."_s},
        {61714, u"Please enter an integer between %1 and %2."_s},
        {61715, u"Please enter a number between %1 and %2."_s},
        {61716, u"Please enter no more than %1 characters."_s},
        {61728, u"Unexpected file format."_s},
        {61729,
         u"%1\nCannot find this file.\nPlease verify that the correct path and file name are given."_s},
        {61730, u"Destination disk drive is full."_s},
        {61731, u"Unable to read from %1, it is opened by someone else."_s},
        {61732, u"Unable to write to %1, it is read-only or opened by someone else."_s},
        {61733, u"An unexpected error occured while reading %1."_s},
        {61734, u"An unexpected error occured while writing %1."_s},
    };
    [[maybe_unused]] constexpr IdGivenTwice<FirstIdGivenTwice(messages)> eachIdOnce;
    static std::unordered_map<unsigned, QString> table = [] {
        std::unordered_map<unsigned, QString> texts;
        for (const auto& [nID, text] : messages)
            texts.emplace(nID, QStringView(text).toString());
        return texts;
    }();
    return table;
}

} // namespace

QString LoadResourceString(unsigned nID) {
    const auto& table = Table();
    // Looked up with find() because operator[] would add an empty entry for each unknown id. An
    // unknown id gives an empty string, which a caller cannot tell from an entry whose text is
    // empty.
    const auto it = table.find(nID);
    return it == table.end() ? QString() : it->second;
}

// Two replacements of 57345 show why the order matters. The first saves "Ready" and puts in A, the
// second saves A and puts in B. Ended in reverse, they restore A and then "Ready". Ended the other
// way round, the second would put A back last and leave it in the table.
CStringReplacement::CStringReplacement(unsigned nID, QString text) : m_nID(nID) {
    auto& table = Table();
    // An id that has no entry leaves m_previous without a value, which tells the destructor to
    // erase the id. An entry with an empty text still gives it a value, so the two cases stay
    // apart.
    if (const auto it = table.find(nID); it != table.end())
        m_previous = std::move(it->second);
    // Overwrites the entry whose text was just moved out, or makes a new one for an unknown id.
    table[nID] = std::move(text);
}

CStringReplacement::~CStringReplacement() {
    auto& table = Table();
    // Tests whether a text was saved, not whether it is empty: a saved empty text is put back, and
    // only an id that was unknown before is removed, so that a lookup finds nothing again.
    if (m_previous)
        table[m_nID] = std::move(*m_previous);
    else
        table.erase(m_nID);
}
