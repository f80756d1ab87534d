/*
 * Tests RichTextPagePrinter::paint by painting onto a fake letter-size device whose paint engine
 * records each visible text item, together with the page it was drawn on and its device position.
 * The newPage callback increments the engine's page counter, so every recorded item can be grouped
 * by page. A 130-line document must fill at least two pages, and each page must carry the title
 * above the top margin, its own "Page N" below the bottom margin, and body text only between the
 * margins.
 */
#include "RichTextPagePrinter.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <vector>

namespace vardel {
namespace {

constexpr int kDpi = 96;
// 8.5 inches × 96 = 816 pixels; 11 inches × 96 = 1056.
constexpr int kLetterWidth = 816;  // 8.5 x 11 inches at 96 dpi
constexpr int kLetterHeight = 1056;

// Keeps the text of every item drawn inside the clip with the page it was drawn on: what the
// paper would show.
class RecordingEngine : public QPaintEngine {
public:
    struct Text {
        int page;
        QString text;
        QPointF position;
    };

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    // Only text is recorded; pixmaps are ignored.
    void drawTextItem(const QPointF& position, const QTextItem& item) override
    {
        const QPainter* painter = this->painter();
        // Text positioned outside the clip would not appear on paper, so it is not counted for
        // that page.
        if (painter->hasClipping() && !painter->clipBoundingRect().contains(position))
            return;
        // The position is mapped through the painter's transform, so the checks compare device
        // coordinates against the page margins.
        texts.push_back(Text{page, item.text(), painter->transform().map(position)});
    }
    Type type() const override { return QPaintEngine::User; }

    // Starts at page 1; the test's newPage callback increments it.
    int page = 1;
    std::vector<Text> texts;
};

class RecordingPage : public QPaintDevice {
public:
    // paintEngine() is const, so the engine member is mutable.
    QPaintEngine* paintEngine() const override { return &engine; }
    mutable RecordingEngine engine;

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth: return kLetterWidth;
        case PdmHeight: return kLetterHeight;
        // 8.5 inches is about 216 mm and 11 inches about 279 mm.
        case PdmWidthMM: return 216;
        case PdmHeightMM: return 279;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return kDpi;
        case PdmDepth: return 32;
        case PdmNumColors: return 0x7fffffff;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return static_cast<int>(devicePixelRatioFScale());
        }
        // Any metric not listed reads as 0.
        return 0;
    }
};

std::vector<RecordingEngine::Text> textsOnPage(const RecordingEngine& engine, int page)
{
    std::vector<RecordingEngine::Text> result;
    for (const auto& text : engine.texts) {
        if (text.page == page)
            result.push_back(text);
    }
    return result;
}

bool contains(const std::vector<RecordingEngine::Text>& texts, const QString& wanted)
{
    for (const auto& text : texts) {
        if (text.text.contains(wanted))
            return true;
    }
    return false;
}

TEST(RichTextPagePrinterTest, EveryPageHasTheTitleAboveAndItsNumberBelowTheBody)
{
    QTextDocument document;
    QString text;
    for (int line = 1; line <= 130; ++line)
        text += QStringLiteral("Line %1\n").arg(line);
    document.setPlainText(text);

    RecordingPage page;
    QPainter painter(&page);
    const int pages = RichTextPagePrinter::paint(
        document, painter, QRectF(0, 0, kLetterWidth, kLetterHeight),
        QStringLiteral("How to Start A Show"), [&page] { ++page.engine.page; });
    painter.end();

    ASSERT_GE(pages, 2);
    // Starting from 1 with one increment per break, n pages leave the counter at n.
    EXPECT_EQ(page.engine.page, pages);
    // Margins are converted from millimetres to pixels as mm / 25.4 × 96; a 25.4 mm margin, for
    // example, would be 96 px.
    const double top = RichTextPagePrinter::kTopMm / 25.4 * kDpi;
    // The bottom margin is measured up from the page's bottom edge.
    const double bottom = kLetterHeight - RichTextPagePrinter::kBottomMm / 25.4 * kDpi;
    const double left = RichTextPagePrinter::kLeftMm / 25.4 * kDpi;
    for (int number = 1; number <= pages; ++number) {
        SCOPED_TRACE(number);
        const auto texts = textsOnPage(page.engine, number);
        ASSERT_FALSE(texts.empty());
        for (const auto& item : texts) {
            const double y = item.position.y();
            if (item.text == QStringLiteral("How to Start A Show")) {
                EXPECT_LT(y, top);
            } else if (item.text.startsWith(QStringLiteral("Page "))) {
                EXPECT_EQ(item.text, QStringLiteral("Page %1").arg(number));
                EXPECT_GT(y, bottom);
            } else {
                // left - 1 allows one pixel of rounding at the left margin.
                EXPECT_TRUE(item.position.x() >= left - 1 && y > top && y < bottom)
                    << item.text.toStdString() << " at " << item.position.x() << "," << y;
            }
        }
        EXPECT_TRUE(contains(texts, QStringLiteral("How to Start A Show")));
        EXPECT_TRUE(contains(texts, QStringLiteral("Page %1").arg(number)));
    }
    EXPECT_TRUE(contains(textsOnPage(page.engine, 1), QStringLiteral("Line 1")));
    // The last line missing from page 1 shows that the body really broke across pages.
    EXPECT_FALSE(contains(textsOnPage(page.engine, 1), QStringLiteral("Line 130")));
    EXPECT_TRUE(contains(textsOnPage(page.engine, pages), QStringLiteral("Line 130")));
}

}  // namespace
}  // namespace vardel
