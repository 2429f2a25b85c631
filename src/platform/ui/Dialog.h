// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/core/Seam.h"
#include "platform/core/String.h"
#include "platform/ui/DialogTemplate.h"

#include <QDialog>

#include <functional>
#include <map>

class CDataExchange;

// A modal dialog laid out from its resource table. Controls keep their numbers, members move
// to and from them in one exchange pass (DoDataExchange), and DoModal goes through a
// replaceable driver so that tests can play the user.
class CDialog : public QDialog {
    Q_OBJECT
public:
    explicit CDialog(const DialogTemplate& tmpl, QWidget* pParent = nullptr);
    ~CDialog() override;

    // Creates the controls afresh, fills them (OnInitDialog) and runs the dialog until it
    // ends; returns the result it ended with.
    int DoModal();

    // Runs a filled dialog until it ends and returns its result. The default shows it with
    // QDialog::exec; a test driver scripts it instead.
    using ModalDriver = std::function<int(CDialog& dlg)>;
    static Seam<ModalDriver>& ModalDriverSeam();

    // One exchange pass: true reads the fields into the members, false writes the members into
    // the fields. False when a field was refused (its message has been shown).
    bool UpdateData(bool bSaveAndValidate = true);

    QWidget* GetDlgItem(int nID) const;
    // The control `nID`, which the dialog's template gives as a `Control`. A template without it
    // is a fault of the program, and the program stops there in every build.
    template <class Control = QWidget> Control& GetDlgControl(int nID) const {
        auto* pControl = qobject_cast<Control*>(GetDlgItem(nID));
        if (!pControl)
            qFatal("dialog control %d is missing or of another kind", nID);
        return *pControl;
    }
    // One field's text, and showing a text in one field, leaving the others as they are.
    CString GetDlgItemText(int nID) const;
    void SetDlgItemText(int nID, const CString& text);
    const DialogTemplate& GetTemplate() const { return m_tmpl; }
    // Moves the focus to a control; an edit shows its text selected, so typing replaces it.
    void GotoDlgCtrl(QWidget* pControl);
    // Moves the focus to the next control in tab order, as Tab does.
    void NextDlgCtrl();
    void EndDialog(int nResult);

protected:
    // Runs `check` when control nID loses the focus to another control of this dialog. Checks
    // never nest: one that moves the focus or shows a message does not start another, and
    // none runs while the dialog ends or its window merely loses activation.
    void OnKillFocus(int nID, std::function<void()> check);
    // Runs `handler` when push button nID is pressed. Buttons 1 and 2 run OnOK and OnCancel
    // unless given another handler.
    void OnCommand(int nID, std::function<void()> handler);

    virtual void DoDataExchange(CDataExchange& dx);
    // Writes the members into the fields; true lets the first control take the focus.
    virtual bool OnInitDialog();
    // Enter in a field, and button 1: reads the fields and ends with IDOK when that worked.
    virtual void OnOK();
    // Esc, the close box and button 2: ends with IDCANCEL.
    virtual void OnCancel();

    void keyPressEvent(QKeyEvent* pEvent) override;
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

public Q_SLOTS:
    void reject() override;

private:
    void CreateControls();
    // The template's place is relative to the client area of the main window that owns the
    // dialog, whichever of its windows asked for it (the active window when none did); no part
    // of the dialog is off the screen.
    void PlaceOnScreen();
    void OnButton(int nID);
    // Runs button nID's handler, wherever the focus is.
    void PressButton(int nID);

    const DialogTemplate& m_tmpl;
    std::map<int, std::function<void()>> m_killFocus;
    std::map<int, std::function<void()>> m_commands;
    bool m_bInCheck = false;
    bool m_bEnding = false;
};
