#pragma once

#include "BandCanvas.h"
#include "JudgeBookKind.h"
#include "JudgeBookMarks.h"

#include <string>
#include <vector>

namespace vardel {

class ReportRow;

// What one class page of a judge's book shows besides its lines, set once per class.
struct ClassValues {
    std::string date;
    int trial = 0;  // 0: no trial box marked
    std::string judge;
    std::string judgeNumber;
    std::string courseTime;
    std::string yards;
    std::string entered;
    ClassBoxMarks marks;
};

// The page numbers and club of a page header; blank texts print as blanks.
struct PageHeaderValues {
    std::string page;
    std::string pageCount;
    std::string clubName;
    std::string clubNumber;
};

// The printed form of one book: its band heights and what each band draws, in millimetres from
// the band's top-left corner.
class JudgeBookForm {
public:
    explicit JudgeBookForm(BookKind kind);

    double pageHeaderHeight() const;
    double classHeaderHeight() const;
    double footerHeight() const;
    static constexpr double kLineHeight = 6.1;

    void drawPageHeader(BandCanvas& canvas, const PageHeaderValues& values) const;
    void drawClassHeader(BandCanvas& canvas, const ClassValues& values) const;
    void drawLine(BandCanvas& canvas, const ReportRow& line) const;
    void drawFooter(BandCanvas& canvas, const ClassValues& values) const;

private:
    enum class Value { place, armband, score, nq, runtime, reg, breed, handler, dog };
    struct Column {
        const char* heading;
        double width;
        Value value;
    };

    std::string valueOf(const ReportRow& line, Value value) const;
    void drawTrialBoxes(BandCanvas& canvas, double x, double y, int trial) const;
    void drawColumnHeadings(BandCanvas& canvas, double y) const;
    void drawClassBoxes(BandCanvas& canvas, double y, const ClassBoxMarks& marks) const;
    void drawFamilyObedienceHeader(BandCanvas& canvas, const ClassValues& values) const;
    void drawFamilyObedienceFooter(BandCanvas& canvas) const;

    BookKind kind_;
    std::vector<Column> columns_;
};

}  // namespace vardel
