// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/core/Seam.h"

#include <QStatusBar>
#include <QString>

#include <functional>
#include <vector>

class QLabel;
class QTimer;

// The message pane on the left, then one pane per key-state indicator. An indicator shows its
// text only while its key state is on.
class CStatusBar : public QStatusBar {
    Q_OBJECT
public:
    // The key states, one bit per indicator in order (caps, num, scroll lock), or -1 when the
    // desktop does not tell them.
    using KeyStateSource = std::function<int()>;

    explicit CStatusBar(QWidget* parent = nullptr);

    // One pane per text, left to right after the message pane: caps, num, scroll lock.
    bool SetIndicators(const std::vector<QString>& texts);
    void SetMessageText(const QString& text);
    QString GetMessageText() const;
    // Whether the indicator at nIndex shows its text.
    bool IsIndicatorLit(int nIndex) const;
    QString GetIndicatorText(int nIndex) const;

    // Where the key states come from; the default asks the X server when there is one.
    static Seam<KeyStateSource>& KeyStateSourceSeam();
    void UpdateIndicators();

private:
    QLabel* m_pMessage;
    std::vector<QLabel*> m_indicators;
    std::vector<QString> m_texts;
    QTimer* m_pTimer;
};
