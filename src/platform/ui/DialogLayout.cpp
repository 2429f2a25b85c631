// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/DialogLayout.h"

#include "platform/core/Windows1252.h"
#include "platform/ui/FieldLabel.h"
#include "platform/ui/MessageBeep.h"
#include "platform/ui/MultiLineEdit.h"
#include "platform/ui/RadioGroup.h"
#include "platform/ui/Windows1252Validator.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

const char* const idProperty = "dlgCtrlID";

QString ResourceText(const char* text) {
    return DecodeWindows1252(CString(text));
}

// A drop-down list drops a list of so many rows, with a scroll bar, where the desktop's
// style would show every item as a menu.
class CDroppedListStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* pOption, const QWidget* pWidget,
                  QStyleHintReturn* pReturn) const override {
        if (hint == SH_ComboBox_Popup)
            return 0;
        return QProxyStyle::styleHint(hint, pOption, pWidget, pReturn);
    }
};

// Alt with a letter looks for an access key; our dialogs and forms have none, so it beeps and
// types nothing, where the desktop's fields would take the letter.
class CAltKeyRefusal : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override {
        if (pEvent->type() == QEvent::KeyPress) {
            const auto* pKey = static_cast<QKeyEvent*>(pEvent);
            if ((pKey->modifiers() & Qt::AltModifier) &&
                !(pKey->modifiers() & Qt::ControlModifier) && !pKey->text().isEmpty() &&
                pKey->text().at(0).isPrint()) {
                MessageBeep();
                return true;
            }
        }
        return QObject::eventFilter(pWatched, pEvent);
    }
};

template <class Control> Control* RefusingAltKeys(Control* pControl) {
    pControl->installEventFilter(new CAltKeyRefusal(pControl));
    return pControl;
}

QPushButton* MakeButton(QWidget& host, const ControlTemplate& ctl, bool bDefault) {
    auto* pButton = new QPushButton(ResourceText(ctl.text), &host);
    // Enter moves on in these dialogs; only the template's default button takes it.
    pButton->setAutoDefault(false);
    pButton->setDefault(bDefault);
    return pButton;
}

QWidget* MakeControl(QWidget& host, const ControlTemplate& ctl, CRadioGroup*& pGroup) {
    if (ctl.kind != ControlKind::radioButton)
        pGroup = nullptr;
    switch (ctl.kind) {
    case ControlKind::label: {
        auto* pLabel = new QLabel(ResourceText(ctl.text), &host);
        pLabel->setTextFormat(Qt::PlainText);
        pLabel->setWordWrap(true);
        pLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return pLabel;
    }
    case ControlKind::edit: {
        auto* pEdit = RefusingAltKeys(new QLineEdit(ResourceText(ctl.text), &host));
        pEdit->setValidator(new CWindows1252Validator(pEdit));
        // Some styles pad a field's text well inside its frame; the template's widths leave
        // room for the frame alone, and a date or an amount would be cut.
        pEdit->ensurePolished();
        pEdit->setTextMargins(0, 0, 0, 0);
        QObject::connect(pEdit, &QLineEdit::inputRejected, pEdit, &MessageBeep);
        return pEdit;
    }
    case ControlKind::multiLineEdit: {
        auto* pEdit = RefusingAltKeys(new CMultiLineEdit(&host));
        pEdit->setPlainText(ResourceText(ctl.text));
        return pEdit;
    }
    case ControlKind::pushButton:
        return MakeButton(host, ctl, false);
    case ControlKind::defPushButton:
        return MakeButton(host, ctl, true);
    case ControlKind::dropDownList: {
        auto* pBox = RefusingAltKeys(new QComboBox(&host));
        pBox->setEditable(false);
        auto* pStyle = new CDroppedListStyle;
        pStyle->setParent(pBox);
        pBox->setStyle(pStyle);
        pBox->setProperty("sorted", bool(ctl.style & CS_SORT));
        return pBox;
    }
    case ControlKind::radioButton: {
        auto* pRadio = new QRadioButton(ResourceText(ctl.text), &host);
        if (!pGroup || (ctl.style & CS_GROUP))
            pGroup = new CRadioGroup(&host);
        pGroup->AddButton(pRadio, !(ctl.style & CS_NOTABSTOP));
        return pRadio;
    }
    case ControlKind::icon:
        return new QLabel(&host);
    case ControlKind::listBox:
        return new QListWidget(&host);
    case ControlKind::checkBox:
        return new QCheckBox(ResourceText(ctl.text), &host);
    }
    return nullptr;
}

