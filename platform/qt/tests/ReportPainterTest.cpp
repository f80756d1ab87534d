#include "ReportPainter.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>

namespace vardel {
namespace {

// A white page of `widthMm` x `heightMm` at `dpi`, painted with the report painter.
QImage painted(const ReportPage& page, int dpi, double widthMm = 60, double heightMm = 40)
{
    const double perMm = dpi / 25.4;
    QImage image(static_cast<int>(std::lround(widthMm * perMm)),
                 static_cast<int>(std::lround(heightMm * perMm)), QImage::Format_RGB32);
    const int dotsPerMetre = static_cast<int>(std::lround(dpi / 0.0254));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    image.fill(Qt::white);
    QPainter painter(&image);
    ReportPainter(painter).paintPage(page);
    return image;
}

bool dark(QRgb pixel)
{
    return qGray(pixel) < 128;
}

// The height in pixels of the rows holding dark pixels.
int inkHeight(const QImage& image)
{
    int top = -1;
    int bottom = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (dark(image.pixel(x, y))) {
                top = top < 0 ? y : top;
                bottom = y;
                break;
            }
    return top < 0 ? 0 : bottom - top + 1;
}

// A capital H of 36 points is as tall on every device: Liberation Sans's cap height is 1409 of
// its 2048 units to the em, and 36 points are 12.7 mm, so 8.74 mm.
TEST(ReportPainter, PointSizesComeOutAtTheirPhysicalSizeOnEveryDevice)
{
    ReportText letter;
    letter.box = {5, 5, 50, 30};
    letter.text = "H";
    letter.font.points = 36;
    const double capHeightMm = 36 / 72.0 * 25.4 * 1409 / 2048;
    for (int dpi : {96, 300, 600}) {
        SCOPED_TRACE(dpi);
        const double measuredMm = inkHeight(painted(ReportPage{{letter}}, dpi)) * 25.4 / dpi;
        EXPECT_NEAR(measuredMm, capHeightMm, 0.35);
    }
}

TEST(ReportPainter, MarkBoxesShowTheirStateAndPicturesKeepTheirProportions)
{
    ReportPage page;
    page.items.push_back(ReportMarkBox{{5, 5, 6, 6}, true, "Division 1"});
    page.items.push_back(ReportMarkBox{{15, 5, 6, 6}, false, "Division 2"});
    QImage wide(40, 20, QImage::Format_RGB32);
    wide.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    wide.save(&buffer, "PNG");
    page.items.push_back(
        ReportPicture{{30, 5, 20, 20}, std::make_shared<const std::string>(png.toStdString())});
    const QImage image = painted(page, 100);
    auto at = [&](double xMm, double yMm) {
        return image.pixel(static_cast<int>(xMm * 100 / 25.4), static_cast<int>(yMm * 100 / 25.4));
    };
    // Silver round the "X" of the marked box, white in the unmarked one.
    EXPECT_EQ(QColor(at(5.8, 5.8)), QColor(0xC0, 0xC0, 0xC0));
    EXPECT_EQ(QColor(at(15.8, 5.8)), QColor(Qt::white));
    EXPECT_EQ(QColor(at(18, 8)), QColor(Qt::white));
    EXPECT_TRUE(dark(at(5, 8)));  // the border
    EXPECT_TRUE(dark(at(15, 8)));
    // A 2:1 picture in a square box: a band across its middle, blank above and below.
    EXPECT_EQ(QColor(at(40, 15)), QColor(Qt::red));
    EXPECT_EQ(QColor(at(31, 15)), QColor(Qt::red));
    EXPECT_EQ(QColor(at(40, 7)), QColor(Qt::white));
    EXPECT_EQ(QColor(at(40, 23)), QColor(Qt::white));
}

TEST(ReportPainter, FamiliesMapToTheirMetricTwins)
{
    EXPECT_EQ(installedFontFamily("Arial"), "Liberation Sans");
    EXPECT_EQ(installedFontFamily("times new roman"), "Liberation Serif");
    EXPECT_EQ(installedFontFamily("Courier"), "Liberation Mono");
    EXPECT_EQ(installedFontFamily("No Such Family 77"), "Liberation Sans");
}

}  // namespace
}  // namespace vardel
