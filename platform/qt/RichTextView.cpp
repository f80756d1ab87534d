/*
 * Converts between the RichText model and a QTextDocument: each paragraph becomes a text block
 * with its alignment and left tab stops, and each run becomes text inserted with its bold, italic
 * and point size. Reading back walks the blocks in order; for each it sets the model's alignment
 * and tab stops, starts a paragraph, then sets the formatting before appending each fragment's
 * text.
 */
#include "RichTextView.h"

#include "AnsiText.h"

#include <QList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <cmath>

namespace vardel {

namespace {

// A text document lays out in pixels of a 96-dpi device unless it is painted elsewhere.
constexpr double kPixelsPerPoint = 96.0 / 72.0;

Qt::Alignment qtAlignment(TextAlignment alignment)
{
    switch (alignment) {
    case TextAlignment::Center: return Qt::AlignHCenter;
    case TextAlignment::Right: return Qt::AlignRight;
    case TextAlignment::Left: break;
    }
    return Qt::AlignLeft;
}

// Centre is tested before right; justified or any other flags read as left.
TextAlignment alignmentOf(Qt::Alignment alignment)
{
    if (alignment & Qt::AlignHCenter)
        return TextAlignment::Center;
    if (alignment & Qt::AlignRight)
        return TextAlignment::Right;
    return TextAlignment::Left;
}

QTextBlockFormat blockFormat(const Paragraph& paragraph)
{
    QTextBlockFormat format;
    format.setAlignment(qtAlignment(paragraph.alignment));
    QList<QTextOption::Tab> tabs;
    for (int stop : paragraph.tabStops)
        tabs.append(QTextOption::Tab(stop * kPixelsPerPoint, QTextOption::LeftTab));
    format.setTabPositions(tabs);
    return format;
}

QTextCharFormat charFormat(const CharFormat& format)
{
    QTextCharFormat qtFormat;
    qtFormat.setFontWeight(format.bold ? QFont::Bold : QFont::Normal);
    qtFormat.setFontItalic(format.italic);
    qtFormat.setFontPointSize(format.fontSize);
    return qtFormat;
}

CharFormat formatOf(const QTextCharFormat& qtFormat, int defaultSize)
{
    CharFormat format;
    // Any weight from bold up counts as bold.
    format.bold = qtFormat.fontWeight() >= QFont::Bold;
    format.italic = qtFormat.fontItalic();
    double size = qtFormat.fontPointSize();
    // A fragment with no size of its own takes the document's default size, rounded to whole
    // points.
    format.fontSize = size > 0 ? static_cast<int>(std::lround(size)) : defaultSize;
    return format;
}

// Reads one block into the paragraph that `document` has just started.
void readBlock(const QTextBlock& block, int defaultSize, RichText& document)
{
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        CharFormat format = formatOf(fragment.charFormat(), defaultSize);
        // The formatting is set before every append, so each fragment keeps its own format.
        document.setBold(format.bold);
        document.setItalic(format.italic);
        document.setFontSize(format.fontSize);
        // A soft line break (Shift+Enter) starts a paragraph of its own in the model.
        QString text = fragment.text();
        text.replace(QChar::LineSeparator, QLatin1Char('\n'));
        document.appendText(fromQString(text));
    }
}

}  // namespace

void RichTextView::toTextDocument(const RichText& document, QTextDocument& target)
{
    target.clear();
    QTextCursor cursor(&target);
    bool first = true;
    for (const Paragraph& paragraph : document.paragraphs()) {
        // The cleared document already holds one empty block; the first paragraph takes it over
        // instead of leaving an empty block in front.
        if (first)
            cursor.setBlockFormat(blockFormat(paragraph));
        else
            cursor.insertBlock(blockFormat(paragraph));
        first = false;
        for (const TextRun& run : paragraph.runs)
            cursor.insertText(toQString(run.text), charFormat(run.format));
    }
}

RichText RichTextView::fromTextDocument(const QTextDocument& source)
{
    RichText document;
    // An empty document gives a RichText with no paragraph started.
    if (source.isEmpty())
        return document;
    const int defaultSize = static_cast<int>(std::lround(source.defaultFont().pointSizeF()));
    for (QTextBlock block = source.begin(); block.isValid(); block = block.next()) {
        const QTextBlockFormat format = block.blockFormat();
        document.setAlignment(alignmentOf(format.alignment()));
        std::vector<int> stops;
        for (const QTextOption::Tab& tab : format.tabPositions())
            stops.push_back(static_cast<int>(std::lround(tab.position / kPixelsPerPoint)));
        // Alignment and tab stops are given to the model before newParagraph is called for the
        // block.
        document.setTabStops(std::move(stops));
        document.newParagraph();
        readBlock(block, defaultSize, document);
    }
    return document;
}

}  // namespace vardel
