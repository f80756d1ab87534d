/*
 * Defines three label windows on TLabelForm that share one shape. The constructor builds an
 * options panel into the base body, beginJob() reads the options into label rows, hides the panel
 * and sets the info lines with the record and sheet counts, and makeJob() returns those rows with
 * a layout for the printer. The armband window picks its sheet from a radio group and gives that
 * sheet to the base start chooser. The envelope window reads its rows once, in the constructor,
 * and couples four check boxes into two either-or pairs. The ribbon window takes its class in the
 * constructor and uses the club settings when it reads its labels and notes.
 */
#include "TShowLabelForms.h"

#include "AnsiText.h"
#include "CheckInEnvelopes.h"
#include "OptionControls.h"
#include "ProgramSettings.h"
#include "Tdmod.h"
#include "WaitCursor.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace vardel {

namespace {

// Returns the caller's first line, followed by TLabelForm::sheetCountLines() for that many labels
// at perSheet labels a sheet.
std::vector<std::string> countLines(const std::string& first, int labels, int perSheet)
{
    std::vector<std::string> lines{first};
    for (std::string& line : TLabelForm::sheetCountLines(labels, perSheet, "You will need "))
        lines.push_back(std::move(line));
    return lines;
}

}  // namespace

// --- Armbands ----------------------------------------------------------------------------------

namespace {

LabelWindowSetup armbandSetup()
{
    LabelWindowSetup setup;
    setup.className = "TArmbandLabelsForm";
    setup.caption = "Armband Labels";
    setup.beginCaption = "Begin";
    setup.optionsCloseCaption = "Cancel";
    setup.closeCaption = "Cancel ";
    return setup;
}

// Maps the size group's id: 1 gives the 10-label shipping sheet and 2 the 4-per-page card. 0, or
// any other id including -1 when nothing is checked, gives the 30-label sheet.
const LabelSheet& armbandSheet(int size)
{
    return size == 1 ? kSheet10 : size == 2 ? kSheet4 : kSheet30;
}

}  // namespace

TArmbandLabelsForm::TArmbandLabelsForm(Tdmod& dmod, QWidget* parent)
    : TLabelForm(dmod, armbandSetup(), parent)
{
    options_ = new QWidget(this);
    options_->setObjectName(QStringLiteral("Options"));
    auto* column = new QVBoxLayout(options_);
    column->setContentsMargins(0, 0, 0, 0);
    addText(column, options_, "This will print Armband labels for all entries in your show.", true);
    addText(column, options_,
            "If a dog is entered for more than one day, a separate label will be printed per day "
            "if BOTH DAYS is selected.  Labels will be printed in alphabetical order by owner.");
    addText(column, options_, "The same information will be printed for ALL sizes.");
    sizes_ = addChoice(column, options_, "Select Your Label Size   ",
                       {"Address Labels ( 30 Labels Per page)",
                        "Shipping labels ( 10 Labels Per page)", "4 per Page (Card Stock)"});
    auto* row = new QHBoxLayout;
    days_ = addChoice(row, options_, "Select Which Day  ", {"Day 1", "Day 2 ", "Both Days"});
    // Id 2 is Both Days, which beginJob() maps to ArmbandDays::both.
    days_->button(2)->setChecked(true);
    dogNames_ = addChoice(row, options_, "Select Dog's Name   ", {"Registered Name", "Call Name"});
    owners_ = addChoice(row, options_, "Print Owner's Name   ", {"Yes ", "No"});
    column->addLayout(row);
    column->addStretch(1);
    bodyLayout()->addWidget(options_);
}

TArmbandLabelsForm::~TArmbandLabelsForm() = default;

