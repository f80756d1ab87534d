// The class tabs of the entry panel: a grid of check-boxes per section, the entry counts and
// the weight pull page.
#include "ShowPanel1.h"

#include "AnsiText.h"
#include "ClassTabRules.h"
#include "DataSource.h"
#include "DbCheckBox.h"
#include "DbLineEdit.h"
#include "DerivedFields.h"
#include "Dialogs.h"
#include "NumberEditing.h"
#include "ShowOfferings.h"
#include "Tdmod.h"
#include "WeightPullEntry.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace vardel {

namespace {

// Width given to acceptOnlyNumbers for both body weight editors.
constexpr int kBodyWeightWidth = 5;

// Index dt runs 0 to 3. dt/2+1 is the day and dt%2+1 is the trial, so dt 2 is Day 2 Trial 1.
constexpr const char* kDayTrialCaptions[] = {"Day 1 Trial 1", "Day 1 Trial 2", "Day 2 Trial 1",
                                             "Day 2 Trial 2"};

// These captions are also the keys of pages_, so they must match the strings in buildClassPages
// and buildClassTabs exactly, including the trailing space of "Obedience ".
const char* pageCaption(Section section)
{
    switch (section) {
    case Section::Agility: return "Agility";
    case Section::Obedience: return "Obedience ";
    case Section::Rally: return "Rally";
    case Section::FamObed: return "Family Obed";
    }
    return "";
}

// Maps a section to its row of entry counts; a value outside the enum falls back to Agility.
EntryCounts::Line lineOf(Section section)
{
    switch (section) {
    case Section::Agility: return EntryCounts::Agility;
    case Section::Obedience: return EntryCounts::Obedience;
    case Section::Rally: return EntryCounts::Rally;
    case Section::FamObed: return EntryCounts::FamObed;
    }
    return EntryCounts::Agility;
}

}  // namespace

void ShowPanel1::buildClassPages()
{
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setToolTip(QStringLiteral("Click the Class Name to Check-Off ALL boxes"));
    for (Section section : kFlagSections)
        buildSectionPage(section);
    buildWeightPullPage();
    // Every page is in the tabs until a show is opened, so the panel's size hint is that of its
    // largest page.
    for (const char* caption : {"Agility", "Obedience ", "Rally", "Family Obed", "Weight Pull"})
        PageControl1->addTab(pages_[caption], QString::fromLatin1(caption));
}

// Grid rows: day/trial headers in row 0, one row per class code, then the entry counts. Obedience
// adds a non-regular counts row, and a stretch row follows.
QWidget* ShowPanel1::buildSectionPage(Section section)
{
    auto* page = new QWidget(this);
    // The page stays hidden until it is placed in a tab.
    page->hide();
    page->setObjectName(QStringLiteral("Page") + QString::fromLatin1(sectionName(section).data()));
    auto* grid = new QGridLayout(page);
    for (int dt = 0; dt < 4; ++dt)
        grid->addWidget(new QLabel(QString::fromLatin1(kDayTrialCaptions[dt]), page), 0, dt + 1);
    int row = 1;
    for (const ClassCode& code : classCodes(section)) {
        auto* caption = new QPushButton(
            QString::fromLatin1(code.caption.data(), static_cast<int>(code.caption.size())), page);
        caption->setFlat(true);
        caption->setObjectName(
            QStringLiteral("Caption") +
            QString::fromLatin1(code.code.data(), static_cast<int>(code.code.size())));
        // A click on a class caption checks every enabled box of that class on the page.
        connect(caption, &QPushButton::clicked, this,
                [this, section, c = code.code] { classCaptionClick(section, c); });
        grid->addWidget(caption, row, 0);
        for (int dt = 0; dt < 4; ++dt) {
            auto* box = new DbCheckBox(page);
            // The field name comes from day, trial and class code. For example, dt 3 gives day 2,
            // trial 2.
            std::string field = flagFieldName(dt / 2 + 1, dt % 2 + 1, code);
            box->setObjectName(QString::fromStdString(field));
            box->setAccessibleName(toQString(std::string(code.caption)) + QStringLiteral(", ") +
                                   QString::fromLatin1(kDayTrialCaptions[dt]));
            // Each box carries its section, day/trial and code as properties. enableBoxes and
            // classCaptionClick read them back instead of parsing the field name.
            box->setProperty("tag", classBoxTag(section, dt, code.code));
            box->setProperty("section", static_cast<int>(section));
            box->setProperty("dayTrial", dt);
            box->setProperty(
                "code", QString::fromLatin1(code.code.data(), static_cast<int>(code.code.size())));
            box->bind(entries_, field);
            classBoxes_.push_back(box);
            grid->addWidget(box, row, dt + 1, Qt::AlignCenter);
        }
        ++row;
    }
    grid->addWidget(new QLabel(QStringLiteral("Entry Counts"), page), row, 0);
    for (int dt = 0; dt < 4; ++dt) {
        auto* label = new QLabel(QStringLiteral("0"), page);
        label->setObjectName(
            QStringLiteral("Count%1_%2").arg(static_cast<int>(lineOf(section))).arg(dt));
        // showCounts fills these by section line and day/trial index.
        countLabels_[lineOf(section)][dt] = label;
        grid->addWidget(label, row, dt + 1, Qt::AlignCenter);
    }
    if (section == Section::Obedience) {
        grid->addWidget(new QLabel(QStringLiteral("(Non-Reg)"), page), row + 1, 0);
        for (int dt = 0; dt < 4; ++dt) {
            nonRegLabels_[dt] = new QLabel(QStringLiteral("(0)"), page);
            nonRegLabels_[dt]->setObjectName(QStringLiteral("NonReg%1").arg(dt));
            grid->addWidget(nonRegLabels_[dt], row + 1, dt + 1, Qt::AlignCenter);
        }
    }
    // The stretch goes two rows below the counts, so on the Obedience page it falls after the
    // non-regular row and the grid stays packed at the top.
    grid->setRowStretch(row + 2, 1);
    pages_[pageCaption(section)] = page;
    return page;
}

