// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/Dialog.h"

#include "platform/core/Exceptions.h"
#include "platform/core/MessageBox.h"
#include "platform/ui/ControlText.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogLayout.h"
#include "platform/ui/MultiLineEdit.h"
#include "platform/ui/StylePixmaps.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QScreen>
#include <QShortcutEvent>

#include <algorithm>

namespace {

// Where a window's client area begins on the screen: a main window's menu bar is not part of
// it.
QPoint ClientOrigin(const QWidget& owner) {
    int top = 0;
    if (const auto* pMain = qobject_cast<const QMainWindow*>(&owner)) {
        const QWidget* pMenu = pMain->menuWidget();
        if (pMenu && pMenu->isVisibleTo(pMain))
            top = pMenu->geometry().bottom() + 1;
    }
    return owner.mapToGlobal(QPoint(0, top));
}

// Moves a window's frame into the room it may take: its right and bottom edges first, then
// its left and top, so that a window larger than the room shows its caption.
QRect KeepOnScreen(QRect frame, const QRect& room) {
    frame.moveRight(std::min(frame.right(), room.right()));
    frame.moveBottom(std::min(frame.bottom(), room.bottom()));
    frame.moveLeft(std::max(frame.left(), room.left()));
    frame.moveTop(std::max(frame.top(), room.top()));
    return frame;
}

// Losing the focus to another window (our own message box among them) or to a list's popup
// is not leaving the field.
bool LeavesField(const QFocusEvent& event) {
    return event.reason() != Qt::ActiveWindowFocusReason && event.reason() != Qt::PopupFocusReason;
}

} // namespace

CDialog::CDialog(const DialogTemplate& tmpl, QWidget* pParent)
    : QDialog(pParent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_tmpl(tmpl) {}

CDialog::~CDialog() {
    ReleaseStylePixmaps();
}

Seam<CDialog::ModalDriver>& CDialog::ModalDriverSeam() {
    static Seam<ModalDriver> driver;
    return driver;
}

int CDialog::DoModal() {
    CreateControls();
    m_bEnding = false;
    setResult(0);
    if (OnInitDialog()) {
        for (const ControlTemplate& ctl : m_tmpl.controls) {
            QWidget* pControl = GetDlgItem(ctl.nID);
            if (pControl && TakesTab(*pControl)) {
                GotoDlgCtrl(pControl);
                break;
            }
        }
    }
    if (const ModalDriver& driver = ModalDriverSeam().Get())
        return driver(*this);
    return exec();
}

void CDialog::PlaceOnScreen() {
    const QPoint place =
        MapDialogRect(MeasureDialogBaseUnits(font()), m_tmpl.x, m_tmpl.y, 0, 0).topLeft();
    // A dialog given no owner is owned by the window the user works in.
    const QWidget* pOwner =
        parentWidget() ? parentWidget()->window() : QApplication::activeWindow();
    if (pOwner == this)
        pOwner = nullptr;
    QScreen* pScreen = pOwner ? pOwner->screen() : screen();
    if (!pScreen) {
        move(place);
        return;
    }
    const QRect room = pScreen->availableGeometry();
    if (!pOwner) {
        move(room.topLeft() + place);
        return;
    }
    // Our frame is not known before the desktop draws it: take it to be the owner's.
    const QRect ownerFrame = pOwner->frameGeometry();
    const QRect ownerClient = pOwner->geometry();
    const QMargins frame(
        ownerClient.left() - ownerFrame.left(), ownerClient.top() - ownerFrame.top(),
        ownerFrame.right() - ownerClient.right(), ownerFrame.bottom() - ownerClient.bottom());
    // The place is that of the dialog's frame, as move() takes it.
    move(KeepOnScreen(QRect(ClientOrigin(*pOwner) + place, size().grownBy(frame)), room).topLeft());
}

void CDialog::CreateControls() {
    // Every showing starts from the template, as a fresh window would.
    const auto old = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* pChild : old)
        delete pChild;

    LayOutDialog(*this, m_tmpl);
    setFixedSize(size());
    PlaceOnScreen();

    for (const ControlTemplate& ctl : m_tmpl.controls) {
        QWidget* pControl = GetDlgItem(ctl.nID);
        if (!pControl || ctl.nID < 0)
            continue;
        pControl->installEventFilter(this);
        if (auto* pButton = qobject_cast<QPushButton*>(pControl)) {
            const int nID = ctl.nID;
            connect(pButton, &QPushButton::clicked, this, [this, nID] { OnButton(nID); });
        }
    }
}

QWidget* CDialog::GetDlgItem(int nID) const {
    return FindDlgItem(*this, nID);
}

CString CDialog::GetDlgItemText(int nID) const {
    const QWidget* pControl = GetDlgItem(nID);
    return pControl ? GetControlText(*pControl) : CString();
}

void CDialog::SetDlgItemText(int nID, const CString& text) {
    if (QWidget* pControl = GetDlgItem(nID))
        SetControlText(*pControl, text);
}

