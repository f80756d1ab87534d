/*
 * Prints weight pull judge's book labels in two steps: the choosing dialog takes a day and an
 * order, and Get Data builds the label table through prepareJudgeBookLabels before opening the
 * print window. The print window reads that table's rows once, when it is built, and reports the
 * entries, the labels and the sheets needed. Its job prints each row kJudgeBookLabelsPerDog times.
 * The Index menu and the order radio buttons both go through setOrder, so they and the index panel
 * always agree.
 */
#include "TWpJudgeLabsForm1.h"

#include "AnsiText.h"
#include "LabelSheet.h"
#include "OptionControls.h"
#include "ProgramSettings.h"
#include "Tdmod.h"
#include "WaitCursor.h"
#include "WindowPlaceKeeper.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace vardel {

namespace {

LabelWindowSetup printSetup()
{
    LabelWindowSetup setup;
    setup.className = "TWpJudgeLabelsPrintForm";
    setup.caption = "Print Weight Pull Judge's Book Labels";
    setup.printCaption = "&Go";
    setup.abortCaption = "A&bort Printing";
    // Sets the label window to close itself once printing is aborted, as well as stopping the job.
    setup.closeAfterAbort = true;
    return setup;
}

QLabel* addPanel(QHBoxLayout* layout, QWidget* parent, const char* name, const QString& text)
{
    auto* panel = new QLabel(text, parent);
    panel->setObjectName(QString::fromLatin1(name));
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // Each panel gets stretch factor 1, so the entries panel and the index panel share the status
    // row evenly.
    layout->addWidget(panel, 1);
    return panel;
}

}  // namespace

TWpJudgeLabelsPrintForm::TWpJudgeLabelsPrintForm(Tdmod& dmod, QWidget* parent)
    : TLabelForm(dmod, printSetup(), parent)
{
    dmod.openWorkTables();
    // The rows are read only here, so the table must already be filled for the chosen day;
    // GetDataClick builds it before it constructs this window.
    rows_ = readReportRows(dmod.WpLabs);
    // Rewinds the table cursor after the rows are read.
    dmod.WpLabs.First();
    const int count = entries();
    // With three labels a dog, 20 entries give 60 labels; that total also sets the sheet count
    // lines.
    const int labels = count * kJudgeBookLabelsPerDog;
    std::vector<std::string> lines{"Number of Entries = " + std::to_string(count),
                                   " Labels to print = " + std::to_string(labels)};
    for (std::string& line : sheetCountLines(labels, kSheet30.perSheet(), "You will need "))
        lines.push_back(std::move(line));
    const std::vector<std::string> closing{"Load your labels then press Go"};
    lines.insert(lines.end(), closing.begin(), closing.end());
    setInfoTexts(lines);
}

TWpJudgeLabelsPrintForm::~TWpJudgeLabelsPrintForm() = default;

std::optional<LabelJob> TWpJudgeLabelsPrintForm::makeJob()
{
    LabelJob job;
    job.layout = judgeBookLabelTemplate();
    job.rows = rows_;
    // Uses the same per-dog count as the label total shown when the window opened, so the info
    // lines and the job agree.
    job.labelsPerRow = kJudgeBookLabelsPerDog;
    return job;
}

