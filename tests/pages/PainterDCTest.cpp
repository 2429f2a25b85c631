// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/paint/PainterDC.h"
#include "data/Trip.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace {

// Fonts need a QGuiApplication; the test program has none of its own. It is made before the
// first test and destroyed after the last, so that the font caches go with it.
class GuiEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        if (!QGuiApplication::instance())
            m_pApp = std::make_unique<QGuiApplication>(m_argc, m_argv);
    }
    void TearDown() override { m_pApp.reset(); }

private:
    int m_argc = 1;
    char m_name[12] = "tests_pages";
    char* m_argv[2] = {m_name, nullptr};
    std::unique_ptr<QGuiApplication> m_pApp;
};

[[maybe_unused]] const ::testing::Environment* const guiEnvironment =
    ::testing::AddGlobalTestEnvironment(new GuiEnvironment);

// A white page of `inches` at `dpi`, drawn by `draw` on a page surface.
QImage DrawPage(int dpi, double widthInches, double heightInches,
                const std::function<void(CPainterDC&)>& draw) {
    QImage image(static_cast<int>(widthInches * dpi), static_cast<int>(heightInches * dpi),
                 QImage::Format_RGB32);
    image.setDotsPerMeterX(static_cast<int>(dpi / 0.0254 + 0.5));
    image.setDotsPerMeterY(static_cast<int>(dpi / 0.0254 + 0.5));
    image.fill(Qt::white);
    QPainter painter(&image);
    CPainterDC dc(painter);
    draw(dc);
    return image;
}

// The smallest rectangle holding every pixel that is not white.
QRect Ink(const QImage& image) {
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(row[x]) < 160)
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

TEST(PainterDC, PageUnitsAreHundredthsOfAnInchUpward) {
    const QImage page = DrawPage(300, 8.5, 2, [](CPainterDC& dc) {
        dc.SetMapMode(MM_LOENGLISH);
        dc.MoveTo(300, -54);
        dc.LineTo(500, -54);
    });
    const QRect ink = Ink(page);
    EXPECT_EQ(ink.left(), 900);
    EXPECT_EQ(ink.right(), 1499);
    // 0.01 inch thick, about y = 162.
    EXPECT_NEAR(ink.center().y(), 162, 1);
    EXPECT_NEAR(ink.height(), 3, 1);
}

TEST(PainterDC, PageClipIsThePrintableArea) {
    DrawPage(200, 8, 10.5, [](CPainterDC& dc) {
        EXPECT_TRUE(dc.IsPrinting());
        EXPECT_EQ(dc.GetPageHeight(), 1050);
        dc.SetMapMode(MM_LOENGLISH);
        const CRect clip = dc.GetClipBox();
        EXPECT_EQ(clip.left, 0);
        EXPECT_EQ(clip.top, 0);
        EXPECT_EQ(clip.right, 800);
        EXPECT_EQ(clip.bottom, -1050);
    });
}

// The text's top-left corner is at the point, upright, and the same page at twice the
// resolution is the same picture twice the size.
TEST(PainterDC, PageTextSitsBelowItsPointAtAnyResolution) {
    const auto draw = [](CPainterDC& dc) {
        dc.SetMapMode(MM_LOENGLISH);
        dc.TextOut(100, -100, "TRIP LOG");
    };
    const QRect low = Ink(DrawPage(150, 4, 3, draw));
    const QRect high = Ink(DrawPage(300, 4, 3, draw));
    ASSERT_FALSE(high.isEmpty());
    EXPECT_GE(high.left(), 300);
    EXPECT_LT(high.left(), 310);
    EXPECT_GE(high.top(), 300);
    EXPECT_LT(high.top(), 300 + 42 / 2); // the capitals' top, within the 10-point line
    EXPECT_NEAR(high.left(), 2 * low.left(), 2);
    EXPECT_NEAR(high.top(), 2 * low.top(), 2);
    EXPECT_NEAR(high.width(), 2 * low.width(), 3);
    EXPECT_NEAR(high.height(), 2 * low.height(), 3);
    // Eight characters of a fixed 10-point font: 8 x 0.6 em = 0.67 inch.
    EXPECT_NEAR(high.width(), 8 * 0.6 * 300 * 10 / 72, 25);
}

// A line break takes a blank's width and draws nothing: the row stays one row.
TEST(PainterDC, LineBreaksDrawAsBlanksOnTheSameRow) {
    const auto page = [](const char* text) {
        return DrawPage(150, 4, 1, [text](CPainterDC& dc) {
            dc.SetMapMode(MM_LOENGLISH);
            dc.TextOut(10, -10, text);
        });
    };
    EXPECT_EQ(page("Oil\r\nchange"), page("Oil  change"));
    EXPECT_EQ(page("Oil\tchange"), page("Oil change"));
}

