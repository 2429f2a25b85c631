#include "platform/ui/MessageBeep.h"

#include <QApplication>

namespace {

BeepSink& Sink() {
    static BeepSink sink;
    return sink;
}

} // namespace

void MessageBeep() {
    if (Sink())
        Sink()();
    else
        QApplication::beep();
}

BeepSink SetBeepSink(BeepSink sink) {
    return std::exchange(Sink(), std::move(sink));
}
