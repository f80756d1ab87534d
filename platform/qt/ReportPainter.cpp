/*
 * Draws report pages item by item on any QPainter, turning millimetre boxes into device pixels
 * with a scale read once from the device's logical dpi. std::visit sends each item to the paint
 * overload for its kind. Fonts are resolved to installed families and prepared once per family,
 * size and style. Each line of text is shaped once per font into glyphs and positions that both
 * wrapping and drawing use. Text that overruns its box keeps only the characters that touch the
 * box and is clipped; each picture is decoded once per byte buffer.
 */
#include "ReportPainter.h"

#include "AnsiText.h"

#include <QByteArray>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <QStringList>

#include <algorithm>
#include <functional>

namespace vardel {

namespace {

constexpr double kMmPerInch = 25.4;
constexpr double kPointsPerInch = 72;
constexpr double kMarkBorderMm = 0.25;
// The "X" of a marked box fills this share of the box's height.
constexpr double kMarkLetterShare = 0.7;
// Packed as red, green and blue bytes for colourOf.
constexpr unsigned kMarkedFill = 0xC0C0C0;

const char* const kDefaultFamily = "Liberation Sans";

QColor colourOf(unsigned rgb)
{
    // Reads 0xRRGGBB; any bits above the lowest 24 are ignored.
    return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

QString standInFor(const QString& family)
{
    // Matching ignores case and surrounding blanks; any other name comes back trimmed but
    // otherwise unchanged.
    const QString lower = family.trimmed().toLower();
    if (lower == QLatin1String("arial"))
        return QStringLiteral("Liberation Sans");
    if (lower == QLatin1String("times new roman") || lower == QLatin1String("times"))
        return QStringLiteral("Liberation Serif");
    if (lower == QLatin1String("courier new") || lower == QLatin1String("courier"))
        return QStringLiteral("Liberation Mono");
    return family.trimmed();
}

// Greedy lines at blanks; a word wider than the box stands on a line of its own (and is cut
// when drawn).
QStringList wrapped(const QString& text, double width,
                    const std::function<double(const QString&)>& widthOf)
{
    QStringList lines;
    QString line;
    // Runs of blanks count as one and leading or trailing blanks vanish; tabs and other whitespace
    // stay inside words.
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString candidate = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        // The first word of a line is always taken, which is how an over-wide word gets a line of
        // its own. Example: width 100 and "ab cd" measuring 120 give the lines "ab" and "cd".
        if (!line.isEmpty() && widthOf(candidate) > width) {
            lines.push_back(line);
            line = word;
        } else {
            line = candidate;
        }
    }
    // Text made only of blanks still gives one empty line, so the list is never empty.
    if (!line.isEmpty() || lines.isEmpty())
        lines.push_back(line);
    return lines;
}

}  // namespace

QString installedFontFamily(const std::string& family)
{
    // Kept for the program's life, so QFontDatabase is asked once per requested name.
    static std::map<std::string, QString> known;
    auto found = known.find(family);
    if (found != known.end())
        return found->second;
    QString installed = standInFor(toQString(family));
    // An empty name, or a family that is not installed, falls back to the default family.
    if (installed.isEmpty() || !QFontDatabase::hasFamily(installed))
        installed = QString::fromLatin1(kDefaultFamily);
    known.emplace(family, installed);
    return installed;
}

ReportPainter::ReportPainter(QPainter& painter)
    : painter_(painter), scale_(pixelsPerMm(*painter.device()))
{
}

double ReportPainter::pixelsPerMm(const QPaintDevice& device)
{
    // Only the horizontal dpi is read; it serves both directions.
    return device.logicalDpiX() / kMmPerInch;
}

QRectF ReportPainter::deviceRect(const MmBox& box, double pixelsPerMm)
{
    return QRectF(box.left * pixelsPerMm, box.top * pixelsPerMm, box.width * pixelsPerMm,
                  box.height * pixelsPerMm);
}

void ReportPainter::paintPage(const ReportPage& page)
{
    painter_.setRenderHint(QPainter::Antialiasing, true);
    painter_.setRenderHint(QPainter::TextAntialiasing, true);
    painter_.setRenderHint(QPainter::SmoothPixmapTransform, true);
    // Items are painted in page order, so later items cover earlier ones.
    for (const ReportItem& item : page.items)
        std::visit([this](const auto& element) { paint(element); }, item);
}

ReportPainter::PreparedFont& ReportPainter::prepared(const ReportFont& font)
{
    // The key holds exactly the fields copied into the QFont below.
    auto key = std::make_tuple(font.family, font.points, font.bold, font.italic, font.underline);
    auto found = fonts_.find(key);
    if (found != fonts_.end())
        return *found->second;
    QFont qfont(installedFontFamily(font.family));
    qfont.setStyleHint(QFont::SansSerif);
    // A size of zero or less becomes 1 point, since a QFont needs a positive size.
    qfont.setPointSizeF(font.points > 0 ? font.points : 1);
    qfont.setBold(font.bold);
    qfont.setItalic(font.italic);
    qfont.setUnderline(font.underline);
    // Hinted advances differ between screen and paper; unhinted ones keep the preview's line
    // breaks and cuts the same as the printed page's.
    qfont.setHintingPreference(QFont::PreferNoHinting);
    // Metrics and raw font are made for the painter's device, so widths come out in its pixels;
    // references to map entries stay valid while the painter lives.
    auto entry = std::make_unique<PreparedFont>(
        PreparedFont{qfont,
                     QFontMetricsF(qfont, painter_.device()),
                     QRawFont::fromFont(QFont(qfont, painter_.device())),
                     {}});
    return *fonts_.emplace(key, std::move(entry)).first->second;
}

// Glyphs straight from the font's character map with their advances, kerned: cheaper than a full
// text layout, and the same for measuring and drawing, so what was measured to fit is drawn so.
const ReportPainter::Shaped& ReportPainter::shapedOf(const QString& text, PreparedFont& font)
{
    auto found = font.shaped.constFind(text);
    if (found != font.shaped.constEnd())
        return *found;
    Shaped shaped;
    QList<QPointF> advances;
    // An invalid raw font leaves both lists empty, which sends it to the fallback below.
    if (font.raw.isValid()) {
        shaped.glyphs = font.raw.glyphIndexesForString(text);
        advances = font.raw.advancesForGlyphIndexes(shaped.glyphs, QRawFont::KernedAdvances);
    }
    // Whenever glyphs or advances do not match the text's length, each character's advance is the
    // width of the text through it minus the width before it, and the glyphs are dropped so
    // drawCharacters draws plain text.
    if (shaped.glyphs.size() != text.size() || advances.size() != text.size()) {
        shaped.glyphs.clear();
        advances.clear();
        for (qsizetype k = 0; k < text.size(); ++k)
            advances.push_back(QPointF(font.metrics.horizontalAdvance(text.left(k + 1)) -
                                           font.metrics.horizontalAdvance(text.left(k)),
                                       0));
    }
    // Each position is where its character starts, the running sum of the advances before it; the
    // total is the line's width.
    double x = 0;
    for (const QPointF& advance : advances) {
        shaped.positions.push_back(QPointF(x, 0));
        x += advance.x();
    }
    shaped.width = x;
    return *font.shaped.insert(text, std::move(shaped));
}

void ReportPainter::drawCharacters(const QString& line, const Shaped& shaped, qsizetype first,
                                   qsizetype count, const QPointF& origin, const PreparedFont& font)
{
    // With no glyphs, drawText gets the substring at its first character's position and lays it
    // out itself.
    if (shaped.glyphs.isEmpty()) {
        painter_.drawText(origin + shaped.positions.value(first), line.mid(first, count));
        return;
    }
    QGlyphRun run;
    run.setRawFont(font.raw);
    run.setGlyphIndexes(shaped.glyphs.mid(first, count));
    QList<QPointF> positions = shaped.positions.mid(first, count);
    for (QPointF& position : positions)
        position += origin;
    run.setPositions(positions);
    // The run carries the underline itself, taken from the prepared font.
    run.setUnderline(font.font.underline());
    // The positions already include the origin, so the run is drawn at (0, 0).
    painter_.drawGlyphRun(QPointF(0, 0), run);
}

void ReportPainter::usePen(const QPen& pen)
{
    if (painter_.pen() != pen)
        painter_.setPen(pen);
}

void ReportPainter::useFont(const PreparedFont& font)
{
    // Compared by the prepared entry's address: the painter's font is set only when a different
    // entry comes in.
    if (font_ != &font)
        painter_.setFont(font.font);
    font_ = &font;
}

void ReportPainter::paint(const ReportText& item)
{
    // Empty text, or a box without area, draws nothing.
    if (item.text.empty() || item.box.width <= 0 || item.box.height <= 0)
        return;
    PreparedFont& font = prepared(item.font);
    const QRectF box = deviceRect(item.box, scale_);
    const QString text = toQString(item.text);
    // Without wrap the text is one line however wide; wrapping measures with the same shaped
    // widths drawLine draws with.
    const QStringList lines =
        item.wrap
            ? wrapped(text, box.width(),
                      [&](const QString& candidate) { return shapedOf(candidate, font).width; })
            : QStringList{text};
    const double lineHeight = font.metrics.lineSpacing();
    // One full line height plus line spacing for each further line, centred in the box; a block
    // taller than the box starts above it. Example: 3 lines, height 14, spacing 16: 14 + 2 * 16 =
    // 46.
    const double blockHeight = font.metrics.height() + (lines.size() - 1) * lineHeight;
    const double blockTop = box.top() + (box.height() - blockHeight) / 2;
    useFont(font);
    usePen(QPen(Qt::black));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const double lineTop = blockTop + i * lineHeight;
        // Lines wholly above or below the box are skipped; partly visible ones go to drawLine,
        // which clips them.
        if (lineTop >= box.bottom() || lineTop + font.metrics.height() <= box.top())
            continue;
        drawLine(lines[i], box, lineTop + font.metrics.ascent(), item.align, font);
    }
}

