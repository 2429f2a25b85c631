#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

// The open and save dialogs. Tests give the next answers beforehand; a dialog with an answer
// waiting takes it without showing anything.
class CFileDialog {
public:
    // `filters` as shown, e.g. "LOG Files (*.log)", "All Files (*.*)"; `defaultExt` without
    // its point, added to a saved name that has none.
    CFileDialog(bool bOpenFileDialog, QString defaultExt, QString fileName, QStringList filters,
                QWidget* pParent = nullptr);

    // IDOK with a path chosen, IDCANCEL otherwise.
    int DoModal();
    const QString& GetPathName() const { return m_strPathName; }
    bool IsOpenDialog() const { return m_bOpen; }
    const QStringList& GetFilters() const { return m_filters; }

    // Queues the answer of a coming dialog: a path, or nullopt for Cancel.
    static void SetNextAnswer(std::optional<QString> answer);
    static void ClearAnswers();
    // What the last dialog offered, for tests to look at.
    struct Request {
        bool bOpen = true;
        QString fileName;
        QStringList filters;
    };
    static Request LastRequest();

private:
    bool m_bOpen;
    QString m_strDefaultExt;
    QString m_strPathName;
    QStringList m_filters;
    QWidget* m_pParent;
};
