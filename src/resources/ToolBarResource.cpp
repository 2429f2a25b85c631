// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/ToolBarResource.h"

#include "resources/CommandIds.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <array>
#include <functional>

namespace {

const QColor black(0, 0, 0);
const QColor white(255, 255, 255);
const QColor grey(128, 128, 128);
const QColor yellow(255, 255, 0);
const QColor darkYellow(128, 128, 0);
// These four are dark shades with a channel at 128, unlike Qt::blue and the like at 255.
const QColor blue(0, 0, 128);
const QColor green(0, 128, 0);
const QColor red(128, 0, 0);
const QColor cyan(0, 128, 128);

// Leaves a black pen and white brush set, so a face that builds on the page picks its own pen
// afterwards, as TripLogFace does.
void Page(QPainter& p) {
    const QPolygon outline{{3, 1}, {10, 1}, {13, 4}, {13, 14}, {3, 14}};
    p.setPen(black);
    p.setBrush(white);
    p.drawPolygon(outline);
    p.drawLine(10, 1, 10, 4);
    p.drawLine(10, 4, 13, 4);
}

void NewFace(QPainter& p) {
    Page(p);
}

void OpenFace(QPainter& p) {
    p.setPen(black);
    p.setBrush(darkYellow);
    p.drawPolygon(QPolygon{{1, 4}, {5, 4}, {6, 5}, {12, 5}, {12, 13}, {1, 13}});
    p.setBrush(yellow);
    // The front of the folder is painted over the back, so it has to come second.
    p.drawPolygon(QPolygon{{3, 8}, {15, 8}, {12, 13}, {1, 13}});
    p.drawLine(9, 2, 13, 2);
    p.drawLine(13, 2, 13, 5);
}

void SaveFace(QPainter& p) {
    p.setPen(black);
    p.setBrush(cyan);
    p.drawRect(1, 1, 13, 13);
    p.setBrush(white);
    p.drawRect(3, 1, 9, 6);
    p.setBrush(grey);
    p.drawRect(4, 10, 7, 4);
    p.fillRect(9, 11, 1, 2, black);
}

void PrintFace(QPainter& p) {
    p.setPen(black);
    p.setBrush(white);
    p.drawRect(4, 1, 7, 5);
    p.setBrush(grey);
    p.drawRect(1, 6, 13, 5);
    p.setBrush(white);
    p.drawRect(3, 10, 9, 4);
    p.fillRect(12, 8, 1, 1, green);
}

void TripLogFace(QPainter& p) {
    Page(p);
    p.setPen(blue);
    for (int y = 6; y <= 12; y += 2)
        p.drawLine(5, y, 11, y);
}

void LogSheetFace(QPainter& p) {
    p.setPen(black);
    p.setBrush(white);
    p.drawRect(1, 1, 13, 12);
    // With a one-pixel pen, drawRect covers one pixel more than its width, so the frame reaches
    // from x 1 to 14. fillRect covers exactly its width, so this bar takes 2 to 13 and stays
    // inside the frame.
    p.fillRect(2, 2, 12, 2, blue);
    p.setPen(grey);
    p.drawRect(3, 6, 4, 2);
    p.drawRect(8, 6, 4, 2);
    p.drawRect(3, 10, 4, 2);
    p.drawRect(8, 10, 4, 2);
}

void MaintenanceFace(QPainter& p) {
    // A wrench: a round jaw at the top right, the handle down to the bottom left.
    p.setPen(QPen(grey, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(3, 12, 10, 5);
    p.setPen(black);
    p.setBrush(grey);
    // The jaw goes over the end of the handle, and the light square then cuts the opening into the
    // jaw.
    p.drawEllipse(8, 1, 6, 6);
    p.setBrush(QColor(192, 192, 192));
    p.drawRect(11, 1, 2, 2);
}

void ExpenseFace(QPainter& p) {
    // A dollar sign.
    QPainterPath s;
    s.moveTo(11, 4);
    s.cubicTo(10, 2, 4, 2, 4, 5);
    s.cubicTo(4, 8, 11, 7, 11, 10);
    s.cubicTo(11, 13, 5, 13, 4, 11);
    p.setPen(QPen(green, 2));
    // A brush would fill the open curve as if its ends were joined.
    p.setBrush(Qt::NoBrush);
    p.drawPath(s);
    p.drawLine(7, 1, 7, 14);
}

void LogEntryFace(QPainter& p) {
    // A car: the entry of a trip.
    p.setPen(black);
    p.setBrush(red);
    p.drawPolygon(QPolygon{{1, 7}, {4, 7}, {6, 4}, {10, 4}, {12, 7}, {14, 7}, {14, 11}, {1, 11}});
    p.setBrush(white);
    p.drawRect(6, 5, 4, 2);
    p.setBrush(black);
    p.drawEllipse(2, 10, 3, 3);
    p.drawEllipse(10, 10, 3, 3);
}

} // namespace

// Nine of the eleven entries are commands and two are separators, which have no face: ID_TRIP_LOG
// is at index 5 here, but its face is at index 4 in the strip.
const std::vector<unsigned>& ToolBarButtons(unsigned nID) {
    static const std::vector<unsigned> mainFrame{
        ID_FILE_NEW,          ID_FILE_OPEN,     ID_FILE_SAVE, ID_FILE_PRINT,
        ID_SEPARATOR,         ID_TRIP_LOG,      ID_LOG_SHEET, ID_SEPARATOR,
        ID_MAINTENANCE_ENTRY, ID_EXPENSE_ENTRY, ID_LOG_ENTRY,
    };
    static const std::vector<unsigned> none;
    return nID == IDR_MAINFRAME ? mainFrame : none;
}

QPixmap ToolBarBitmap(unsigned nID) {
    if (nID != IDR_MAINFRAME)
        return {};
    // The size is fixed at 9. Adding a face without raising it does not compile; raising it
    // without adding a face leaves an empty function, which throws when called.
    static const std::array<std::function<void(QPainter&)>, 9> faces{
        NewFace,      OpenFace,        SaveFace,    PrintFace,    TripLogFace,
        LogSheetFace, MaintenanceFace, ExpenseFace, LogEntryFace,
    };
    QImage strip(toolBarFaceWidth * static_cast<int>(faces.size()), toolBarFaceHeight,
                 QImage::Format_ARGB32);
    strip.fill(Qt::transparent);
    QPainter painter(&strip);
    for (std::size_t i = 0; i < faces.size(); ++i) {
        // Saving and restoring keeps the moves from adding up: without it the third face would
        // land at 0 + 1 + 2 = 3 widths instead of 2. It also drops the clip and the pen and brush
        // of the face before.
        painter.save();
        painter.translate(toolBarFaceWidth * static_cast<int>(i), 0);
        // Set after the move, so the rectangle is in the face's own coordinates and keeps it from
        // painting over its neighbours.
        painter.setClipRect(0, 0, toolBarFaceWidth, toolBarFaceHeight);
        faces[i](painter);
        painter.restore();
    }
    // Painting has to be finished before the strip is converted.
    painter.end();
    return QPixmap::fromImage(strip);
}
