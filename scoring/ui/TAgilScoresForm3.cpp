/*
 * Specializes the generic score window for agility. agilitySetup describes the grid, help texts
 * and menu captions. The constructor adds a level-three notice, SCT menu items and a button, and
 * opens the course times of the current show. Loading a class goes through prepareLoad, which
 * refuses until the class has a course time and otherwise stores it in courseTime_. afterLoad
 * applies that time to the loaded rows and asks for adjusted times, and postingClass hands the
 * same time to score posting; done closes the course time table after the base window closes.
 */
#include "TAgilScoresForm3.h"

#include "AgilityCourseTimes.h"
#include "Dialogs.h"
#include "ScorePosting.h"
#include "SortFields.h"
#include "TAgilitySummaryForm.h"
#include "TSCTForm3.h"
#include "Tdmod.h"
#include "TextRules.h"
#include "WaitCursor.h"

#include <QAction>
#include <QBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

namespace vardel {

namespace {

// Handed to TScoresForm by value. The column list here is the grid's column order.
ScoreWindowSetup agilitySetup()
{
    ScoreWindowSetup setup;
    setup.className = "TAgilScoresForm3";
    setup.caption = "Input/Update Agility Scores";
    setup.section = Section::Agility;
    setup.book = BookKind::Agility;
    setup.classStyle = {" - ", false};
    // Entries give field then title. With firstTypedField "runtime", Enter on Place (column 11)
    // returns to Run Time (column 8) on the next row.
    setup.columns = {{"reg", "QRB #", 0, Qt::AlignLeft, true},
                     {"breed", "Breed", 0, Qt::AlignLeft, true},
                     {"armband", "Armband"},
                     {"handicap", "Hdcp"},
                     {"giant", "Giant"},
                     {"vet", "Vet"},
                     {"sct_act", "SCT/ACT", 0, Qt::AlignRight},
                     {"tie", "Tie"},
                     {"runtime", "Run Time"},
                     {"score", "Score"},
                     {"nq", "Q/NQ"},
                     {"place", "Place"}};
    setup.firstTypedField = "runtime";
    setup.timeField = "runtime";
    // The letters match the help text: A absent, D disqualified, E excused, N no time.
    setup.timeEndsLine = "ADEN";
    setup.helpBeforeLoad = {
        "Results are entered by the Selected Class in Running Order by Armband #.",
        " ",
        "First Select the Day and then the Trial #,   Now Select the Class from the drop-down "
        "list.  Click LOAD ENTRIES",
        "Be sure and enter the Standard Course Time (SCT) so that Placings and HIT can be "
        "calculated correctly later",
        " ",
        "NOTE:  For Handicapped Handlers, you will be requested to enter their Adjusted Course "
        "Time when necessary"};
    setup.helpAfterLoad = {
        "In the RUNTIME column - (use PERIODS)                                                     "
        "        In the SCORE column -",
        "       Enter the Actual Runtime  in seconds      65.23                                    "
        "     Enter the Actual Score      195   or  195.57",
        "       or      n or N       for No Time       (becomes NT and  NQ)                        "
        "          Overtime MUST BE manually DEDUCTED",
        "       or an   a or A         for  Absent          (becomes   ABSENT)                     "
        "                 NQ scores should be zero (not blanks)",
        "       or an   e or E         for  Excused       (becomes   EXCUSE)                       "
        "    Use a  +  in TIE field for Run-off winners ",
        "       or a   d  or D       for Disqualified  (becomes   DISQUA)                          "
        "    (Up to 4 plus signs may be used)"};
    setup.noticeCaption = "New Agility Rules for Jan 2010 ";
    setup.noticeText =
        "Based on the Jan 1, 2010 Rules -;;1. Giant and Veteran SCT will be adjusted "
        "automatically during Results Input using an additiional 5 seconds when necessary. ;2. "
        "Division 1 SCT will be adjusted automatically during Results Input using an additiional "
        "5 seconds when necessary. ;3. Handicap Time must still be entered Manually when "
        "needed.;4. To indicate a Judge's Dog  (which shouldn't get a Placement) Put a  J  in "
        "the Place Field while inputting the scores";
    setup.armbandOrderCaption = "Armband # Order by Class";
    setup.placingsTag = "AGSCORE";
    setup.registrationOrderCaption = "QRB # Order by Class";
    setup.hitCaption = "H.I.T. Determination";
    setup.ribbonCaption = "Print Labels for Qualifying Ribbons";
    setup.captions = {"In Judge's Book", "Judge's = J in Place Field"};
    return setup;
}

}  // namespace

TAgilScoresForm3::TAgilScoresForm3(Tdmod& dmod, QWidget* parent)
    : TScoresForm(dmod, agilitySetup(), parent)
{
    // Hidden until showClassCaptions sees a level-three class, and inserted above the fixed
    // captions.
    levelThree_ = new QLabel(QStringLiteral("AG3 scores must be 196 or higher to Q"), this);
    levelThree_->setObjectName(QStringLiteral("LevelThreeLabel"));
    levelThree_->hide();
    captionsLayout()->insertWidget(0, levelThree_);
    addCourseTimeControls();
    // Opened here for the current show and closed again in done.
    dmod.openCourseTimes(dmod.currentShowNumber);
}

void TAgilScoresForm3::addCourseTimeControls()
{
    // The menus come from the base window. QList::value returns nullptr past the end, and
    // insertAction with a null action appends, so an empty menu still gets the item.
    QMenu& view = *viewMenu();
    QMenu& report = *reportMenu();
    QMenu& tasks = *tasksMenu();
    auto* sct = new QAction(QStringLiteral("SCT Info"), this);
    sct->setObjectName(QStringLiteral("SCTInfo"));
    view.insertAction(view.actions().value(0), sct);
    connect(sct, &QAction::triggered, this, &TAgilScoresForm3::SCTInfoClick);
    auto* summary = new QAction(QStringLiteral("View Judge's Summary Sheet"), this);
    summary->setObjectName(QStringLiteral("JudgesSummary"));
    report.insertAction(report.actions().value(1), summary);
    connect(summary, &QAction::triggered, this, &TAgilScoresForm3::JudgesSummaryClick);
    QAction* verify = tasks.addAction(QStringLiteral("Verify SCT For All Inputted Scores"));
    verify->setObjectName(QStringLiteral("VerifySCT"));
    connect(verify, &QAction::triggered, this, &TAgilScoresForm3::VerifyClick);
    auto* button = new QPushButton(QStringLiteral("SCT Info"), this);
    button->setObjectName(QStringLiteral("SCTButton"));
    connect(button, &QPushButton::clicked, this, &TAgilScoresForm3::SCTInfoClick);
    addButton(button);
}

void TAgilScoresForm3::JudgesSummaryClick()
{
    settleLine();
    // Without a loaded class the summary is not opened.
    if (!requireLoadedClass())
        return;
    // The summary reads every class's results: the class filter is lifted while it is open.
    TAgilitySummaryForm summary(dmod(), this);
    runChild(summary, false);
}

bool TAgilScoresForm3::prepareLoad(const ClassKey& key)
{
    // With no course time for the class, the user is sent to the course time window and the load
    // is refused. The table is reopened after that window, and the user must load again.
    std::optional<double> courseTime = classCourseTime(dmod(), key.text());
    if (!courseTime) {
        dialogs().messageDialog("", 'I', kNeedCourseTimesMessage, "");
        TSCTForm3 window(dmod(), this);
        runModal(window);
        dmod().openCourseTimes(dmod().currentShowNumber);
        return false;
    }
    // Read later by afterLoad and postingClass for the loaded class.
    courseTime_ = *courseTime;
    return true;
}

void TAgilScoresForm3::afterLoad(const ClassKey& key)
{
    // applyCourseTimes writes the time into the class's rows and returns the record numbers to ask
    // about. Each is asked in turn, then the table returns to its first row.
    for (uint32_t recNo : applyCourseTimes(dmod().Results, key.dbKey, courseTime_))
        askAdjustedTime(recNo);
    dmod().Results.First();
}

// Blank keeps the course time just given; anything but a number is asked again.
void TAgilScoresForm3::askAdjustedTime(uint32_t recNo)
{
    TTzDbf& results = dmod().Results;
    // Input is trimmed, so "  58.40 " passes isTypedNumber and is stored through scoreNumber,
    // while "abc" shows the error and loops.
    while (true) {
        const std::string typed = trimmed(
            dialogs().inputBox("Handicapped Handler", adjustedTimePrompt(results, recNo), ""));
        if (typed.empty())
            return;
        if (isTypedNumber(typed)) {
            setAdjustedCourseTime(results, recNo, scoreNumber(typed));
            return;
        }
        dialogs().messageDialog("", '!',
                                "Input error - Adjusted Course Time must be a number of seconds "
                                "- Try again",
                                "");
    }
}

PostingClass TAgilScoresForm3::postingClass(const ClassKey& key) const
{
    // Agility posting carries courseTime_ from the last successful prepareLoad.
    return {Section::Agility, key.dbKey, courseTime_};
}

void TAgilScoresForm3::showClassCaptions(const ClassKey* key)
{
    // A null key, as with no class loaded, hides the notice.
    levelThree_->setVisible(key && agilityLevelThree(key->dbKey));
}

void TAgilScoresForm3::SCTInfoClick()
{
    settleLine();
    // The course time window runs on the same data module, and the table is reopened afterwards.
    TSCTForm3 window(dmod(), this);
    runChild(window);
    dmod().openCourseTimes(dmod().currentShowNumber);
}

void TAgilScoresForm3::VerifyClick()
{
    settleLine();
    // The wait cursor is scoped to the check alone, so it is restored before any dialog waits for
    // a click.
    runChild([&] {
        VerifyOutcome outcome;
        {
            WaitCursor hourglass;
            outcome = verifyCourseTimes(dmod());
        }
        // Each handicap notice gets its own box, then a closing message: "All Done!" unless the
        // check returned an abort message.
        for (const std::string& notice : outcome.handicapNotices)
            dialogs().informationBox("", notice);
        dialogs().messageDialog(
            "", 'I', outcome.abortMessage.empty() ? "All Done!" : outcome.abortMessage, "");
    });
}

void TAgilScoresForm3::done(int result)
{
    // The course time table is closed only after the base class has finished closing the window.
    TScoresForm::done(result);
    dmod().SCT.Close();
}

}  // namespace vardel
