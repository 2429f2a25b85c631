// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/core/MessageBox.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// Collects what the open and save steps would show in the warning box instead of showing it.
class MessageCapture {
public:
    MessageCapture()
        : m_sink(MessageBoxSinkSeam().Replace([this](const QString& text, unsigned) {
              m_messages.append(text);
              return IDOK;
          })) {}
    MessageCapture(const MessageCapture&) = delete;
    MessageCapture& operator=(const MessageCapture&) = delete;

    QByteArray Text() const { return (m_messages.join(u'\n') + u'\n').toUtf8(); }

private:
    QStringList m_messages;
    Seam<MessageBoxSink>::Replacement m_sink;
};