bool TArmbandLabelsForm::beginJob()
{
    const LabelSheet& sheet = armbandSheet(sizes_->checkedId());
    ArmbandChoices choices;
    // Ids follow the listed order: 0 is Day 1, 1 is Day 2, and anything else is both days, so no
    // checked button also means both.
    const int day = days_->checkedId();
    choices.days = day == 0 ? ArmbandDays::day1 : day == 1 ? ArmbandDays::day2 : ArmbandDays::both;
    // Call Name is id 1 and the owner's "Yes " is id 0. With no button checked, the registered
    // name is used and the owner's name is left off.
    choices.callName = dogNames_->checkedId() == 1;
    choices.ownerName = owners_->checkedId() == 0;
    rows_ = armbandLabelRows(dmod().TzDbf1, choices);
    options_->hide();
    // The chooser gets the sheet before the counts are shown, so the start position is picked on
    // the same grid that makeJob() prints with.
    chooser()->setSheet(sheet);
    const int count = static_cast<int>(rows_.size());
    setInfoTexts(countLines("Your Database contains " + std::to_string(count) + "  Records", count,
                            sheet.perSheet()));
    return true;
}

std::optional<LabelJob> TArmbandLabelsForm::makeJob()
{
    LabelJob job;
    // The layout follows the sheet set on the chooser in beginJob(), not whatever the size group
    // shows now.
    job.layout = armbandTemplate(chooser()->sheet());
    job.rows = rows_;
    return job;
}

// --- Check-in envelopes ------------------------------------------------------------------------

namespace {

LabelWindowSetup envelopeSetup()
{
    LabelWindowSetup setup;
    setup.className = "TCheckInEnvelopesForm";
    setup.caption = "Check-In Envelope Labels";
    setup.beginCaption = "Begin";
    setup.optionsCloseCaption = "Close";
    setup.printCaption = "Print";
    setup.closeCaption = "Cancel";
    setup.abortCaption = "Abort Printing";
    setup.closeAfterPrint = false;
    return setup;
}

QCheckBox* addCheck(QVBoxLayout* layout, QWidget* parent, const char* caption, const char* name)
{
    auto* box = new QCheckBox(QString::fromLatin1(caption), parent);
    box->setObjectName(QString::fromLatin1(name));
    layout->addWidget(box);
    return box;
}

// Draws a sample envelope label from text lines. With withDogs, kEnvelopeDogLines armband lines
// are added under the owner's name.
QGroupBox* addSample(QHBoxLayout* row, QWidget* parent, const char* title, const char* note,
                     bool withDogs)
{
    auto* box = new QGroupBox(QString::fromLatin1(title), parent);
    auto* column = new QVBoxLayout(box);
    addText(column, box, note);
    addText(column, box, "Last Name, First Name", true);
    if (withDogs)
        for (int i = 0; i < kEnvelopeDogLines; ++i)
            addText(column, box, "Armband #   Dog's Name");
    column->addStretch(1);
    row->addWidget(box);
    return box;
}

}  // namespace

TCheckInEnvelopesForm::TCheckInEnvelopesForm(Tdmod& dmod, QWidget* parent)
    : TLabelForm(dmod, envelopeSetup(), parent)
{
    options_ = new QWidget(this);
    options_->setObjectName(QStringLiteral("Options"));
    auto* column = new QVBoxLayout(options_);
    column->setContentsMargins(0, 0, 0, 0);
    addText(column, options_,
            "Use these labels to prepare Self-Check-In Envelopes for your trial.  ", true);
    auto* boxes = new QHBoxLayout;
    auto* format = new QGroupBox(QStringLiteral("Select Label Format"), options_);
    auto* formatColumn = new QVBoxLayout(format);
    withArmbands_ = addCheck(formatColumn, format, "With Armband #'s", "WithArmbands");
    ownerOnly_ = addCheck(formatColumn, format, "Owner's Name Only", "OwnerOnly");
    boxes->addWidget(format);
    auto* size = new QGroupBox(QStringLiteral("Select Label Size"), options_);
    auto* sizeColumn = new QVBoxLayout(size);
    thirty_ = addCheck(sizeColumn, size, "30 labels per page", "Thirty");
    eighty_ = addCheck(sizeColumn, size, "80 labels per page", "Eighty");
    boxes->addWidget(size);
    column->addLayout(boxes);
    auto* samples = new QHBoxLayout;
    addSample(samples, options_, "With Armband #'s   ", "30 labels per page ONLY", true);
    addSample(samples, options_, "Owner's Name Only  ", "30  or  80 labels per page", false);
    column->addLayout(samples);
    bodyLayout()->addWidget(options_);

    // The boxes are connected before the first one is ticked below, so couple() also sets the
    // starting state.
    for (QCheckBox* box : {withArmbands_, ownerOnly_, thirty_, eighty_})
        connect(box, &QCheckBox::toggled, this, [this, box] { couple(box); });

    // A second start chooser for the 80-label sheet, drawn as boxes and kept hidden until
    // beginJob() switches to it.
    smallStart_ = new LabelStartChooser(
        kSheet80, LabelStartChooser::Style::boxes,
        QStringLiteral("Specify the Column and Row of the Label to start printing with"), this);
    smallStart_->hide();

    // Ticking With Armband #'s runs couple(): Owner's Name Only stays off, and 30 labels per page
    // is ticked, whose own couple() call clears the 80 box. The rows are then read once, under the
    // hourglass, and every later job uses them.
    WaitCursor hourglass;
    withArmbands_->setChecked(true);
    rows_ = checkInEnvelopeRows(dmod.TzDbf1);
    button("BeginButton")->setFocus();
}

