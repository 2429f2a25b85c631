// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/FormView.h"

#include "platform/core/String.h"
#include "platform/ui/ControlText.h"
#include "platform/ui/DialogLayout.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/NumberText.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

// Only the first default button in the template counts; the result is null if its control is not a
// QPushButton.
QPushButton* DefaultButton(const QWidget& form, const DialogTemplate& tmpl) {
    for (const ControlTemplate& control : tmpl.controls) {
        if (control.kind == ControlKind::defPushButton)
            return qobject_cast<QPushButton*>(FindDlgItem(form, control.nID));
    }
    return nullptr;
}

} // namespace

// The template is kept by reference and read again in OnCreate and on Enter, so it must outlive
// the view.
CFormView::CFormView(const DialogTemplate& tmpl, QWidget* parent) : CView(parent), m_tmpl(tmpl) {}

bool CFormView::OnCreate() {
    if (m_pForm)
        return true;
    m_pScrollArea = new QScrollArea(this);
    m_pScrollArea->setFrameShape(QFrame::NoFrame);
    m_pScrollArea->setBackgroundRole(QPalette::Window);
    // The area around the form is no stop of its own.
    m_pScrollArea->setFocusPolicy(Qt::NoFocus);
    m_pForm = new QWidget;
    m_pForm->setObjectName(u"form"_s);
    LayOutDialog(*m_pForm, m_tmpl);
    // The scroll area owns the form from here and leaves it the size LayOutDialog gave it, so a
    // smaller view scrolls instead of squeezing the controls.
    m_pScrollArea->setWidget(m_pForm);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(0, 0, 0, 0);
    pLayout->addWidget(m_pScrollArea);
    setAutoFillBackground(true);
    const std::vector<QWidget*> stops = TabStops();
    if (!stops.empty())
        setFocusProxy(stops.front());
    return !m_tmpl.controls.empty();
}

QWidget* CFormView::GetDlgItem(int nID) const {
    return m_pForm ? FindDlgItem(*m_pForm, nID) : nullptr;
}

void CFormView::SetDlgItemText(int nID, const CString& text) {
    if (QWidget* pControl = GetDlgItem(nID))
        SetControlText(*pControl, text);
}

void CFormView::SetDlgItemInt(int nID, std::int32_t value) {
    SetDlgItemText(nID, FormatWholeNumber(value));
}

QSize CFormView::sizeHint() const {
    return m_pForm ? m_pForm->size() : CView::sizeHint();
}

std::vector<QWidget*> CFormView::TabStops() const {
    std::vector<QWidget*> stops;
    if (!m_pForm)
        return stops;
    // The order is that of the form's child list, not of positions on screen.
    for (QWidget* pChild : m_pForm->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (TakesTab(*pChild))
            stops.push_back(pChild);
    }
    return stops;
}

bool CFormView::focusNextPrevChild(bool bNext) {
    const std::vector<QWidget*> stops = TabStops();
    if (stops.empty())
        return false;
    const auto current = std::find(stops.begin(), stops.end(), focusWidget());
    QWidget* pNext = nullptr;
    // With the focus on none of the stops, Tab enters at the first and Backtab at the last.
    // Otherwise the ends wrap: from the third of three stops, Tab goes to the first.
    if (current == stops.end())
        pNext = bNext ? stops.front() : stops.back();
    else if (bNext)
        pNext = std::next(current) == stops.end() ? stops.front() : *std::next(current);
    else
        pNext = current == stops.begin() ? stops.back() : *std::prev(current);
    pNext->setFocus(bNext ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    m_pScrollArea->ensureWidgetVisible(pNext);
    return true;
}

void CFormView::keyPressEvent(QKeyEvent* pEvent) {
    if (pEvent->key() != Qt::Key_Return && pEvent->key() != Qt::Key_Enter) {
        CView::keyPressEvent(pEvent);
        return;
    }
    auto* pButton = qobject_cast<QPushButton*>(focusWidget());
    if (!pButton && m_pForm)
        pButton = DefaultButton(*m_pForm, m_tmpl);
    if (pButton && pButton->isEnabled())
        pButton->click();
    // Enter is used up even when no button was pressed, so it does not travel on to the parent.
    pEvent->accept();
}