// Draws one line on `baseline`. A line that does not fit its box loses the characters that lie
// wholly outside it (so they are neither seen nor found in the file), and the ones cut in part
// are clipped at the box's edge.
void ReportPainter::drawLine(const QString& line, const QRectF& box, double baseline,
                             TextAlign align, PreparedFont& font)
{
    const QFontMetricsF& metrics = font.metrics;
    const Shaped& shaped = shapedOf(line, font);
    const double width = shaped.width;
    const double x = align == TextAlign::left     ? box.left()
                     : align == TextAlign::centre ? box.left() + (box.width() - width) / 2
                                                  : box.right() - width;
    const bool fitsAcross = x >= box.left() && x + width <= box.right();
    const bool fitsDown =
        baseline - metrics.ascent() >= box.top() && baseline + metrics.descent() <= box.bottom();
    if (fitsAcross && fitsDown) {
        drawCharacters(line, shaped, 0, line.size(), QPointF(x, baseline), font);
        return;
    }
    qsizetype first = -1;
    qsizetype last = -1;
    // Keeps the first and last characters whose span, from their start to the next one's start,
    // overlaps the box across; a line that overflows only downwards keeps all of them.
    for (qsizetype k = 0; k < line.size(); ++k) {
        const double before = x + shaped.positions[k].x();
        const double after = x + (k + 1 < line.size() ? shaped.positions[k + 1].x() : width);
        if (after > box.left() && before < box.right()) {
            first = first < 0 ? k : first;
            last = k;
        }
    }
    if (first < 0)
        return;
    // Save and restore keep the clip from reaching later items; IntersectClip keeps any clip
    // already set.
    painter_.save();
    painter_.setClipRect(box, Qt::IntersectClip);
    drawCharacters(line, shaped, first, last - first + 1, QPointF(x, baseline), font);
    painter_.restore();
}