TCheckInEnvelopesForm::~TCheckInEnvelopesForm() = default;

void TCheckInEnvelopesForm::couple(QCheckBox* changed)
{
    // Each change sets off the next through the boxes' own signals; a box already as wanted
    // says nothing, so the chain ends.
    const bool on = changed->isChecked();
    if (changed == withArmbands_ || changed == ownerOnly_)
        (changed == withArmbands_ ? ownerOnly_ : withArmbands_)->setChecked(!on);
    else
        (changed == thirty_ ? eighty_ : thirty_)->setChecked(!on);
    // The dog lines fit the address labels only; the small labels carry the name alone.
    if (changed == withArmbands_ && on)
        thirty_->setChecked(true);
    // A worked chain: unticking 30 ticks 80, which ticks Owner's Name Only, which in turn unticks
    // With Armband #'s. That last call sets Owner's Name Only, which is already on, and the chain
    // stops.
    if (changed == eighty_ && on)
        ownerOnly_->setChecked(true);
}

bool TCheckInEnvelopesForm::beginJob()
{
    options_->hide();
    // Only the 80 box chooses the small sheet. Every other state prints on the 30-label sheet with
    // the base chooser.
    const bool small = eighty_->isChecked();
    const LabelSheet& sheet = small ? kSheet80 : kSheet30;
    useChooser(small ? smallStart_ : nullptr);
    // The count is of the rows read in the constructor, because beginJob() does not read them
    // again.
    const int count = rowCount();
    std::vector<std::string> lines;
    // The small sheet puts its fixed description lines ahead of the counts.
    if (small)
        lines = {"Avery Labels #  5267",
                 "80 labels per page",
                 "4 Columns",
                 "20 Rows",
                 "Max 4",
                 "Max 20"};
    for (std::string& line :
         countLines("Your Database contains " + std::to_string(count) + "  Records", count,
                    sheet.perSheet()))
        lines.push_back(std::move(line));
    setInfoTexts(lines);
    return true;
}

std::optional<LabelJob> TCheckInEnvelopesForm::makeJob()
{
    LabelJob job;
    // "Owner's Name Only" on the address labels prints the name alone, as the choice says.
    job.layout = checkInEnvelopeTemplate(thirty_->isChecked() ? kSheet30 : kSheet80,
                                         withArmbands_->isChecked());
    job.rows = rows_;
    return job;
}

// --- Ribbons -----------------------------------------------------------------------------------