// Day 1 uses columns 0 and 1 and day 2 uses columns 2 and 3. Each control's object name equals its
// field name, so enableBoxes can look it up by field.
QWidget* ShowPanel1::buildWeightPullPage()
{
    auto* page = new QWidget(this);
    page->hide();
    page->setObjectName(QStringLiteral("PageWeightPull"));
    auto* grid = new QGridLayout(page);
    for (int day = 1; day <= 2; ++day) {
        const std::string d = dayField(day, "");
        int col = (day - 1) * 2;
        auto* pull = new DbCheckBox(QStringLiteral("  Day %1").arg(day), page);
        pull->setObjectName(QString::fromStdString(d + "wtpull"));
        pull->bind(entries_, d + "wtpull");
        pull->setAccessibleName(QStringLiteral("Weight Pull Day %1").arg(day));
        grid->addWidget(pull, 0, col, 1, 2);
        auto* weight = new DbLineEdit(page);
        weight->setObjectName(QStringLiteral("dxDBEdit%1").arg(day));
        weight->bind(entries_, d + "bodywt");
        acceptOnlyNumbers(*weight, kBodyWeightWidth, 1);
        weight->setAccessibleName(QStringLiteral("Day %1 Body Wt").arg(day));
        watch(weight);
        grid->addWidget(new QLabel(QStringLiteral("Body Wt"), page), 1, col);
        grid->addWidget(weight, 1, col + 1);
        auto* sectionBox = new QGroupBox(QStringLiteral("Class Section  "), page);
        // The group boxes are named RadioGroup2 and RadioGroup3, one number above the day,
        // matching the numbering the header gives radioGroupEnter and radioGroupExit.
        sectionBox->setObjectName(QStringLiteral("RadioGroup%1").arg(day + 1));
        auto* sectionLayout = new QVBoxLayout(sectionBox);
        auto* group = new QButtonGroup(sectionBox);
        int item = 1;
        for (const char* caption : {"Regular", "Grand Champ"}) {
            auto* radio = new QRadioButton(QString::fromLatin1(caption), sectionBox);
            radio->setObjectName(QStringLiteral("RadioGroup%1Item%2").arg(day + 1).arg(item));
            radio->setAccessibleName(QStringLiteral("Day %1 Class Section %2")
                                         .arg(day)
                                         .arg(QString::fromLatin1(caption)));
            // Ids: 1 for Regular, 2 for Grand Champ. classSectionExit turns "none checked" into 0.
            group->addButton(radio, item++);
            sectionLayout->addWidget(radio);
            watch(radio);
        }
        connect(group, &QButtonGroup::idClicked, this, [this, day] { classSectionExit(day); });
        sectionGroups_[day - 1] = group;
        grid->addWidget(sectionBox, 2, col, 1, 2);
        const std::pair<const char*, const char*> shown[] = {{"Weight Class", "wpclass"},
                                                             {"Division", "wpdiv"}};
        int row = 3;
        for (const auto& [caption, suffix] : shown) {
            auto* edit = new DbLineEdit(page);
            edit->setObjectName(QString::fromStdString(d + suffix));
            edit->bind(entries_, d + suffix);
            // These fields are read-only and marked "automatic"; the user cannot type into them.
            edit->setFieldReadOnly(true);
            edit->setProperty("automatic", true);
            edit->setAccessibleName(
                QStringLiteral("Day %1 %2").arg(day).arg(QString::fromLatin1(caption)));
            watch(edit);
            grid->addWidget(new QLabel(QString::fromLatin1(caption), page), row, col);
            grid->addWidget(edit, row++, col + 1);
        }
        auto* count = new QLabel(QStringLiteral("0"), page);
        // Weight pull counts use only indexes 0 and 1 of the WeightPull line, one per day.
        count->setObjectName(
            QStringLiteral("Count%1_%2").arg(EntryCounts::WeightPull).arg(day - 1));
        countLabels_[EntryCounts::WeightPull][day - 1] = count;
        grid->addWidget(new QLabel(QStringLiteral("Entry Counts"), page), 5, col);
        grid->addWidget(count, 5, col + 1);
    }
    grid->setRowStretch(6, 1);
    pages_["Weight Pull"] = page;
    return page;
}