// A memo longer than its column stops at the edge where the mileages' heading begins: the
// characters that fit are drawn, and nothing is drawn between the edge and the mileages.
TEST(PainterDC, ALongMemoIsCutAtItsColumnsEdge) {
    const CTrip trip("04/18/94", 0, 0, 0, std::string(120, 'M').c_str());
    const struct {
        const char* name;
        bool bPage;
        int nEdge;    // device pixels: the mileages' heading
        int nDigitAt; // device pixels: the first mileage's digit
        double dAdvance;
    } cases[] = {
        {"screen", false, 320, 330 + 8 * 7,
         QFontMetricsF(CPainterDC::ScreenFont()).horizontalAdvance(u'M')},
        {"page at 150 dpi", true, 630, 730, 150 * 0.1 * 0.602},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto draw = [&](CPainterDC& dc) {
            if (c.bPage)
                dc.SetMapMode(MM_LOENGLISH);
            trip.Draw(dc, c.bPage ? -10 : 10);
        };
        QImage image;
        if (c.bPage) {
            image = DrawPage(150, 8.5, 1, draw);
        } else {
            image = QImage(650, 40, QImage::Format_RGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            painter.setPen(Qt::black);
            CPainterDC dc(painter, image.rect());
            draw(dc);
        }
        const QRect memo = Ink(image.copy(c.nEdge - 100, 0, 100, image.height()));
        ASSERT_FALSE(memo.isNull());
        EXPECT_GE(memo.right(), 100 - 2 * c.dAdvance);
        EXPECT_TRUE(Ink(image.copy(c.nEdge, 0, c.nDigitAt - c.nEdge, image.height())).isNull());
    }
}

TEST(PainterDC, ScreenPixelsFollowTheScrollOrigin) {
    QImage image(400, 300, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(Qt::blue); // the palette's text colour, as a view sets it
    CPainterDC dc(painter, QRect(0, 100, 400, 200));
    EXPECT_FALSE(dc.IsPrinting());
    dc.SetViewportOrg(0, -1000);
    const CRect clip = dc.GetClipBox();
    EXPECT_EQ(clip.top, 1100);
    EXPECT_EQ(clip.bottom, 1300);
    EXPECT_EQ(clip.left, 0);
    EXPECT_EQ(clip.right, 400);
    dc.MoveTo(20, 1150);
    dc.LineTo(120, 1150);
    dc.TextOut(20, 1200, "DATE");
    painter.end();
    const QRect line = Ink(image.copy(0, 0, 400, 175));
    EXPECT_EQ(line, QRect(20, 150, 100, 1));
    EXPECT_EQ(image.pixel(50, 150), qRgb(0, 0, 255));
    const QRect text = Ink(image.copy(0, 175, 400, 125)).translated(0, 175);
    EXPECT_GE(text.top(), 200);
    EXPECT_LE(text.bottom(), 200 + 17);
    EXPECT_GE(text.left(), 20);
}

TEST(PainterDC, ScreenLinesFitTheRowPitch) {
    EXPECT_LE(QFontMetrics(CPainterDC::ScreenFont()).height(), 18);
    EXPECT_TRUE(QFontInfo(CPainterDC::ScreenFont()).fixedPitch());
    EXPECT_TRUE(QFontInfo(CPainterDC::PaperFont()).fixedPitch());
}

// A surface that keeps each run of text its painter draws, where the run starts and what it
// reads, as the text layout has ordered the runs for the eye.
class CTextRunEngine : public QPaintEngine {
public:
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawTextItem(const QPointF& p, const QTextItem& item) override {
        runs.emplace(p.x(), item.text());
    }
    Type type() const override { return User; }

    std::multimap<double, QString> runs;
};

class CTextRunDevice : public QPaintDevice {
public:
    QPaintEngine* paintEngine() const override { return &m_engine; }
    // The words in the order they stand from left to right.
    QStringList Words() const {
        QString all;
        for (const auto& [x, text] : m_engine.runs)
            all += u' ' + text;
        return all.split(u' ', Qt::SkipEmptyParts);
    }

protected:
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
        case PdmWidth:
            return 1000;
        case PdmHeight:
            return 1000;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDepth:
            return 32;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return static_cast<int>(devicePixelRatioFScale());
        default:
            return 0;
        }
    }

private:
    mutable CTextRunEngine m_engine;
};

// A row's columns are fixed places: a right-to-left desktop or window does not reorder them,
// on the screen or on the page.
TEST(PainterDC, ARowReadsLeftToRightUnderARightToLeftLayout) {
    const CTrip trip("01/02/94", 500, 650, 150, "to work");
    for (const bool bPage : {false, true}) {
        SCOPED_TRACE(bPage ? "page" : "screen");
        CTextRunDevice device;
        QPainter painter(&device);
        painter.setLayoutDirection(Qt::RightToLeft);
        std::unique_ptr<CPainterDC> pDC = bPage ? std::make_unique<CPainterDC>(painter)
                                                : std::make_unique<CPainterDC>(painter, QRect());
        if (bPage)
            pDC->SetMapMode(MM_LOENGLISH);
        trip.Draw(*pDC, bPage ? -100 : 20);
        painter.end();
        EXPECT_EQ(device.Words().join(u' ').toStdString(), "01/02/94 to work 500 650 150");
    }
}

} // namespace