TWpJudgeLabsForm1::TWpJudgeLabsForm1(Tdmod& dmod, bool dayOfShowOnly, QWidget* parent)
    : QDialog(parent), dmod_(dmod), dayOfShowOnly_(dayOfShowOnly)
{
    setObjectName(QStringLiteral("TWpJudgeLabsForm1"));
    setWindowTitle(QStringLiteral("Weight Pull Judge's Book Labels"));
    auto* layout = new QVBoxLayout(this);
    auto* menus = new QMenuBar(this);
    QMenu* index = menus->addMenu(QStringLiteral("&Index"));
    ownerIndex_ = index->addAction(QStringLiteral("Owner's Name"));
    classIndex_ = index->addAction(QStringLiteral("Reg/Gr Ch + Wt Class"));
    layout->setMenuBar(menus);
    connect(ownerIndex_, &QAction::triggered, this, &TWpJudgeLabsForm1::OwnerIndexClick);
    connect(classIndex_, &QAction::triggered, this, &TWpJudgeLabsForm1::ClassIndexClick);

    addText(layout, this,
            "Three labels will be printed for each entry for the Day selected - one label for each "
            "page of the 3-page Weight Pull Judge's Book.");
    auto* row = new QHBoxLayout;
    auto* days = new QGroupBox(QStringLiteral("Day"), this);
    auto* dayColumn = new QVBoxLayout(days);
    day1_ = new QCheckBox(QStringLiteral("Day 1"), days);
    day1_->setObjectName(QStringLiteral("Day1Box"));
    day2_ = new QCheckBox(QStringLiteral("Day 2"), days);
    day2_->setObjectName(QStringLiteral("Day2Box"));
    dayColumn->addWidget(day1_);
    dayColumn->addWidget(day2_);
    row->addWidget(days);
    auto* orderBox = new QGroupBox(QStringLiteral("Select Order  "), this);
    orderBox->setObjectName(QStringLiteral("OrderGroup"));
    auto* orderColumn = new QVBoxLayout(orderBox);
    // GetDataClick and the idClicked handler both map id 1 to weight class order and any other id
    // to owner order.
    order_ = new QButtonGroup(orderBox);
    int id = 0;
    for (const char* text : {"Owner's Name", "Weight Class"}) {
        auto* button = new QRadioButton(QString::fromLatin1(text), orderBox);
        order_->addButton(button, id++);
        orderColumn->addWidget(button);
    }
    order_->button(0)->setChecked(true);
    row->addWidget(orderBox);
    auto* buttons = new QVBoxLayout;
    auto* getData = new QPushButton(QStringLiteral("Get Data"), this);
    getData->setObjectName(QStringLiteral("GetDataButton"));
    auto* close = new QPushButton(QStringLiteral("Close"), this);
    close->setObjectName(QStringLiteral("CloseButton"));
    buttons->addWidget(getData);
    buttons->addWidget(close);
    buttons->addStretch(1);
    row->addLayout(buttons);
    layout->addLayout(row);
    addText(layout, this, "Click GET DATA after selecting the Day");
    addText(layout, this,
            "Labels printed by Owner's Last Name will be in the SAME order as the Special Weight "
            "Pull Check-In List.");
    addText(layout, this,
            "Labels can be printed by Weight Class if the Dog's Body Weights were added in the "
            "program and the classes are NOT BLANK.");
    busyNotice_ = new QLabel(QStringLiteral("Obtaining Data - Please Be Patient!"), this);
    busyNotice_->setObjectName(QStringLiteral("BusyNotice"));
    busyNotice_->hide();
    layout->addWidget(busyNotice_);
    layout->addStretch(1);
    auto* status = new QHBoxLayout;
    entriesPanel_ = addPanel(status, this, "EntriesPanel", QStringLiteral("Entries =  0 "));
    indexPanel_ =
        addPanel(status, this, "IndexPanel", QStringLiteral("Current Index = Owner's Name"));
    layout->addLayout(status);

    // The two checkboxes act like radio buttons: DayClick rewrites both checked states, so
    // clicking the checked box again leaves it checked instead of clearing the day.
    connect(day1_, &QCheckBox::clicked, this, [this] { DayClick(1); });
    connect(day2_, &QCheckBox::clicked, this, [this] { DayClick(2); });
    connect(order_, &QButtonGroup::idClicked, this, [this](int chosen) {
        setOrder(chosen == 1 ? JudgeBookOrder::weightClass : JudgeBookOrder::owner);
    });
    connect(getData, &QPushButton::clicked, this, &TWpJudgeLabsForm1::GetDataClick);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    TTzDbf& dates = dmod_.ShowDates;
    // Day 2 can be chosen only when num_days is exactly 2; any other value leaves it disabled and
    // the form on day 1.
    const bool twoDays = dates.GetFieldInteger("num_days") == 2;
    day2_->setEnabled(twoDays);
    DayClick(1);
    resize(600, 360);
    new WindowPlaceKeeper(*this, ProgramSettings(dmod_.folders().root()).file(),
                          "TWpJudgeLabsForm1");
}

TWpJudgeLabsForm1::~TWpJudgeLabsForm1() = default;

void TWpJudgeLabsForm1::DayClick(int day)
{
    day_ = day;
    day1_->setChecked(day == 1);
    day2_->setChecked(day == 2);
}

void TWpJudgeLabsForm1::setOrder(JudgeBookOrder order)
{
    const bool byClass = order == JudgeBookOrder::weightClass;
    // setChecked does not emit clicked or idClicked, so syncing the radio button from a menu
    // action does not loop back into setOrder.
    order_->button(byClass ? 1 : 0)->setChecked(true);
    indexPanel_->setText(byClass ? QStringLiteral("Current Index = Weight Class")
                                 : QStringLiteral("Current Index = Owner's Name"));
}

void TWpJudgeLabsForm1::OwnerIndexClick()
{
    setOrder(JudgeBookOrder::owner);
}

void TWpJudgeLabsForm1::ClassIndexClick()
{
    setOrder(JudgeBookOrder::weightClass);
}

void TWpJudgeLabsForm1::GetDataClick()
{
    int count = 0;
    {
        busyNotice_->show();
        // Lets the busy notice paint before the long build, while excluding user input so that no
        // click reaches the dialog during the build.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        // The wait cursor is restored at the end of this block, before the count is shown and the
        // print window opens.
        WaitCursor hourglass;
        count = prepareJudgeBookLabels(dmod_, day_, dayOfShowOnly_,
                                       order_->checkedId() == 1 ? JudgeBookOrder::weightClass
                                                                : JudgeBookOrder::owner);
        busyNotice_->hide();
    }
    entriesPanel_->setText(QStringLiteral("Entries =  %1 ").arg(count));
    // Built only after the table is prepared, because its constructor reads the rows.
    TWpJudgeLabelsPrintForm labels(dmod_, this);
    runModal(labels);
}

}  // namespace vardel
