// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class CDocument;

// Told what happens to every document, so that something beside the documents (the recovery
// copies) can keep up with them without each changing command knowing of it.
class CDocumentWatcher {
public:
    virtual ~CDocumentWatcher() = default;

    // The document was marked modified.
    virtual void OnModified(CDocument& doc) = 0;
    // The document was written to its file.
    virtual void OnSaved(CDocument& doc) = 0;
    // The user closed the document, its changes saved or given up.
    virtual void OnClosed(CDocument& doc) = 0;
    // The document is going away; it must not be touched after this.
    virtual void OnDestroyed(CDocument& doc) = 0;
};
