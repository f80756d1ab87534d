/*
 * Three check-in report windows over TReportForm: by day, and multi-day by class or by owner. Each
 * puts a fixed sample of its printed format under the choices, and each buildReport hands the work
 * to the matching print function. The by-day window adds two trial boxes that follow the chosen
 * day and are read when the report is built.
 */
#include "TCheckInForms.h"

#include "AnsiText.h"
#include "CheckInLayout.h"
#include "DbfDate.h"
#include "ShowOfferings.h"
#include "Tdmod.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace vardel {

namespace {

// A read-only picture of the printed list under its group's title.
QPlainTextEdit* addSample(QWidget* parent, QVBoxLayout* layout, const std::string& title,
                          const char* text)
{
    auto* group = new QGroupBox(toQString(title), parent);
    group->setObjectName(QStringLiteral("SampleGroup"));
    auto* column = new QVBoxLayout(group);
    auto* sample = new QPlainTextEdit(QString::fromLatin1(text), group);
    sample->setObjectName(QStringLiteral("Sample"));
    // The title is trimmed for the accessible name, since the titles carry trailing spaces for the
    // group box.
    sample->setAccessibleName(toQString(title).trimmed());
    sample->setReadOnly(true);
    // No wrapping and a fixed pitch keep the sample's columns lined up as in the text.
    sample->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont fixed(QStringLiteral("Liberation Mono"));
    fixed.setStyleHint(QFont::Monospace);
    fixed.setPointSize(8);
    sample->setFont(fixed);
    column->addWidget(sample);
    layout->addWidget(group, 1);
    return sample;
}

// Sample rows for the by-owner format; they are only shown, never read.
const char* const kByOwnerSample =
    "Owner Name      QRB #     Dog's Full Name    Height  Armband #  Class Name & Div  Trial #\n"
    "Adams, Ann      A123456   CH Ace             18.5    101        Agility I-A Div 1 T1   T2\n"
    "Adams, Ann      A123456   CH Ace             18.5    101        Utility A         T1\n"
    "Adams, Ann      A234567   Bramble            21      102        Novice B               T2\n"
    "\n"
    "Baker, Bob      B345678   Comet              16      103        Rally 1-A         T1\n";

const char* const kByClassSample =
    "Agility I-A Div 1 Class\n"
    "Owner's Name   QRB #     Dog's Name   Height  Armband #  Day1  Day2\n"
    "                                                         T1 T2  T1 T2\n"
    "Adams, Ann     A123456   CH Ace       18.5    101        x x   - x\n"
    "Baker, Bob     B345678   Comet        16      103        x -   x x\n"
    "\n"
    "Utility A  Class\n"
    "Adams, Ann     A123456   CH Ace       18.5    101        - x   - -\n";

const char* const kByOwnerMultiDaySample =
    "Owner's Name   QRB #     Dog's Name   Height  Armband #  Class Name & Div   Day1    Day2\n"
    "                                                                            T1 T2   T1 T2\n"
    "Adams, Ann     A123456   CH Ace       18.5    101        Agility I-A Div 1  x x     - x\n"
    "Adams, Ann     A123456   CH Ace       18.5    101        Utility A          - x     - -\n"
    "\n"
    "Baker, Bob     B345678   Comet        16      103        Agility I-A Div 1  x -     x x\n";

ReportSetup byDaySetup()
{
    ReportSetup setup;
    setup.className = "TCheckInByDayForm";
    setup.caption = "Check-In List by Day";
    setup.labels = {"Select the Day"};
    setup.choice = ReportChoice::day;
    return setup;
}

ReportSetup multiDaySetup(MultiDayList list)
{
    ReportSetup setup;
    const bool byClass = list == MultiDayList::byClass;
    setup.className = byClass ? "TMultiDayCheckInClassForm" : "TMultiDayCheckInOwnerForm";
    setup.caption =
        byClass ? "Multi-Day Check-In List by Class" : "Multi-Day Check-In List by Owner";
    // The multi-day lists take no choice, and their buildReport ignores the selection.
    setup.choice = ReportChoice::none;
    return setup;
}

}  // namespace

TCheckInByDayForm::TCheckInByDayForm(Tdmod& dmod, QWidget* parent)
    : TReportForm(dmod, byDaySetup(), parent)
{
    dmod.openWorkTables();
    auto* trials = new QGroupBox(QStringLiteral("Select the Trial # "), this);
    trials->setObjectName(QStringLiteral("TrialGroup"));
    auto* row = new QHBoxLayout(trials);
    trial1_ = new QCheckBox(QStringLiteral("Trial #1"), trials);
    trial1_->setObjectName(QStringLiteral("Trial1Box"));
    trial2_ = new QCheckBox(QStringLiteral("Trial #2"), trials);
    trial2_->setObjectName(QStringLiteral("Trial2Box"));
    row->addWidget(trial1_);
    row->addWidget(trial2_);
    row->addStretch(1);
    choiceLayout()->addWidget(trials);
    sample_ = addSample(this, choiceLayout(), "By Owner's Name Format  ", kByOwnerSample);
    resize(860, 420);
    // Called once so the trial boxes match the day chosen at the start; a day of 0 leaves both
    // boxes off.
    dayChosen(day());
}

TCheckInByDayForm::~TCheckInByDayForm() = default;

void TCheckInByDayForm::dayChosen(int dayNumber)
{
    // Both boxes start unchecked and disabled; only the trials the day offers come back on,
    // checked.
    for (QCheckBox* box : {trial1_, trial2_}) {
        box->setChecked(false);
        box->setEnabled(false);
    }
    if (dayNumber == 0)
        return;
    for (int trial : offeringTrials(dmod(), checkInOffers(), dayNumber)) {
        // Any trial number other than 1 maps to the second box.
        QCheckBox* box = trial == 1 ? trial1_ : trial2_;
        box->setEnabled(true);
        box->setChecked(true);
    }
}

ReportDocument TCheckInByDayForm::buildReport(const ReportSelection& selection, Notes& notes)
{
    // The title's day reads as the day's tab does after its "Day n - ".
    const DbfDate date = DbfDate::fromText(selection.dateText);
    // The day's name, two spaces, then the date text as given.
    const std::string dayText = std::string(date.dayName()) + "  " + selection.dateText;
    // The flags go in box order, trial 1 then trial 2; a disabled box is always unchecked, so a
    // trial the day lacks is never asked for.
    return printCheckInByDay(dmod(), selection.day, dayText,
                             {trial1_->isChecked(), trial2_->isChecked()}, notes);
}

TMultiDayCheckInForm::TMultiDayCheckInForm(Tdmod& dmod, MultiDayList list, QWidget* parent)
    : TReportForm(dmod, multiDaySetup(list), parent), list_(list)
{
    const bool byClass = list == MultiDayList::byClass;
    sample_ = addSample(this, choiceLayout(),
                        byClass ? "By Class Format - Alpha order  " : "By Owner's Name Format  ",
                        byClass ? kByClassSample : kByOwnerMultiDaySample);
    // The by-class sample is narrower, so its window is too.
    resize(byClass ? 700 : 860, 360);
}

TMultiDayCheckInForm::~TMultiDayCheckInForm() = default;

ReportDocument TMultiDayCheckInForm::buildReport(const ReportSelection&, Notes& notes)
{
    // Only the list kind and the notes go to printMultiDayCheckIn.
    return printMultiDayCheckIn(dmod(), list_, notes);
}

}  // namespace vardel
