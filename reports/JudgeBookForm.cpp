/*
 * Lays out a judge's book form on report bands, in millimetres from each band's top-left corner.
 * The constructor picks a column set by book kind, and the height methods give band sizes.
 * drawPageHeader, drawClassHeader, drawLine and drawFooter each draw one band; drawClassHeader and
 * drawFooter hand family obedience to its own methods. Column headings and line cells both walk
 * columns_ from x 0, so their edges line up. valueOf turns ReportRow fields into cell text and
 * prints blank-line rows (armband kBlankLineArmband) with no armband or score.
 */
#include "JudgeBookForm.h"

#include "BookPictures.h"
#include "JudgeBookFill.h"
#include "JudgeBookLayout.h"
#include "ReportRows.h"
#include "TextRules.h"

namespace vardel {

namespace {

// Appended after the registry name on the last line of both footers.
constexpr const char* kRegistryAddress =
    "  PO Box 1210, Harlow Ridge, IL 61000   Phone (217) 555-0143";

// A caption with its value written on a rule.
void valueOnRule(BandCanvas& canvas, const MmBox& box, const std::string& value,
                 TextAlign align = TextAlign::left, double points = 9)
{
    // The text sits inside the box and the rule runs along its bottom edge, so the value appears
    // written on the line.
    canvas.text(box, value, arialFont(points), align);
    canvas.line(box.left, box.bottom(), box.right(), box.bottom());
}

void markBoxAfter(BandCanvas& canvas, double x, double y, const std::string& caption,
                  double captionWidth, const std::string& name, bool marked)
{
    // The caption is followed by a 0.5 mm gap, then a 4 mm box inset 0.5 mm into the 5 mm row.
    canvas.text({x, y, captionWidth, 5}, caption, arialFont(8, true));
    canvas.markBox({x + captionWidth + 0.5, y + 0.5, 4, 4}, marked, name);
}

// A group caption followed by its lettered boxes ("Agility I" A B).
double letteredBoxes(BandCanvas& canvas, double x, double y, const std::string& group,
                     double groupWidth, const std::string& letters, const ClassBoxMarks& marks)
{
    // The shown caption comes from marks and may differ from group; group still forms the box
    // names, such as "Agility I A".
    canvas.text({x, y, groupWidth, 5}, marks.caption(group), arialFont(8, true));
    x += groupWidth;
    // Each letter advances 9 mm whether drawn or hidden, so a hidden box leaves a gap instead of
    // shifting later boxes. "Agility I" at x 0 with width 15 puts A at 15 and B at 24, and returns
    // 35.
    for (char letter : letters) {
        const std::string name = group + " " + letter;
        if (!marks.isHidden(name)) {
            canvas.text({x, y, 3, 5}, std::string(1, letter), arialFont(8), TextAlign::right);
            canvas.markBox({x + 3.5, y + 0.5, 4, 4}, marks.isMarked(name), name);
        }
        x += 9;
    }
    return x + 2;
}

double plainBox(BandCanvas& canvas, double x, double y, const std::string& name, double width,
                const ClassBoxMarks& marks)
{
    markBoxAfter(canvas, x, y, name, width, name, marks.isMarked(name));
    // The next x is the caption width + 0.5 gap + 4 mm box + 2.5 mm space.
    return x + width + 7;
}

void divisionBoxes(BandCanvas& canvas, double x, double y, const ClassBoxMarks& marks)
{
    // Three boxes 23 mm apart: width 16 + 7.
    for (const char* division : {"Division 1", "Division 2", "Division 3"})
        x = plainBox(canvas, x, y, division, 16, marks);
}

const char* titleOf(BookKind kind)
{
    switch (kind) {
    case BookKind::Agility: return "Kelvaran Agility Judge's Book";
    case BookKind::Obedience: return "Kelvaran Obedience Judge's Book";
    case BookKind::Rally: return "Kelvaran Rally Obedience Judge's Book";
    case BookKind::FamObed: return "Dog Sport Trial Results Form / Judge's Book";
    }
    // Reached only for a value outside the listed cases.
    return "";
}

const char* instructionOf(BookKind kind)
{
    switch (kind) {
    case BookKind::Agility:
        return "Please use one form for each Division. Please list all dogs competing, regardless "
               "of score.";
    case BookKind::Obedience:
        return "Please use one form for each class, per trial.  List all dogs competing, "
               "regardless of score.  Submit one book for each class, regardless of entries.";
    case BookKind::Rally:
        return "Please use one form for each Class/Division.  Please list all dogs competing, "
               "regardless of score.  ";
    case BookKind::FamObed:
        return "Use one form for each Class, per Trial.  Complete and sign on day of trial.  ";
    }
    return "";
}

}  // namespace

JudgeBookForm::JudgeBookForm(BookKind kind) : kind_(kind)
{
    switch (kind) {
    case BookKind::Agility:
    case BookKind::Rally:
        // Widths total 254 mm, the same as the obedience set.
        columns_ = {{"Place", 14, Value::place},
                    {"Armband #", 18, Value::armband},
                    {"Score", 24, Value::score},
                    {"NQ", 12, Value::nq},
                    {"Running Time", 22, Value::runtime},
                    {"QRB Registration #", 30, Value::reg},
                    {"Breed", 48, Value::breed},
                    {"Dog's QRB Registered Name (Do Not Include Titles)", 86, Value::dog}};
        break;
    case BookKind::Obedience:
        columns_ = {{"Place", 14, Value::place},
                    {"Armband #", 18, Value::armband},
                    {"Score", 26, Value::score},
                    {"NQ", 12, Value::nq},
                    {"QRB Registration #", 32, Value::reg},
                    {"Breed", 56, Value::breed},
                    {"Dog's QRB Registered Name (Do Not Include Titles)", 96, Value::dog}};
        break;
    case BookKind::FamObed:
        // Widths total 266.7 mm, wider than the other three kinds.
        columns_ = {{"Place", 14, Value::place},
                    {"Armband #", 18, Value::armband},
                    {"Score", 26, Value::score},
                    {"NQ", 12, Value::nq},
                    {"QRB Registration #", 32, Value::reg},
                    {"Handler", 60, Value::handler},
                    {"Dog's QRB Registered Name (Do Not Include Titles)", 104.7, Value::dog}};
        break;
    }
}

double JudgeBookForm::pageHeaderHeight() const
{
    return kind_ == BookKind::FamObed ? 26 : 22;
}

double JudgeBookForm::classHeaderHeight() const
{
    // Other kinds draw headings at y 20 with height 7, ending at 27; family obedience draws them
    // at 29, ending at 36.
    return kind_ == BookKind::FamObed ? 36 : 27;
}

double JudgeBookForm::footerHeight() const
{
    // The key box of other footers spans 1 to 23 mm. Family obedience's address line at y 30 with
    // height 4 ends at 34.
    return kind_ == BookKind::FamObed ? 34 : 24;
}

void JudgeBookForm::drawPageHeader(BandCanvas& canvas, const PageHeaderValues& values) const
{
    // The logo is 18 mm square; title and instructions start at x 22 to clear it.
    canvas.add(ReportPicture{{0, 0, 18, 18}, bookLogo()});
    canvas.text({22, 0, 160, 7}, titleOf(kind_), arialFont(13, true));
    const double right = canvas.width();
    // The instruction box ends at right - 62, just before the page block that starts at right -
    // 58.
    canvas.add(ReportText{
        {22, 6.5, right - 84, 7}, instructionOf(kind_), arialFont(8), TextAlign::left, true});
    // The page block is placed from the canvas width, so it stays right-aligned: "Page" at right -
    // 58, page at right - 47, "of" at right - 36, and count from right - 28 to right - 18.
    canvas.text({right - 58, 0, 10, 5}, "Page ", arialFont(8), TextAlign::right);
    valueOnRule(canvas, {right - 47, 0, 10, 5}, values.page, TextAlign::centre);
    canvas.text({right - 36, 0, 7, 5}, "of ", arialFont(8), TextAlign::right);
    valueOnRule(canvas, {right - 28, 0, 10, 5}, values.pageCount, TextAlign::centre);
    double y = 13.5;
    // Family obedience adds a second logo below the page line and a notice row, which moves the
    // host club row from 13.5 to 18.5.
    if (kind_ == BookKind::FamObed) {
        canvas.add(ReportPicture{{right - 18, 6, 18, 18}, familyObedienceLogo()});
        canvas.text({22, 13.5, 172, 5},
                    "This report must be received by Kelvaran within ten business days of the "
                    "event",
                    arialFont(8, true));
        y = 18.5;
    }
    canvas.text({22, y, 17, 5}, "Host Club", arialFont(8, true));
    valueOnRule(canvas, {40, y, 110, 5}, values.clubName);
    // A small caption centred under the club name's rule.
    canvas.text({75, y + 5, 40, 3}, "(do not abbreviate)", arialFont(6), TextAlign::centre);
    canvas.text({158, y, 17, 5}, "Club ID #", arialFont(8, true));
    valueOnRule(canvas, {176, y, 40, 5}, values.clubNumber);
}

void JudgeBookForm::drawTrialBoxes(BandCanvas& canvas, double x, double y, int trial) const
{
    canvas.text({x, y, 18, 5}, "Trial    #1", arialFont(8, true));
    // Each box is marked only for its own trial, so a trial other than 1 or 2 leaves both blank.
    canvas.markBox({x + 18.5, y + 0.5, 4, 4}, trial == 1, "Trial #1");
    canvas.text({x + 24, y, 5, 5}, "#2", arialFont(8, true));
    canvas.markBox({x + 29.5, y + 0.5, 4, 4}, trial == 2, "Trial #2");
}

void JudgeBookForm::drawColumnHeadings(BandCanvas& canvas, double y) const
{
    double x = 0;
    for (const Column& column : columns_) {
        canvas.rect({x, y, column.width, 7});
        // Heading text is inset 0.5 mm on each side of its box.
        ReportText heading{{x + 0.5, y, column.width - 1, 7},
                           column.heading,
                           arialFont(7, true),
                           TextAlign::centre,
                           true};
        canvas.add(heading);
        x += column.width;
    }
}

void JudgeBookForm::drawClassBoxes(BandCanvas& canvas, double y, const ClassBoxMarks& marks) const
{
    double x = 0;
    switch (kind_) {
    case BookKind::Agility:
        x = letteredBoxes(canvas, x, y, "Agility I", 15, "AB", marks);
        x = letteredBoxes(canvas, x, y, "Agility II", 16, "AB", marks);
        // Agility III has no lettered levels, so it gets a single captioned box.
        x = plainBox(canvas, x, y, "Agility III", 18, marks);
        // The division boxes start 4 mm past the last class box.
        divisionBoxes(canvas, x + 4, y, marks);
        break;
    case BookKind::Rally:
        x = letteredBoxes(canvas, x, y, "Rally 1", 12, "AB", marks);
        x = letteredBoxes(canvas, x, y, "Rally 2", 12, "AB", marks);
        x = letteredBoxes(canvas, x, y, "Rally 3", 12, "AB", marks);
        divisionBoxes(canvas, x + 4, y, marks);
        break;
    case BookKind::Obedience:
        x = letteredBoxes(canvas, x, y, "Novice", 20, "ABC", marks);
        x = letteredBoxes(canvas, x, y, "Open", 18, "AB", marks);
        // Last group of the row, so the next x it returns is not used.
        letteredBoxes(canvas, x, y, "Utility", 12, "AB", marks);
        break;
    // Family obedience has no boxes here; drawFamilyObedienceHeader draws its own row.
    case BookKind::FamObed: break;
    }
}

void JudgeBookForm::drawClassHeader(BandCanvas& canvas, const ClassValues& values) const
{
    if (kind_ == BookKind::FamObed) {
        drawFamilyObedienceHeader(canvas, values);
        return;
    }
    canvas.text({0, 0, 10, 5}, "Date", arialFont(8, true));
    valueOnRule(canvas, {11, 0, 28, 5}, values.date);
    drawTrialBoxes(canvas, 44, 0, values.trial);
    const bool obedience = kind_ == BookKind::Obedience;
    // Only obedience labels the field "Judge's Name".
    canvas.text({84, 0, 20, 5}, obedience ? "Judge's Name" : "Judge", arialFont(8, true));
    valueOnRule(canvas, {105, 0, 76, 5}, values.judge);
    canvas.text({184, 0, 14, 5}, "Judge # ", arialFont(8, true));
    valueOnRule(canvas, {199, 0, 40, 5}, values.judgeNumber);
    drawClassBoxes(canvas, 7, values.marks);
    // The third row at 13.5 holds yards and course time for agility and start and end time lines
    // for obedience; rally leaves it empty.
    if (kind_ == BookKind::Agility) {
        canvas.text({0, 13.5, 40, 5}, values.yards, arialFont(9));
        canvas.text({44, 13.5, 30, 5}, "Class Course Time:", arialFont(8, true));
        valueOnRule(canvas, {75, 13.5, 20, 5}, values.courseTime, TextAlign::centre);
    } else if (obedience) {
        canvas.text({0, 13.5, 30, 5}, "Time Class Started", arialFont(8, true));
        // y 18.5 is the bottom of the 5 mm row starting at 13.5, matching where valueOnRule draws
        // its rules.
        canvas.line(31, 18.5, 61, 18.5);
        canvas.text({66, 13.5, 28, 5}, "Time Class Ended", arialFont(8, true));
        canvas.line(95, 18.5, 125, 18.5);
    }
    drawColumnHeadings(canvas, 20);
}

void JudgeBookForm::drawFamilyObedienceHeader(BandCanvas& canvas, const ClassValues& values) const
{
    canvas.text({0, 0, 40, 5}, "Check appropriate box:", arialFont(8, true));
    double x = 0;
    for (const char* box : {"Family Obedience", "Protection Alert", "Protection 1", "Protection 2",
                            "Protection 3", "Police dog 1", "Police dog 2"}) {
        // Seven boxes at 37 mm steps: a 28 mm caption + 4.5 mm to the box's right edge + space.
        // The last starts at x 222.
        markBoxAfter(canvas, x, 5, box, 28, box, values.marks.isMarked(box));
        x += 37;
    }
    // Nine captions on row 11 head the obedience block and the field and practical protection
    // blocks.
    const std::pair<double, const char*> blocks[] = {
        {0, "Obedience"}, {26, "Score"}, {39, "NQ"},          {52, "Protection"},  {75, "(Field)"},
        {91, "Score"},    {104, "NQ"},   {117, "Protection"}, {140, "(Practical)"}};
    for (const auto& [left, caption] : blocks)
        canvas.text({left, 11, 22, 4}, caption, arialFont(7, true));
    canvas.text({0, 16, 22, 5}, "Date of Trial", arialFont(8, true));
    valueOnRule(canvas, {23, 16, 28, 5}, values.date);
    drawTrialBoxes(canvas, 56, 16, values.trial);
    canvas.text({95, 16, 35, 5}, "Judge's Printed Name", arialFont(8, true));
    valueOnRule(canvas, {131, 16, 60, 5}, values.judge);
    canvas.text({195, 16, 14, 5}, "Judge # ", arialFont(8, true));
    valueOnRule(canvas, {210, 16, 40, 5}, values.judgeNumber);
    canvas.text({0, 22, 55, 5}, "TOTAL NUMBER OF DOGS JUDGED", arialFont(8, true));
    // Family obedience shows the dog count in this header; other kinds show it in the footer.
    valueOnRule(canvas, {56, 22, 15, 5}, values.entered, TextAlign::centre);
    canvas.text({80, 22, 30, 5}, "Time Class Started", arialFont(8, true));
    canvas.line(111, 27, 141, 27);
    canvas.text({150, 22, 28, 5}, "Time Class Ended", arialFont(8, true));
    canvas.line(179, 27, 209, 27);
    drawColumnHeadings(canvas, 29);
}

std::string JudgeBookForm::valueOf(const ReportRow& line, Value value) const
{
    switch (value) {
    case Value::place: return line.trimmed("place");
    case Value::armband: {
        const std::string armband = line.trimmed("armband");
        // Blank lines show spaces instead of the marker, leaving the armband cell empty.
        return armband == kBlankLineArmband ? "     " : armband;
    }
    case Value::score:
        // Blank lines get no score; other lines combine score and tie through bookScoreText.
        return line.trimmed("armband") == kBlankLineArmband
                   ? std::string()
                   : bookScoreText(line.text("score"), line.text("tie"));
    case Value::nq: return line.trimmed("nq");
    case Value::runtime: return line.trimmed("runtime");
    case Value::reg: return line.trimmed("reg");
    case Value::breed: return line.trimmed("breed");
    case Value::handler: return line.trimmed("handler");
    case Value::dog: return line.trimmed("dog");
    }
    return {};
}

void JudgeBookForm::drawLine(BandCanvas& canvas, const ReportRow& line) const
{
    double x = 0;
    for (const Column& column : columns_) {
        canvas.rect({x, 0, column.width, kLineHeight});
        // Place and armband are centred, and place alone is bold.
        const bool centred = column.value == Value::place || column.value == Value::armband;
        canvas.text({x + 1, 0, column.width - 2, kLineHeight}, valueOf(line, column.value),
                    arialFont(9, column.value == Value::place),
                    centred ? TextAlign::centre : TextAlign::left);
        x += column.width;
    }
}

void JudgeBookForm::drawFooter(BandCanvas& canvas, const ClassValues& values) const
{
    const double right = canvas.width();
    // Drawn before the family obedience branch, so both footers carry it, 3 mm above the band's
    // bottom.
    canvas.text({right - 60, footerHeight() - 3, 60, 3}, "Printed from Vardel", arialFont(6),
                TextAlign::right);
    if (kind_ == BookKind::FamObed) {
        drawFamilyObedienceFooter(canvas);
        return;
    }
    const bool rally = kind_ == BookKind::Rally;
    canvas.rect({0, 1, 58, 22});
    canvas.text({2, 1.5, 20, 4}, "Key", arialFont(8, true));
    // The nullptr entry marks the placements row, which is drawn below as two texts. The rally
    // texts use their own spacing.
    const char* const keys[] = {rally ? "AB -      Absent" : "AB - Absent",
                                rally ? "DQ -     Disqualified" : "DQ - Disqualified",
                                rally ? "EX -      Excused" : "EX - Excused", nullptr,
                                rally ? "ERR -      Error" : "ERR - Error"};
    // Five rows from 5.5 in 3.5 mm steps put the last at 19.5, ending at 23, the bottom of the key
    // box (1 + 22).
    double y = 5.5;
    for (const char* key : keys) {
        if (key) {
            canvas.text({2, y, 54, 3.5}, key, arialFont(7));
        } else {
            canvas.text({2, y, 14, 3.5}, rally ? "1,2,3,4  " : "1, 2, 3, 4 ", arialFont(7));
            canvas.text({16, y, 40, 3.5}, "Class Placements", arialFont(7));
        }
        y += 3.5;
    }
    canvas.text({62, 1, 55, 4}, "Reason for excusal or disqualification", arialFont(7));
    // The reason rule runs from x 117 to the band's right edge.
    canvas.line(117, 5, right, 5);
    canvas.text({62, 7, 42, 5}, "NUMBER OF DOGS ENTERED", arialFont(8, true));
    valueOnRule(canvas, {105, 7, 15, 5}, values.entered, TextAlign::centre);
    canvas.text({130, 7, 30, 5}, "Judge's Signature:  ", arialFont(8, true));
    canvas.line(160, 12, right, 12);
    canvas.text({62, 13.5, right - 62, 4},
                rally ? "Top copy to be mailed to Attn: Dog Events Dept.  Middle copy to be "
                        "retained by Judge.  Bottom copy to be retained by club."
                      : "Top copy to be mailed to QRB.  Middle copy to be retained by Judge.  "
                        "Bottom copy to be retained by club.",
                arialFont(7));
    // The rally line's registry name has a trailing period and different spacing before the
    // address.
    canvas.text({62, 17.5, 150, 4},
                std::string(rally ? "Kelvaran, Inc.   " : "Kelvaran, Inc  ") + kRegistryAddress,
                arialFont(7));
}

void JudgeBookForm::drawFamilyObedienceFooter(BandCanvas& canvas) const
{
    const double right = canvas.width();
    // The legend box spans x 0–90 and y 1–25.
    canvas.rect({0, 1, 90, 24});
    canvas.text({2, 1.5, 30, 4}, "LEGEND", arialFont(8, true));
    // Both legend columns start at 5.5: five rows on the left and three beside them at x 48.
    const char* const left[] = {"AB  =  Absent", "DQ =  Disqualified", "EX  =   Excused",
                                "1,2,3,4     Class Placements", "ERR  =   Error"};
    const char* const second[] = {"F/S  =  Female in Season", "MD  =   Move Down",
                                  "MU  =   Move-Up"};
    double y = 5.5;
    for (const char* text : left) {
        canvas.text({2, y, 45, 3.5}, text, arialFont(7));
        y += 3.5;
    }
    y = 5.5;
    for (const char* text : second) {
        canvas.text({48, y, 40, 3.5}, text, arialFont(7));
        y += 3.5;
    }
    canvas.text({94, 1, 32, 4}, "Reason for excusal", arialFont(7));
    canvas.line(126, 5, right, 5);
    canvas.text({94, 7, 40, 4}, "Reason for disqualification", arialFont(7));
    canvas.line(134, 11, right, 11);
    canvas.text({94, 13, 30, 5}, "Judge's Signature:  ", arialFont(8, true));
    canvas.line(124, 18, right, 18);
    // The two notice lines at y 26 and 30 sit below the legend box, which ends at 25.
    canvas.text({0, 26, right, 4},
                "Top copy to be mailed to Attn:  Dog Events Dept.  Middle copy to be retained by "
                "Judge.  Bottom copy to be retained by club.",
                arialFont(7));
    canvas.text({0, 30, 150, 4}, std::string("Kelvaran, Inc.   ") + kRegistryAddress, arialFont(7));
}

}  // namespace vardel
