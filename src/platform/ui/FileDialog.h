// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/core/AnswerQueue.h"
#include "platform/core/Seam.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QWidget;

// The open and save dialogs. Tests give the next answers beforehand; a dialog with an answer
// waiting takes it without showing anything.
class CFileDialog {
public:
    // `filters` as shown, e.g. "LOG Files (*.log)", "All Files (*.*)"; `defaultExt` without
    // its point, added to a saved name that has no extension or one that no filter offers
    // ("*.*" offers any), after asking whether to replace a file of the longer name.
    CFileDialog(bool bOpenFileDialog, QString defaultExt, QString fileName, QStringList filters,
                QWidget* pParent = nullptr);

    // IDOK with a path chosen, IDCANCEL otherwise.
    int DoModal();
    const QString& GetPathName() const { return m_strPathName; }

    // What a dialog offers.
    struct Request {
        bool bOpen = true;
        QString title; // "File Open" or "File Save As"
        QString fileName;
        QStringList filters;
    };
    // The answers of coming dialogs: a path, or nullopt for Cancel.
    static AnswerQueue<QString>& Answers();
    // What the last dialog offered, for tests to look at.
    static Request LastRequest();
    // Asks when no answer waits: the default shows Qt's file dialog.
    using Prompt = std::function<std::optional<QString>(const Request& request)>;
    static Seam<Prompt>& PromptSeam();

private:
    std::optional<QString> Show() const;

    bool m_bOpen;
    QString m_strDefaultExt;
    QString m_strPathName;
    QStringList m_filters;
    QWidget* m_pParent;
};
