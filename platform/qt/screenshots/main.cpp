// Pictures the report preview for a look by eye: a landscape sample page with every kind of item,
// shown in the preview window (saved as PNG) and written as a PDF beside it.
//
//   report_preview_sample OUTPUT_FOLDER
#include "ReportOutput.h"
#include "TReportPreview.h"
#include "WindowChecks.h"

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>

#include <cstdio>
#include <filesystem>
#include <string>

using namespace vardel;

namespace {

// A text item in a box of left, top, width and height in the report's units; by default 10 points,
// not bold and left aligned.
ReportText text(double left, double top, double width, double height, std::string content,
                double points = 10, bool bold = false, TextAlign align = TextAlign::left)
{
    ReportText item;
    item.box = {left, top, width, height};
    item.text = std::move(content);
    item.font.points = points;
    item.font.bold = bold;
    item.align = align;
    return item;
}

std::shared_ptr<const std::string> logo()
{
    // Drawn and encoded as PNG in memory; called once per page, so each page's picture holds its
    // own bytes.
    QImage image(120, 60, QImage::Format_RGB32);
    image.fill(QColor(30, 90, 160));
    QPainter painter(&image);
    painter.fillRect(10, 10, 40, 40, Qt::white);
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    // Copies the encoded bytes into a std::string, the form the picture item takes.
    return std::make_shared<const std::string>(bytes.constData(), bytes.size());
}

ReportDocument sample()
{
    ReportDocument document;
    document.name = "Judge's Book";
    document.orientation = PageOrientation::landscape;
    // Three pages alike except for the armband numbers, 100 * n + r: 100 to 117, 200 to 217 and
    // 300 to 317.
    for (int n = 1; n <= 3; ++n) {
        ReportPage page;
        page.items.push_back(ReportPicture{{10, 8, 30, 15}, logo()});
        page.items.push_back(text(45, 8, 190, 10, "Valley Dog Club - Agility Judge's Book", 16,
                                  true, TextAlign::centre));
        // Given its own font family, as the breed column is, so the sample shows more than one
        // family.
        ReportText times = text(45, 18, 190, 6, "Judge: Ann Smith   #12345", 11);
        times.font.family = "Times New Roman";
        page.items.push_back(times);
        // One checked and one unchecked mark box, each with a text label just to its right.
        page.items.push_back(ReportMarkBox{{240, 10, 5, 5}, true, "Trial # 1"});
        page.items.push_back(text(246, 10, 20, 5, "Trial # 1", 8));
        page.items.push_back(ReportMarkBox{{240, 17, 5, 5}, false, "Trial # 2"});
        page.items.push_back(text(246, 17, 20, 5, "Trial # 2", 8));
        page.items.push_back(ReportRect{{10, 28, 259, 8}, true, 0.3, true, 0xE0E0E0});
        const char* heads[] = {"Armband", "Dog's Name", "Breed", "Time", "Score", "Place"};
        const double lefts[] = {12, 35, 95, 170, 200, 230};
        // heads and lefts are paired by index: six column heads, though each row fills only the
        // first three columns.
        for (int c = 0; c < 6; ++c)
            page.items.push_back(text(lefts[c], 28, 30, 8, heads[c], 10, true));
        for (int r = 0; r < 18; ++r) {
            // Rows are 8 apart from 38, so row 17 starts at 174 and its rule lies at 182.
            const double top = 38 + r * 8;
            page.items.push_back(
                text(12, top, 20, 8, std::to_string(100 * n + r), 10, false, TextAlign::right));
            page.items.push_back(text(35, top, 58, 8,
                                      r == 4 ? "Champion Sir Barkington of the Very Long Name "
                                               "Kennels"
                                             : "Dash " + std::to_string(r)));
            ReportText breed = text(95, top, 70, 8, "Shetland Sheepdog");
            breed.font.family = "Courier New";
            page.items.push_back(breed);
            // A rule across the row's full width at its bottom edge.
            page.items.push_back(ReportLine{10, top + 8, 269, top + 8, 0.2});
        }
        page.items.push_back(
            text(200, 200, 69, 5, "Printed from Vardel", 6, false, TextAlign::right));
        document.pages.push_back(std::move(page));
    }
    return document;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    const std::filesystem::path output = argv[1];
    QTemporaryDir screen;
    // Set up before QApplication is constructed, so the application starts on this 1280x1024
    // offscreen screen rather than on a real display.
    vardel::testing::useOffscreenScreen(screen, 1280, 1024);
    QApplication app(argc, argv);
    const ReportDocument document = sample();
    QPrinter printer(QPrinter::HighResolution);
    TReportPreview preview(document, printer);
    preview.show();
    // One pass of the event loop so the shown preview is laid out and painted before it is
    // grabbed.
    QApplication::processEvents();
    preview.grab().save(QString::fromStdString((output / "report-preview.png").string()));
    // The PDF is made from the document itself, not from the preview window.
    const OutputOutcome saved = saveReportPdf(document, output / "report-sample.pdf");
    if (!saved.ok)
        std::fprintf(stderr, "%s\n", saved.message.c_str());
    // 0 when the PDF was saved, 1 when it was not; a missing argument returned 2 above.
    return saved.ok ? 0 : 1;
}
