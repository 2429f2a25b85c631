// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/IconResource.h"

#include "resources/CommandIds.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>

namespace {

// The faces are drawn on a 32-pixel grid; other sizes scale it, smoothed.
void Design(QPainter& p, int size) {
    // At 32 the painter is left as it is, so edges stay crisp; at 64 it scales by 2, and a line at
    // y 26 lands at 52.
    if (size == 32)
        return;
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 32.0, size / 32.0);
}

// Sets its own pen and brush and leaves them changed, so callers draw it last.
void Car(QPainter& p, int x, int y) {
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(192, 0, 0));
    p.drawPolygon(QPolygon{{x, y + 8},
                           {x + 5, y + 8},
                           {x + 9, y + 2},
                           {x + 19, y + 2},
                           {x + 23, y + 8},
                           {x + 27, y + 8},
                           {x + 27, y + 15},
                           {x, y + 15}});
    p.setBrush(QColor(192, 255, 255));
    p.drawRect(x + 10, y + 4, 8, 4);
    p.setBrush(Qt::black);
    p.drawEllipse(x + 3, y + 13, 6, 6);
    p.drawEllipse(x + 18, y + 13, 6, 6);
}

QImage AppIcon(int size) {
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    Design(p, size);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 128));
    p.drawRoundedRect(0, 0, 32, 32, 4, 4);
    p.setBrush(QColor(128, 128, 128));
    // The road starts at y 24, while the wheels of the car placed at y 6 reach from 19 to 25, so
    // they rest on it.
    p.drawRect(0, 24, 32, 5);
    p.setPen(QPen(Qt::yellow, 1, Qt::DashLine));
    p.drawLine(0, 26, 32, 26);
    Car(p, 2, 6);
    p.end();
    return image;
}

QImage LogIcon(int size) {
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    Design(p, size);
    p.setPen(Qt::black);
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygon{{4, 0}, {22, 0}, {28, 6}, {28, 31}, {4, 31}});
    p.setPen(QColor(0, 0, 128));
    for (int y = 5; y <= 13; y += 4)
        p.drawLine(8, y, 20, y);
    Car(p, 2, 14);
    p.end();
    return image;
}

} // namespace

QImage IconImage(unsigned nID, int size) {
    if (nID == IDR_MAINFRAME)
        return AppIcon(size);
    if (nID == IDR_LOGTYPE)
        return LogIcon(size);
    // The null image is what IconResource tests for to return a null icon.
    return {};
}

QIcon IconResource(unsigned nID) {
    const QImage image = IconImage(nID, 32);
    return image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(image));
}
