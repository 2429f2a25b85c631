// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ui/View.h"

#include <QWidget>

#include <cstdint>
#include <vector>

class CString;
class QScrollArea;
struct DialogTemplate;

// A view laid out from a dialog template: its controls keep their numbers and places, it
// scrolls when its window is smaller than the form, and Enter presses the focused button or,
// failing that, the form's default button. The focus given to the view goes to the form's
// first control, and Tab goes round the form's controls only.
class CFormView : public CView {
    Q_OBJECT
public:
    explicit CFormView(const DialogTemplate& tmpl, QWidget* parent = nullptr);

    // Lays the form out; false when it cannot be made (the view is then unusable).
    bool OnCreate() override;

    QWidget* GetDlgItem(int nID) const;
    // Writes a text (as the log file holds it) or a whole number ("%ld") into control nID.
    void SetDlgItemText(int nID, const CString& text);
    void SetDlgItemInt(int nID, std::int32_t value);

    // The whole form, so that a new window shows all of it.
    QSize sizeHint() const override;

protected:
    void keyPressEvent(QKeyEvent* pEvent) override;
    bool focusNextPrevChild(bool bNext) override;

private:
    // The controls that Tab stops at, in tab order.
    std::vector<QWidget*> TabStops() const;

    const DialogTemplate& m_tmpl;
    QScrollArea* m_pScrollArea = nullptr;
    QWidget* m_pForm = nullptr;
};