void ReportPainter::paint(const ReportLine& line)
{
    // A negative thickness becomes 0, which QPen draws as a one-pixel cosmetic line; flat caps end
    // the stroke exactly at the two points.
    usePen(QPen(Qt::black, std::max(line.thicknessMm, 0.0) * scale_, Qt::SolidLine, Qt::FlatCap));
    painter_.drawLine(QPointF(line.x1 * scale_, line.y1 * scale_),
                      QPointF(line.x2 * scale_, line.y2 * scale_));
}

void ReportPainter::paint(const ReportRect& rect)
{
    const QRectF box = deviceRect(rect.box, scale_);
    if (rect.filled)
        painter_.fillRect(box, colourOf(rect.fill));
    if (rect.border) {
        // The pen is set here directly, not through usePen; with no brush, drawRect strokes only
        // the border, centred on the box's edge.
        painter_.setPen(
            QPen(Qt::black, rect.borderMm * scale_, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter_.setBrush(Qt::NoBrush);
        painter_.drawRect(box);
    }
}

void ReportPainter::paint(const ReportMarkBox& mark)
{
    const QRectF box = deviceRect(mark.box, scale_);
    // An unmarked box is filled white, so anything under it is covered.
    painter_.fillRect(box, mark.marked ? colourOf(kMarkedFill) : QColor(Qt::white));
    usePen(QPen(Qt::black, kMarkBorderMm * scale_, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter_.setBrush(Qt::NoBrush);
    painter_.drawRect(box);
    if (!mark.marked)
        return;
    ReportFont letter;
    letter.bold = true;
    // Points from the box's height in millimetres: a 5 mm box gives 5 * 0.7 / 25.4 * 72 = 9.9
    // points.
    letter.points = mark.box.height * kMarkLetterShare / kMmPerInch * kPointsPerInch;
    useFont(prepared(letter));
    painter_.drawText(box, Qt::AlignCenter, QStringLiteral("X"));
}

void ReportPainter::paint(const ReportPicture& picture)
{
    // A null pointer or empty bytes draw nothing.
    if (!picture.png || picture.png->empty())
        return;
    auto found = pictures_.find(picture.png.get());
    if (found == pictures_.end()) {
        QImage image =
            QImage::fromData(QByteArray::fromRawData(picture.png->data(),
                                                     static_cast<qsizetype>(picture.png->size())),
                             "PNG");
        // A failed decode is kept too, as a null image, so a bad PNG is decoded only once.
        found = pictures_.emplace(picture.png.get(), std::make_pair(picture.png, image)).first;
    }
    const QImage& image = found->second.second;
    if (image.isNull())
        return;
    const QRectF box = deviceRect(picture.box, scale_);
    // Scaled to fit the box with its aspect ratio kept, enlarging small images too, then centred
    // in the box.
    QSizeF size = QSizeF(image.size()).scaled(box.size(), Qt::KeepAspectRatio);
    QRectF target(QPointF(box.left() + (box.width() - size.width()) / 2,
                          box.top() + (box.height() - size.height()) / 2),
                  size);
    painter_.drawImage(target, image);
}

}  // namespace vardel