void CDialog::OnKillFocus(int nID, std::function<void()> check) {
    m_killFocus[nID] = std::move(check);
}

void CDialog::OnCommand(int nID, std::function<void()> handler) {
    m_commands[nID] = std::move(handler);
}

bool CDialog::UpdateData(bool bSaveAndValidate) {
    CDataExchange dx(*this, bSaveAndValidate);
    try {
        DoDataExchange(dx);
    } catch (const CUserException&) {
        return false;
    }
    return true;
}

void CDialog::DoDataExchange(CDataExchange&) {}

bool CDialog::OnInitDialog() {
    UpdateData(false);
    return true;
}

void CDialog::OnOK() {
    if (UpdateData(true))
        EndDialog(IDOK);
}

void CDialog::OnCancel() {
    EndDialog(IDCANCEL);
}

void CDialog::EndDialog(int nResult) {
    m_bEnding = true;
    done(nResult);
}

void CDialog::GotoDlgCtrl(QWidget* pControl) {
    if (!pControl)
        return;
    pControl->setFocus(Qt::OtherFocusReason);
    if (auto* pEdit = qobject_cast<QLineEdit*>(pControl))
        pEdit->selectAll();
    else if (auto* pMemo = qobject_cast<CMultiLineEdit*>(pControl))
        pMemo->selectAll();
}

void CDialog::NextDlgCtrl() {
    focusNextPrevChild(true);
    // The dialog manager selects a field's text when it moves there.
    if (auto* pEdit = qobject_cast<QLineEdit*>(focusWidget()))
        pEdit->selectAll();
}

void CDialog::OnButton(int nID) {
    QWidget* pButton = GetDlgItem(nID);
    // A field's check that took the focus back on the way to the button cancels the press.
    if (pButton && pButton->focusPolicy() != Qt::NoFocus && focusWidget() != pButton)
        return;
    PressButton(nID);
}

void CDialog::PressButton(int nID) {
    if (m_bEnding)
        return;
    if (const auto handler = m_commands.find(nID); handler != m_commands.end())
        handler->second();
    else if (nID == IDOK)
        OnOK();
    else if (nID == IDCANCEL)
        OnCancel();
}

void CDialog::keyPressEvent(QKeyEvent* pEvent) {
    if (pEvent->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier)) {
        QDialog::keyPressEvent(pEvent);
        return;
    }
    switch (pEvent->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        pEvent->accept();
        if (auto* pButton = qobject_cast<QPushButton*>(focusWidget())) {
            pButton->click();
            return;
        }
        // The default button is pressed where the user is: the field keeps the focus, so no
        // check of leaving it runs, and its text is selected for the next thing typed.
        const auto buttons = findChildren<QPushButton*>(Qt::FindDirectChildrenOnly);
        for (QPushButton* pButton : buttons) {
            if (pButton->isDefault() && pButton->isEnabled()) {
                QWidget* pField = focusWidget();
                PressButton(GetDlgCtrlID(pButton));
                if (auto* pEdit = qobject_cast<QLineEdit*>(pField); pEdit && pEdit->hasFocus())
                    pEdit->selectAll();
                return;
            }
        }
        OnOK();
        return;
    }
    case Qt::Key_Escape:
        pEvent->accept();
        reject();
        return;
    default:
        QDialog::keyPressEvent(pEvent);
    }
}

void CDialog::reject() {
    if (!m_bEnding)
        OnCancel();
}

bool CDialog::eventFilter(QObject* pWatched, QEvent* pEvent) {
    // A button's access key goes to the button as a click does, so that the field left runs its
    // check first and a check that takes the focus back cancels the press.
    if (pEvent->type() == QEvent::Shortcut && qobject_cast<QPushButton*>(pWatched) &&
        !static_cast<QShortcutEvent*>(pEvent)->isAmbiguous())
        static_cast<QWidget*>(pWatched)->setFocus(Qt::ShortcutFocusReason);
    // A click whose focus a field's check took back does not drop a list down.
    if ((pEvent->type() == QEvent::MouseButtonPress ||
         pEvent->type() == QEvent::MouseButtonDblClick) &&
        qobject_cast<QComboBox*>(pWatched) && focusWidget() != pWatched)
        return true;
    if (pEvent->type() == QEvent::FocusOut) {
        const int nID = GetDlgCtrlID(qobject_cast<QWidget*>(pWatched));
        const auto check = m_killFocus.find(nID);
        if (check != m_killFocus.end() && !m_bInCheck && !m_bEnding && isVisible() &&
            LeavesField(*static_cast<QFocusEvent*>(pEvent))) {
            m_bInCheck = true;
            check->second();
            m_bInCheck = false;
            // A check that took the focus back has selected the field's text: the field must
            // not now act on the leaving that was undone, which would drop the selection. After
            // a message the dialog may not be active again yet, so its focus widget tells.
            if (focusWidget() == pWatched)
                return true;
        }
    }
    return QDialog::eventFilter(pWatched, pEvent);
}