namespace {

LabelWindowSetup ribbonSetup()
{
    LabelWindowSetup setup;
    setup.className = "TRibbonLabelsForm";
    setup.caption = "Placement and Qualifying Ribbon Labels";
    setup.beginCaption = "&Begin";
    setup.optionsCloseCaption = "&Close";
    setup.closeCaption = "Cancel ";
    return setup;
}

// The sample label of the section's layout.
void addRibbonSample(QVBoxLayout* layout, QWidget* parent, Section section)
{
    auto* box = new QGroupBox(QStringLiteral("Sample"), parent);
    auto* column = new QVBoxLayout(box);
    // Agility and Rally share one sample that differs only in its last line. Obedience and FamObed
    // use the other sample.
    if (section == Section::Agility || section == Section::Rally) {
        addText(column, box, "03/07/2026   TR# 1   Club Name", false);
        addText(column, box, "Class Name", true);
        addText(column, box, "Jdge: Judge's Name          Score   Place");
        addText(column, box,
                section == Section::Agility ? "# Armband   SCT:  Time:   ACH Pts"
                                            : "# Armband   Time:");
    } else {
        addText(column, box, "03/07/2026   Club Name");
        addText(column, box, "Class Name   Trial", true);
        addText(column, box, "Judge:              Score   Placing");
        addText(column, box, "Armband #: ");
    }
    addText(column, box, "Dog's Name                      Owner's Name");
    layout->addWidget(box);
}

}  // namespace

TRibbonLabelsForm::TRibbonLabelsForm(Tdmod& dmod, RibbonClass ribbonClass, QWidget* parent)
    : TLabelForm(dmod, ribbonSetup(), parent), class_(std::move(ribbonClass))
{
    options_ = new QWidget(this);
    options_->setObjectName(QStringLiteral("Options"));
    auto* column = new QVBoxLayout(options_);
    column->setContentsMargins(0, 0, 0, 0);
    addText(column, options_,
            "This will print Ribbon labels for your show. Labels will be printed in the selected "
            "order.",
            true);
    auto* row = new QHBoxLayout;
    perPlacement_ =
        addChoice(row, options_, "How Many Placement Labels?  ",
                  {"Print only One label for each Placement", "Print Two labels per Placement"});
    order_ = addChoice(row, options_, "Select the Order for Printing   ",
                       {"Placement Order followed by other Q's", "Armband Order"});
    column->addLayout(row);
    addText(column, options_,
            "Select PRINT TWO Labels if you want to put a label on both the Placement Ribbon and "
            "the Qualifying Ribbon");
    addText(column, options_, "Avery Labels #  5160 or similiar (30 Labels Per Page)");
    addRibbonSample(column, options_, class_.section);
    bodyLayout()->addWidget(options_);
}

TRibbonLabelsForm::~TRibbonLabelsForm() = default;

bool TRibbonLabelsForm::beginJob()
{
    const ProgramSettings settings(dmod().folders().root());
    // Only the Agility section opens the course times, and it does so before the label rows are
    // read.
    if (class_.section == Section::Agility)
        dmod().openCourseTimes(dmod().currentShowNumber);
    RibbonChoices choices;
    // Id 1 is the second option of each group, meaning two labels per placement and armband order.
    // With no checked button, each placement gets one label and the labels print in placement
    // order.
    choices.twoPerPlacement = perPlacement_->checkedId() == 1;
    choices.armbandOrder = order_->checkedId() == 1;
    // The club name and whether to use the call name come from the saved settings. The notes that
    // come back go into the job in makeJob().
    labels_ = ribbonLabelRows(dmod(), class_, choices, settings.clubName(), settings.useCallName());
    options_->hide();
    const int count = static_cast<int>(labels_.rows.size());
    // The counts assume the 30-label sheet that the window's note names.
    setInfoTexts(countLines("You have " + std::to_string(count) + " Labels to print", count,
                            kSheet30.perSheet()));
    return true;
}

std::optional<LabelJob> TRibbonLabelsForm::makeJob()
{
    LabelJob job;
    // The layout follows the class's section, in the same way the sample in the options does.
    job.layout = ribbonTemplate(class_.section);
    job.rows = labels_.rows;
    job.notes = labels_.notes;
    return job;
}

}  // namespace vardel