// Each class box is enabled from the current ShowDates record using its own properties. The weight
// pull controls of a day follow whether that day has a weight pull.
void ShowPanel1::enableBoxes()
{
    TTzDbf& dates = dmod_.ShowDates;
    for (DbCheckBox* box : classBoxes_)
        box->setEnabled(classBoxEnabled(
            dates, static_cast<Section>(box->property("section").toInt()),
            box->property("dayTrial").toInt(), fromQString(box->property("code").toString())));
    for (int day = 1; day <= 2; ++day) {
        bool on = weightPullOnDay(dates, day);
        const std::string d = dayField(day, "");
        for (const std::string& name : {d + "wtpull", d + "wpclass", d + "wpdiv"})
            control<QWidget>(name.c_str())->setEnabled(on);
        control<QWidget>(QStringLiteral("dxDBEdit%1").arg(day).toLatin1().constData())
            ->setEnabled(on);
        control<QWidget>(QStringLiteral("RadioGroup%1").arg(day + 1).toLatin1().constData())
            ->setEnabled(on);
    }
}

// Positions ShowDates on the current show before enableBoxes and the offered checks read it. The
// tab widget stays hidden while its tabs are rebuilt.
void ShowPanel1::buildClassTabs()
{
    PageControl1->hide();
    positionOnShow(dmod_, dmod_.currentShowNumber);
    enableBoxes();
    // removeTab only detaches a page. The page remains a child of this panel and can be added
    // again.
    while (PageControl1->count() > 0)
        PageControl1->removeTab(0);
    TTzDbf& dates = dmod_.ShowDates;
    const std::pair<const char*, bool> offered[] = {
        {"Agility", sectionOffered(dates, Section::Agility)},
        {"Obedience ", sectionOffered(dates, Section::Obedience)},
        {"Rally", sectionOffered(dates, Section::Rally)},
        {"Family Obed", sectionOffered(dates, Section::FamObed)},
        {"Weight Pull", weightPullOnDay(dates, 1) || weightPullOnDay(dates, 2)}};
    for (const auto& [caption, on] : offered)
        if (on)
            PageControl1->addTab(pages_[caption], QString::fromLatin1(caption));
    // With no section offered the tab widget stays empty and no current index is set.
    if (PageControl1->count() > 0)
        PageControl1->setCurrentIndex(0);
    PageControl1->show();
}

// Recounts from the whole entry table, not from the last save.
void ShowPanel1::refreshEntryCounts()
{
    counts_ = countEntries(dmod_.TzDbf1);
    showCounts();
}

// Every label gets its text, but it is visible only where that section offers that day and trial.
void ShowPanel1::showCounts()
{
    TTzDbf& dates = dmod_.ShowDates;
    for (Section section : kFlagSections)
        for (int dt = 0; dt < 4; ++dt) {
            QLabel* label = countLabels_[lineOf(section)][dt];
            label->setText(QString::fromStdString(countText(counts_.at(lineOf(section), dt))));
            label->setVisible(dayTrialOffers(dates, section, dt));
        }
    for (int dt = 0; dt < 4; ++dt) {
        nonRegLabels_[dt]->setText(QString::fromStdString(
            nonRegularText(counts_.nonRegular[static_cast<std::size_t>(dt)])));
        nonRegLabels_[dt]->setVisible(dayTrialOffers(dates, Section::Obedience, dt));
    }
    for (int day = 0; day < 2; ++day) {
        QLabel* label = countLabels_[EntryCounts::WeightPull][day];
        label->setText(QString::fromStdString(countText(counts_.at(EntryCounts::WeightPull, day))));
        label->setVisible(weightPullOnDay(dates, day + 1));
    }
}

// Only sets boxes to true, never clears them. Disabled boxes and other classes are skipped.
// startEditing on each pass does nothing once the record is in Edit.
void ShowPanel1::classCaptionClick(Section section, std::string_view code)
{
    for (DbCheckBox* box : classBoxes_) {
        if (!box->isEnabled() || box->property("section").toInt() != static_cast<int>(section) ||
            fromQString(box->property("code").toString()) != code)
            continue;
        startEditing();
        // The field is written straight to the record, and refresh then shows it on the box.
        dmod_.TzDbf1.PutFieldBool(box->fieldName(), true);
        box->refresh();
    }
}

void ShowPanel1::bodyWeightExit(int day)
{
    auto* edit = control<DbLineEdit>(QStringLiteral("dxDBEdit%1").arg(day).toLatin1().constData());
    vardel::bodyWeightExit(dmod_.TzDbf1, markers_, day, fromQString(edit->text()));
    // Focus moves to the first class section button of the same day.
    sectionGroups_[day - 1]->buttons().first()->setFocus();
}

void ShowPanel1::classSectionExit(int day)
{
    // -1 (nothing checked) is passed on as 0.
    int item = sectionGroups_[day - 1]->checkedId();
    vardel::classSectionExit(dmod_.TzDbf1, markers_, day, item < 0 ? 0 : item);
}

}  // namespace vardel
