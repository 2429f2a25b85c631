// The program as it starts, with nothing changed but a note of its first paint.
#include "FirstPaint.h"

#include "app/TresslinApp.h"
#include "platform/ui/WinMain.h"

int main(int argc, char** argv) {
    return AfxWinMain(argc, argv, [] {
        new FirstPaint(*QCoreApplication::instance());
        return std::make_unique<CTresslinApp>();
    });
}
