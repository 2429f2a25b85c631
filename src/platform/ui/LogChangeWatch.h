// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>

#include <set>

class CDocTemplate;
class CDocument;

// Watches the files of a template's open logs. When another program changes one, a window
// with no unsaved change offers to read it again; one with unsaved changes says so once, in
// the status bar, and its save will ask before writing over it.
class CLogChangeWatch : public QObject {
public:
    explicit CLogChangeWatch(CDocTemplate& owner);

    // Watches the files of the logs open now.
    void Refresh();

private:
    void CheckAll();
    void Reload(CDocument& doc);

    CDocTemplate& m_owner;
    QFileSystemWatcher m_watcher;
    QTimer m_settle; // a program writes a file in steps: look once it is done
    std::set<const CDocument*> m_told;
};
