// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/MessageBox.h"

#include <cstdio>

namespace {

// With no desktop the text goes to stderr; a question is answered Cancel, the answer that
// changes nothing and loses nothing.
int DefaultSink(const QString& text, unsigned type) {
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    return (type & 0xF) == MB_OK ? IDOK : IDCANCEL;
}

} // namespace

int AfxMessageBox(const QString& text, unsigned type) {
    const MessageBoxSink& sink = MessageBoxSinkSeam().Get();
    return sink ? sink(text, type) : DefaultSink(text, type);
}

Seam<MessageBoxSink>& MessageBoxSinkSeam() {
    static Seam<MessageBoxSink> sink;
    return sink;
}
