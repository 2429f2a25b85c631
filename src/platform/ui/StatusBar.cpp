// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/StatusBar.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QTimer>

#include <dlfcn.h>

namespace {

// The X server's keyboard indicators (caps, num and scroll lock in its first three bits), read
// through libX11 when the program runs on X; -1 anywhere else.
int XKeyState() {
#if QT_CONFIG(xcb)
    auto* pX11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!pX11 || !pX11->display())
        return -1;
    using GetIndicatorState = int (*)(Display*, unsigned, unsigned*);
    // Looked up once, with a failure kept as null; RTLD_NOLOAD only finds a libX11 that is already
    // loaded.
    static const auto pGetState = [] {
        void* pLib = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
        return pLib ? reinterpret_cast<GetIndicatorState>(dlsym(pLib, "XkbGetIndicatorState"))
                    : nullptr;
    }();
    constexpr unsigned useCoreKeyboard = 0x0100;
    unsigned state = 0;
    if (!pGetState || pGetState(pX11->display(), useCoreKeyboard, &state) != 0)
        return -1;
    // The mask keeps the result within 0 to 7, so it can't be mistaken for -1.
    return static_cast<int>(state & 7u);
#else
    return -1;
#endif
}

constexpr int pollMilliseconds = 250;

} // namespace

CStatusBar::CStatusBar(QWidget* parent)
    : QStatusBar(parent), m_pMessage(new QLabel(this)), m_pTimer(new QTimer(this)) {
    setSizeGripEnabled(false);
    m_pMessage->setIndent(2);
    // A long message is cut at the window's edge rather than widening the window; the whole of
    // it shows as the pane's tip.
    m_pMessage->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    addWidget(m_pMessage, 1);
    // The desktop sends no event when a lock key changes while another program has the focus.
    connect(m_pTimer, &QTimer::timeout, this, &CStatusBar::UpdateIndicators);
    m_pTimer->start(pollMilliseconds);
}

bool CStatusBar::SetIndicators(const std::vector<QString>& texts) {
    for (const QString& text : texts) {
        auto* pPane = new QLabel(this);
        pPane->setFrameShape(QFrame::Panel);
        pPane->setFrameShadow(QFrame::Sunken);
        pPane->setAlignment(Qt::AlignCenter);
        // Sized for the full text, so the pane doesn't shrink when its text is cleared.
        pPane->setMinimumWidth(QFontMetrics(pPane->font()).horizontalAdvance(text) + 8);
        addPermanentWidget(pPane);
        m_indicators.push_back(pPane);
        m_texts.push_back(text);
    }
    UpdateIndicators();
    return true;
}

void CStatusBar::SetMessageText(const QString& text) {
    m_pMessage->setText(text);
    m_pMessage->setToolTip(text);
}

QString CStatusBar::GetMessageText() const {
    return m_pMessage->text();
}

// Read back from the label, so an indicator whose text is empty never counts as lit.
bool CStatusBar::IsIndicatorLit(int nIndex) const {
    return nIndex >= 0 && nIndex < static_cast<int>(m_indicators.size()) &&
           !m_indicators[nIndex]->text().isEmpty();
}

QString CStatusBar::GetIndicatorText(int nIndex) const {
    return nIndex >= 0 && nIndex < static_cast<int>(m_texts.size()) ? m_texts[nIndex] : QString();
}

Seam<CStatusBar::KeyStateSource>& CStatusBar::KeyStateSourceSeam() {
    static Seam<KeyStateSource> source(XKeyState);
    return source;
}

void CStatusBar::UpdateIndicators() {
    const KeyStateSource& source = KeyStateSourceSeam().Get();
    const int state = source ? source() : -1;
    for (std::size_t i = 0; i < m_indicators.size(); ++i) {
        // A state of 5 lights panes 0 and 2. Since -1 has every bit set, without the sign test an
        // unknown state would light them all.
        const bool lit = state >= 0 && (state & (1 << i)) != 0;
        m_indicators[i]->setText(lit ? m_texts[i] : QString());
    }
}
