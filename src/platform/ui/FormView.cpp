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

using namespace Qt::Literals::StringLiterals;

namespace {

QPushButton* DefaultButton(const QWidget& form, const DialogTemplate& tmpl) {
    for (const ControlTemplate& control : tmpl.controls) {
        if (control.kind == ControlKind::defPushButton)
            return qobject_cast<QPushButton*>(FindDlgItem(form, control.nID));
    }
    return nullptr;
}

} // namespace

CFormView::CFormView(const DialogTemplate& tmpl, QWidget* parent) : CView(parent), m_tmpl(tmpl) {}

bool CFormView::OnCreate() {
    if (m_pForm)
        return true;
    m_pScrollArea = new QScrollArea(this);
    m_pScrollArea->setFrameShape(QFrame::NoFrame);
    m_pScrollArea->setBackgroundRole(QPalette::Window);
    m_pForm = new QWidget;
    m_pForm->setObjectName(u"form"_s);
    LayOutDialog(*m_pForm, m_tmpl);
    m_pScrollArea->setWidget(m_pForm);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(0, 0, 0, 0);
    pLayout->addWidget(m_pScrollArea);
    setAutoFillBackground(true);
    setFocusProxy(m_pForm);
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
    pEvent->accept();
}
