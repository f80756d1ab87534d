/*
 * Counts the entries of each breed from entry rows read in breed order and prints lines of text as
 * a page document. breedsEnteredLines counts runs of rows with the same breed, skipping and
 * counting deleted rows apart; listBreedsEntered feeds it the entry table in order BREEDNAME.
 * plainLinesDocument splits each line at its tabs and draws each part at the x position that the
 * tab stops give.
 */
#include "BreedsEntered.h"

#include "LineReport.h"
#include "Tdmod.h"
#include "TextRules.h"
#include "TextWidths.h"

#include <algorithm>
#include <cmath>

namespace vardel {

namespace {

// Breed names are padded to 30 characters before the tab.
constexpr std::size_t kBreedWidth = 30;
// The default tab stops fall every half inch.
constexpr double kTabStopMm = 12.7;

// The breed a listing counts the entry under: the text before any "(", without trailing blanks.
std::string breedOf(const ReportRow& row)
{
    std::string breed = drawableText(row.text("breed"));
    // Without a "(" the find gives npos and the whole text is kept. "Poodle (Standard)" becomes
    // "Poodle " here and "Poodle" once the trailing blank is erased.
    breed = breed.substr(0, breed.find('('));
    breed.erase(breed.find_last_not_of(' ') + 1);
    return breed;
}

}  // namespace

std::vector<std::string> breedsEnteredLines(const std::vector<ReportRow>& entries)
{
    std::vector<std::string> lines = {paddedTo("Breed   ", kBreedWidth) + "\tNumber of Entries"};
    int total = 0;
    int deleted = 0;
    std::string breed;
    int count = 0;
    // Writes the current run only when it has rows, so nothing is written before the first breed.
    auto flush = [&] {
        if (count > 0)
            lines.push_back(paddedTo(breed, kBreedWidth) + "\t" +
                            rightAlignedTo(std::to_string(count), 3));
    };
    for (const ReportRow& row : entries) {
        if (row.deleted()) {
            ++deleted;
            continue;
        }
        const std::string next = breedOf(row);
        // A run ends when the breed changes, so rows out of breed order would list one breed on
        // several lines.
        if (count == 0 || next != breed) {
            flush();
            breed = next;
            count = 0;
        }
        ++count;
        ++total;
    }
    // The last run is still open after the loop.
    flush();
    lines.push_back("");
    lines.push_back("Total Entries = " + rightAlignedTo(std::to_string(total), 3));
    lines.push_back("");
    if (deleted > 0)
        lines.push_back("with " + std::to_string(deleted) + " deleted entries");
    return lines;
}

std::vector<std::string> listBreedsEntered(Tdmod& dmod)
{
    TTzDbf& entries = dmod.TzDbf1;
    // The counting needs each breed's entries next to each other, which this order gives.
    entries.SetOrderToTag("BREEDNAME");
    const std::vector<std::string> lines = breedsEnteredLines(readReportRows(entries));
    entries.First();
    return lines;
}

ReportDocument plainLinesDocument(const std::string& title, const std::vector<std::string>& lines,
                                  const std::vector<double>& tabStopsMm)
{
    LinePageSetup setup;
    setup.font = arialFont(10);
    setup.reservedLines = 5;
    setup.headings = {
        {title, arialFont(10), TextAlign::left}, {"", arialFont(10)}, {"", arialFont(10)}};
    LineReport report(setup);
    for (const std::string& line : lines) {
        double x = 0;
        std::size_t start = 0;
        while (true) {
            const std::size_t tab = line.find('\t', start);
            const std::string part =
                line.substr(start, tab == std::string::npos ? tab : tab - start);
            std::string drawn = drawableText(part);
            // Trailing blanks are dropped so padding never widens the text that decides the next
            // tab position; an empty part draws nothing but still moves to the stop.
            drawn.erase(drawn.find_last_not_of(' ') + 1);
            if (!drawn.empty())
                report.addText(x, drawn, setup.font);
            if (tab == std::string::npos)
                break;
            const double end = x + textWidthMm(drawn, setup.font);
            const auto stop = std::find_if(tabStopsMm.begin(), tabStopsMm.end(),
                                           [end](double mm) { return mm > end; });
            // A stop must lie strictly past the text's end. With no stops given, text ending at 20
            // mm moves to floor(20 / 12.7) + 1 = 2 half inches, 25.4 mm; with stops {70}, text
            // ending at 50 mm moves to 70.
            x = stop != tabStopsMm.end() ? *stop : (std::floor(end / kTabStopMm) + 1) * kTabStopMm;
            start = tab + 1;
        }
        // Every line, even an empty one, takes one line of the page.
        report.advance();
    }
    return report.finish();
}

}  // namespace vardel
