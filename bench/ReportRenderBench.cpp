// Times a large report written to PDF: 1,000 pages of 300 texts and 60 lines each, the size of a
// full catalog. The baseline, in the same run, draws the same texts and lines straight onto a
// PDF writer with Qt alone (no boxes, no fonts mapped, no cut check), so the ratio is what the
// report painter adds to Qt's own cost.
#include "ReportOutput.h"

#include <QApplication>
#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <string>

namespace {

using namespace vardel;
using Clock = std::chrono::steady_clock;

constexpr int kPages = 1000;
constexpr int kRows = 60;
constexpr int kColumns = 5;

// Wall time, and the processor time of this process in `cpuMs`: on a shared machine the latter
// says what the work costs when it has a core to itself.
template <typename Action>
double msOf(Action&& action, double& cpuMs)
{
    const std::clock_t cpuStart = std::clock();
    auto start = Clock::now();
    action();
    cpuMs = 1000.0 * static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// A listing page: 60 ruled rows of five columns (armband, name, breed, owner, class).
ReportDocument largeDocument()
{
    static const char* const kWords[] = {"Border Collie", "Shetland Sheepdog",
                                         "Dash",          "Jane Smith-Carter",
                                         "Novice A",      "Excellent B Standard"};
    ReportDocument document;
    document.pages.reserve(kPages);
    for (int p = 0; p < kPages; ++p) {
        ReportPage page;
        page.items.reserve(kRows * (kColumns + 1));
        for (int r = 0; r < kRows; ++r) {
            const double top = 12 + r * 4.2;
            for (int c = 0; c < kColumns; ++c) {
                ReportText text;
                text.box = {10 + c * 39.0, top, 38, 4};
                text.font.points = 8;
                text.font.bold = c == 0;
                text.align = c == 0 ? TextAlign::right : TextAlign::left;
                text.text = c == 0 ? std::to_string(100 + p * kRows + r)
                                   : std::string(kWords[(p + r * 3 + c) % 6]);
                page.items.emplace_back(std::move(text));
            }
            page.items.emplace_back(ReportLine{10, top + 4.1, 205, top + 4.1, 0.1});
        }
        document.pages.push_back(std::move(page));
    }
    return document;
}

qsizetype qtAlone(const ReportDocument& document)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::Letter));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter painter(&writer);
        const double scale = writer.logicalDpiX() / 25.4;
        painter.setFont(QFont(QStringLiteral("Liberation Sans"), 8));
        for (std::size_t p = 0; p < document.pages.size(); ++p) {
            if (p > 0)
                writer.newPage();
            for (const ReportItem& item : document.pages[p].items) {
                if (const auto* text = std::get_if<ReportText>(&item))
                    painter.drawText(QPointF(text->box.left * scale, text->box.bottom() * scale),
                                     QString::fromLatin1(text->text));
                else if (const auto* line = std::get_if<ReportLine>(&item))
                    painter.drawLine(QPointF(line->x1 * scale, line->y1 * scale),
                                     QPointF(line->x2 * scale, line->y2 * scale));
            }
        }
    }
    return buffer.size();
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const std::string folder = argc > 1 ? argv[1] : ".";

    const ReportDocument document = largeDocument();
    qsizetype baselineBytes = 0;
    double baselineCpu = 0;
    const double baseline = msOf([&] { baselineBytes = qtAlone(document); }, baselineCpu);
    qsizetype reportBytes = 0;
    double inMemoryCpu = 0;
    const double inMemory = msOf([&] { reportBytes = reportPdf(document).size(); }, inMemoryCpu);
    const std::string path = folder + "/vardel_report_render_bench.pdf";
    bool saved = false;
    double toDiskCpu = 0;
    const double toDisk = msOf([&] { saved = saveReportPdf(document, path).ok; }, toDiskCpu);
    std::remove(path.c_str());

    std::printf("%d pages, %d texts and %d lines a page (wall, then processor time)\n", kPages,
                kRows * kColumns, kRows);
    std::printf("Qt alone (baseline):       %6.0f ms %6.0f ms cpu  %5.3f ms/page  %8lld bytes\n",
                baseline, baselineCpu, baselineCpu / kPages, static_cast<long long>(baselineBytes));
    std::printf("report painter, in memory: %6.0f ms %6.0f ms cpu  %5.3f ms/page  %8lld bytes\n",
                inMemory, inMemoryCpu, inMemoryCpu / kPages, static_cast<long long>(reportBytes));
    std::printf("report painter, to disk:   %6.0f ms %6.0f ms cpu  %5.3f ms/page  %s\n", toDisk,
                toDiskCpu, toDiskCpu / kPages, saved ? "saved" : "FAILED");
    std::printf("ratio report / baseline (cpu): %5.2f x\n", inMemoryCpu / baselineCpu);
    return saved ? 0 : 1;
}
