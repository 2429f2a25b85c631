// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QMdiArea>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class CDocument;
class CLogChangeWatch;
class CMDIChildWnd;
class CView;
struct CRuntimeClass;

// Makes documents of one class and log windows of one kind for them. A registered template
// creates and opens documents and owns them; the others only attach further windows to a
// document that is open.
class CDocTemplate {
public:
    enum DocStringIndex {
        windowTitle,
        docName,
        fileNewName,
        filterName,
        filterExt,
        regFileTypeId,
        regFileTypeName
    };
    using ViewFactory = std::function<CView*()>;
    // What a template needs of the program around it: the main window's area its windows go
    // into, what to call when a window came, went or changed and when a log was saved under a
    // name, the offer of a recovery copy in place of reading a log (true when taken), and where
    // a message for the status bar goes.
    struct Host {
        QPointer<QMdiArea> pArea;
        std::function<void()> frameChanged;
        std::function<void(const QString& path)> saved;
        std::function<bool(CDocument& doc, const QString& path)> recover;
        std::function<void(const QString& text)> status;
    };

    // `docString`: the template's seven line-feed separated document fields.
    CDocTemplate(const CRuntimeClass* pDocClass, ViewFactory viewFactory, QString docString,
                 QIcon icon);
    ~CDocTemplate();
    CDocTemplate(const CDocTemplate&) = delete;
    CDocTemplate& operator=(const CDocTemplate&) = delete;

    QString GetDocString(DocStringIndex index) const;

    // Until it is given a host with a main window, a template makes no windows.
    void SetHost(Host host);
    // Tells the main window that a window of this template came, went or changed.
    void FrameChanged() const;
    // Tells the main window that `doc` was saved, and under which name.
    void DocumentSaved(const CDocument& doc) const;
    // Shows `text` in the main window's status bar, if there is one.
    void SetStatusText(const QString& text) const;

    // Opens `path` as a new document, or starts a new one when `path` is empty, and shows it in
    // a new window. Null when it failed; the reason has been shown.
    CDocument* OpenDocumentFile(const QString& path, bool bMakeVisible = true);
    // A new log filled by `fill` in place of the new step, under the next new log's title,
    // shown in a new window. Null when it failed.
    CDocument* OpenRecovered(const std::function<bool(CDocument&)>& fill);
    // A new window of this template's kind for `pDoc`, not yet shown; null when it cannot be
    // made. `pOther` is the window it is made from, if any; the new one takes its place among
    // the log windows.
    CMDIChildWnd* CreateNewFrame(CDocument* pDoc, CMDIChildWnd* pOther);
    // The new window's first update from its document, then showing and activating it.
    void InitialUpdateFrame(CMDIChildWnd* pFrame, CDocument* pDoc, bool bMakeVisible = true);

    // The open document whose file is `path`, or null.
    CDocument* FindDocument(const QString& path) const;
    const std::vector<std::unique_ptr<CDocument>>& GetDocuments() const { return m_docList; }
    // The windows of `pDoc` in the order they were made, hidden ones included.
    std::vector<CMDIChildWnd*> GetFrames(const CDocument* pDoc) const;

    // Asks to save each modified document in turn; false when the user cancelled.
    bool SaveAllModified();
    // Destroys the document's windows, empties and destroys it.
    void CloseDocument(CDocument* pDoc);
    void CloseAllDocuments();

private:
    // Makes a document and its window, fills it through `fill` and shows it.
    CDocument* MakeDocument(const std::function<bool(CDocument&)>& fill, bool bMakeVisible);
    // The title and the new step of a new log.
    bool FillNew(CDocument& doc, const std::function<bool(CDocument&)>& step);

    const CRuntimeClass* m_pDocClass;
    ViewFactory m_viewFactory;
    QString m_strDocString;
    QIcon m_icon;
    Host m_host;
    int m_nUntitledCount = 0; // new documents made in this run
    std::vector<std::unique_ptr<CDocument>> m_docList;
    std::unique_ptr<CLogChangeWatch> m_pChangeWatch; // of the open logs' files, once hosted
};
