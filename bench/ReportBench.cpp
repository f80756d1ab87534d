// Speed of the banded report engine on the document of every judge's book of a 1,000-entry show:
// 1,000 classes of 20 lines (two pages each), 15 items a line, with the page and class headers
// and footer of a book. The rows are read by field name as a work table's rows are. Against a
// baseline in the same run: the same items pushed straight onto the same pages, which is what
// building the document costs without any engine. Run the release build:
// build/release/bench/report_bench

#include "BandedReport.h"
#include "ReportRows.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace vardel;
using Clock = std::chrono::steady_clock;

constexpr int kClasses = 1000;
constexpr int kLinesPerClass = 20;
constexpr int kItemsPerLine = 15;
// Line height in millimetres, as are the margins and band heights.
constexpr double kLine = 6.1;

// One list of names serves every row, so rows carry only their values.
const std::vector<std::string> kFields = {"day",   "trial", "db_key", "reg", "armband", "dog",
                                          "breed", "place", "score",  "tie", "nq",      "runtime"};

std::vector<ReportRow> bookRows()
{
    auto names = std::make_shared<const std::vector<std::string>>(kFields);
    std::vector<ReportRow> rows;
    rows.reserve(kClasses * kLinesPerClass);
    for (int c = 0; c < kClasses; ++c)
        for (int l = 0; l < kLinesPerClass; ++l) {
            // Each row gets a distinct number. substr(1) drops its first digit for the armband, so
            // "10023" becomes "0023".
            const std::string n = std::to_string(10000 + c * kLinesPerClass + l);
            // Values carry trailing spaces like fixed-width table fields, so trimmed() has work to
            // do.
            rows.emplace_back(
                names, std::vector<std::string>{"1", "1", "K" + std::to_string(1000 + c), "R" + n,
                                                n.substr(1), "DOG NAME " + n + "        ",
                                                "Border Collie       ", "1", "195.5 ", "T1  ", "Q ",
                                                "34.25 "});
        }
    return rows;
}

// The items of one book line: the ruled grid and its texts.
void drawLine(const ReportRow& row, BandCanvas& canvas)
{
    const ReportFont font{"Arial", 9};
    canvas.line(0, kLine, canvas.width(), kLine);
    canvas.line(0, 0, 0, kLine);
    canvas.line(canvas.width(), 0, canvas.width(), kLine);
    double x = 0;
    for (const char* field :
         {"place", "armband", "score", "nq", "runtime", "reg", "breed", "dog"}) {
        canvas.text({x, 0, 25, kLine}, row.trimmed(field), font, TextAlign::centre);
        x += 30;
    }
    // kItemsPerLine - 11 = 4 dividers, at x = 25, 50, 75, 100. With the 3 rule lines and 8 texts,
    // a line holds 15 items.
    for (int i = 0; i < kItemsPerLine - 11; ++i)
        canvas.line(25.0 * (i + 1), 0, 25.0 * (i + 1), kLine);
}

BandedReport<ReportRow> bookReport()
{
    BandedReport<ReportRow> report;
    report.orientation = PageOrientation::landscape;
    report.margins = {12.7, 12.7, 12.7, 12.7};
    // Classes have 20 lines but a page takes 19, so every class runs onto a second page, as the
    // baseline draws it.
    report.linesPerPage = 19;
    report.repeatGroupHeader = true;
    // Trimmed keys run "K1000" to "K1999", so each class forms one group.
    report.groupKey = [](const ReportRow& row) { return row.trimmed("db_key"); };
    std::string judge;
    // judge is copied into the lambda; mutable lets the lambda change its own copy.
    report.beforeGroup = [judge](const ReportRow& first, const BandContext&) mutable {
        judge = "Judge of " + first.trimmed("db_key");
    };
    report.pageHeader = {
        20, [](const ReportRow&, const BandContext& c, BandCanvas& canvas) {
            canvas.text({0, 0, 120, 6}, "Kelvaran Agility Judge's Book", {"Arial", 13, true});
            canvas.text({200, 0, 50, 5},
                        "Page " + std::to_string(c.page) + "of " + std::to_string(c.pageCount));
            canvas.text({0, 8, 60, 5}, "Host Club");
            canvas.line(20, 13, 120, 13);
        }};
    report.groupHeader = {
        30, [](const ReportRow& row, const BandContext&, BandCanvas& canvas) {
            canvas.text({0, 0, 60, 5}, "Date");
            canvas.text({0, 6, 60, 5}, row.trimmed("day"));
            for (int i = 0; i < 10; ++i)
                canvas.markBox({70.0 + i * 12, 0, 4, 4}, i == 2, "box " + std::to_string(i));
            for (int i = 0; i < 8; ++i)
                canvas.text({i * 30.0, 24, 28, 5}, "Heading");
        }};
    report.detail = {kLine, [](const ReportRow& row, const BandContext&, BandCanvas& canvas) {
                         drawLine(row, canvas);
                     }};
    // c.groupKey prints the current group's key in the footer.
    report.pageFooter = {30, [](const ReportRow&, const BandContext& c, BandCanvas& canvas) {
                             canvas.rect({0, 0, 60, 25});
                             canvas.text({70, 0, 80, 5}, "NUMBER OF DOGS ENTERED");
                             canvas.text({150, 0, 20, 5}, c.groupKey);
                             canvas.text({200, 24, 50, 4}, "Printed from Vardel", {"Arial", 6});
                         }};
    return report;
}

// The same lines drawn onto two pages a class with no engine: the cost of the items alone.
ReportDocument baseline(const std::vector<ReportRow>& rows)
{
    ReportDocument document;
    document.orientation = PageOrientation::landscape;
    // The page width less two 12.7 mm margins.
    const double width = document.pageWidthMm() - 25.4;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::size_t line = i % kLinesPerClass;
        if (line == 0 || line == 19)
            document.pages.emplace_back();
        BandCanvas canvas(document.pages.back(), 12.7, 62.7 + (line % 19) * kLine, width, kLine);
        drawLine(rows[i], canvas);
    }
    return document;
}

template <typename Action>
double secondsOf(Action&& action)
{
    const auto start = Clock::now();
    action();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

}  // namespace

int main()
{
    const std::vector<ReportRow> rows = bookRows();
    const BandedReport<ReportRow> report = bookReport();
    std::size_t items = 0;
    std::size_t pages = 0;
    // Starting high lets the first run's time win the first min, giving the best of three.
    double engine = 1e9;
    double direct = 1e9;
    for (int run = 0; run < 3; ++run) {
        engine = std::min(engine, secondsOf([&] {
                              const ReportDocument document = report.layout(rows);
                              pages = document.pages.size();
                              items = 0;
                              for (const ReportPage& page : document.pages)
                                  items += page.items.size();
                          }));
        // The document is built in full, then its size is discarded; only the time is kept.
        direct = std::min(direct, secondsOf([&] { (void)baseline(rows).pages.size(); }));
    }
    std::printf("classes %d x %d lines, %zu pages, %zu items\n", kClasses, kLinesPerClass, pages,
                items);
    std::printf("banded layout, all books (best of 3):   %.4f s\n", engine);
    std::printf("baseline, line items pushed directly:   %.4f s\n", direct);
    std::printf("engine / baseline:                      %.2f\n", engine / direct);
    // Exits with 1 when the best engine time reaches 0.5 s, so a script can treat that as failure.
    return engine < 0.5 ? 0 : 1;
}
