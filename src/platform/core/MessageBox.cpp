#include "platform/core/MessageBox.h"

#include <cstdio>

namespace {

// With no desktop the text goes to stderr; a question is answered Cancel, the answer that
// changes nothing and loses nothing.
int DefaultSink(const QString& text, unsigned type) {
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    return (type & 0xF) == MB_OK ? IDOK : IDCANCEL;
}

MessageBoxSink& CurrentSink() {
    static MessageBoxSink sink = DefaultSink;
    return sink;
}

} // namespace

int AfxMessageBox(const QString& text, unsigned type) {
    return CurrentSink()(text, type);
}

MessageBoxSink SetMessageBoxSink(MessageBoxSink sink) {
    MessageBoxSink previous = std::move(CurrentSink());
    CurrentSink() = sink ? std::move(sink) : MessageBoxSink(DefaultSink);
    return previous;
}
