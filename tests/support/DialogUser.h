// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ui/Dialog.h"

#include <QString>
#include <QStringList>
#include <Qt>

class QWidget;

// Plays the user of one shown dialog: the steps a person takes with keyboard and mouse.
class DialogUser {
public:
    explicit DialogUser(CDialog& dlg) : m_dlg(dlg) {}

    CDialog& Dialog() const { return m_dlg; }
    QWidget* Item(int nID) const;

    // A mouse click on a control: it takes the focus (the field left runs its check), and a
    // button is pressed.
    void Click(int nID);
    // Keys typed into the control that has the focus.
    void Type(const QString& text);
    // Clicks into a field, selects all of its text and types over it.
    void Fill(int nID, const QString& text);
    // Puts the mouse on a drop-down list and picks the item of that text.
    void Choose(int nID, const QString& item);
    // Moves to the item of a list that begins with `item` and presses Space on it, which turns
    // its check box.
    void Toggle(int nID, const QString& item);
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void Tab() { Key(Qt::Key_Tab); }
    void Enter() { Key(Qt::Key_Return); }
    void Esc() { Key(Qt::Key_Escape); }
    void CloseBox();

    // What the screen shows.
    QString Text(int nID) const;
    int FocusID() const;
    bool AllSelected(int nID) const;
    // The items of a list, each "[x] " or "[ ] " before its text.
    QStringList Lines(int nID) const;
    bool Ended() const;

private:
    bool Open() const;

    CDialog& m_dlg;
};
