// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <utility>

class CTresslinDoc;

// Opened by a command around its change to the log: what the log holds when the scope closes,
// if it differs from what it held when the scope opened, is one change Edit > Undo takes back,
// under the command's name (a string id).
class CChangeScope {
public:
    CChangeScope(CTresslinDoc& doc, unsigned nNameId);
    ~CChangeScope();
    CChangeScope(const CChangeScope&) = delete;
    CChangeScope& operator=(const CChangeScope&) = delete;

    // For a command that knows its name only once it is done.
    void SetName(unsigned nNameId) { m_nNameId = nNameId; }
    // What the history's record of the change says besides (a reason the user gave).
    void SetNote(QString note) { m_note = std::move(note); }

private:
    CTresslinDoc& m_doc;
    unsigned m_nNameId;
    QByteArray m_before;
    QString m_note;
};