// A screen reader reads each field by the label beside it: its name, and the label's relation
// to it. A list with no text beside it is what its dialog shows (findings, services due) and is
// read by the dialog's caption. `controls` are the template's controls, in table order.
void NameFields(const DialogTemplate& tmpl, const std::vector<QWidget*>& controls) {
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const ControlTemplate* pLabel = FieldLabel(tmpl, tmpl.controls[i]);
        if (!pLabel) {
            if (tmpl.controls[i].kind == ControlKind::listBox && (tmpl.style & DS_MODALFRAME))
                controls[i]->setAccessibleName(ResourceText(tmpl.caption));
            continue;
        }
        auto* pLabelWidget =
            qobject_cast<QLabel*>(controls[std::size_t(pLabel - tmpl.controls.data())]);
        if (!pLabelWidget)
            continue;
        pLabelWidget->setBuddy(controls[i]);
        controls[i]->setAccessibleName(FieldName(pLabelWidget->text()));
    }
}

} // namespace

QFont DialogFont(const DialogTemplate& tmpl) {
    const QString face = QString::fromLatin1(tmpl.fontName);
    QFont font;
    if (QFontDatabase::hasFamily(face))
        font.setFamily(face);
    else
        font.setFamilies({u"DejaVu Sans"_s, u"Sans Serif"_s});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(tmpl.pointSize);
    return font;
}

DialogBaseUnits MeasureDialogBaseUnits(const QFont& font) {
    const QFontMetrics metrics(font);
    const int width =
        metrics.horizontalAdvance(u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"_s);
    return {(width / 26 + 1) / 2, metrics.height()};
}

QRect MapDialogRect(const DialogBaseUnits& units, int x, int y, int cx, int cy) {
    const auto mapX = [&](int v) { return v * units.cxChar / 4; };
    const auto mapY = [&](int v) { return v * units.cyChar / 8; };
    return {mapX(x), mapY(y), mapX(cx), mapY(cy)};
}

void LayOutDialog(QWidget& host, const DialogTemplate& tmpl) {
    const QFont font = DialogFont(tmpl);
    host.setFont(font);
    const DialogBaseUnits units = MeasureDialogBaseUnits(font);
    const QSize size = MapDialogRect(units, 0, 0, tmpl.cx, tmpl.cy).size();
    host.resize(size);
    if (tmpl.style & DS_MODALFRAME)
        host.setWindowTitle(ResourceText(tmpl.caption));

    CRadioGroup* pGroup = nullptr;
    std::vector<QWidget*> controls;
    for (const ControlTemplate& ctl : tmpl.controls) {
        QWidget* pControl = MakeControl(host, ctl, pGroup);
        pControl->setFont(font);
        pControl->setProperty(idProperty, ctl.nID);
        pControl->setEnabled(!(ctl.style & CS_DISABLED));
        if (ctl.style & CS_NOTABSTOP)
            pControl->setFocusPolicy(Qt::ClickFocus);
        QRect place = MapDialogRect(units, ctl.x, ctl.y, ctl.cx, ctl.cy);
        // A drop-down list's height is that of its dropped list, whose items are a character
        // high (8 units) below the closed list (a one-line field, 12 units); closed it is one
        // line high.
        if (auto* pBox = qobject_cast<QComboBox*>(pControl)) {
            pBox->setMaxVisibleItems(std::max(1, (ctl.cy - 12) / 8));
            place.setHeight(pBox->sizeHint().height());
        }
        // On a right-to-left desktop the form mirrors, as Qt's own layouts do: each label
        // stands on the right of its field.
        if (host.isRightToLeft())
            place.moveLeft(size.width() - place.left() - place.width());
        pControl->setGeometry(place);
        pControl->show();
        controls.push_back(pControl);
    }
    NameFields(tmpl, controls);
}

QWidget* FindDlgItem(const QWidget& host, int nID) {
    const auto children = host.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* pChild : children) {
        const QVariant id = pChild->property(idProperty);
        if (id.isValid() && id.toInt() == nID)
            return pChild;
    }
    return nullptr;
}

int GetDlgCtrlID(const QWidget* pControl) {
    const QVariant id = pControl ? pControl->property(idProperty) : QVariant();
    return id.isValid() ? id.toInt() : -1;
}

bool TakesTab(const QWidget& control) {
    return control.isEnabled() && (control.focusPolicy() & Qt::TabFocus);
}
