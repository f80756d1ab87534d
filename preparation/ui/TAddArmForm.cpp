/*
 * Manages armband numbers for the entries in dmod.TzDbf1: a grid where only the armband column is
 * editable, and an auto-assign panel that takes the grid's place on demand. AutoAssignClick
 * enables only the number group the show's offerings allow and swaps the panels.
 * StartNumberingClick reads that group's option, the digit count and the start number, backs up
 * the data, then runs assignArmbands over the table in its current index order. The shared
 * counters_ carry on from one numbering to the next. Clearing follows the same post, back up,
 * disable, run, enable sequence, and Find asks for what the current index sorts by.
 */
#include "TAddArmForm.h"

#include "AnsiText.h"
#include "BackupBeforeChange.h"
#include "DbGrid.h"
#include "DbLabel.h"
#include "Dialogs.h"
#include "Message.h"
#include "NumberRules.h"
#include "ProgramSettings.h"
#include "TTzDbf.h"
#include "Tdmod.h"
#include "TextRules.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <array>
#include <optional>

namespace vardel {

namespace {

// Serves as the second option of every group and as the only option of the Family Obedience group.
constexpr const char* kSequential = "Sequential numbers starting with a single specified number";

struct ChoiceTexts {
    const char* caption;
    const char* option0;
};

// Gives the group box caption and its first option's text; a value outside the enum gets empty
// texts.
ChoiceTexts choiceTexts(ArmbandGroupChoice choice)
{
    switch (choice) {
    case ArmbandGroupChoice::AgilityAndObedienceOrRally:
        return {"Agility   AND  (Obedience   OR   Rally)   (with/without FamObed) ",
                "Agility = 100, 200, 300 #'s (includes Height Division)  Obed = 400, 500, 600  "
                "Rally = 700, 800, 900   Fam = 600  "};
    case ArmbandGroupChoice::AgilityOnly:
        return {"Agility ONLY",
                "Include the Height Division as the first digit of the #'s (100, 200, 300)"};
    case ArmbandGroupChoice::ObedienceAndRally:
        return {
            "Obedience AND Rally (with/without FamObed)",
            "Rally =  100, 200, 300 (includes Level #)   Obed = 400, 500, 600    FamObed = 700"};
    case ArmbandGroupChoice::ObedienceOnly:
        return {"Obedience ONLY", "Novice = 100 #'s, Open = 200, Utility = 300, Others = 400"};
    case ArmbandGroupChoice::RallyOnly:
        return {"Rally ONLY",
                "Include the Level Number as the first digit of the #'s  (100, 200, 300)"};
    case ArmbandGroupChoice::FamilyObedienceOnly: return {"Family Obedience ONLY", kSequential};
    }
    return {"", ""};
}

// What Find asks for in an order; empty: Find refused (the height orders).
std::string findLabel(const std::string& tag)
{
    // Tags are compared upper-cased because the setup gives the height tags in lower case
    // ("ajmphts") and the others in upper case; an empty tag is Input Order, and any tag not
    // listed, CLASSES among them, asks for Classes.
    const std::string upper = upperCased(tag);
    if (upper == "AJMPHTS" || upper == "DJMPHTS")
        return {};
    if (upper.empty())
        return "Record #";
    if (upper == "ARMBAND")
        return "Armband #";
    if (upper == "DOGNAME")
        return "Dog's Name";
    if (upper == "NAME")
        return "Last Name";
    if (upper == "REGNUM")
        return "QRB #";
    return "Classes";
}

std::size_t indexOf(ArmbandGroupChoice choice)
{
    // The enum value is used directly as the index into groups_ and options_, and the loops cast 0
    // to kArmbandGroupChoices - 1 back to the enum, so the two must stay in step.
    return static_cast<std::size_t>(choice);
}

}  // namespace

// The column widths (pixels) keep every column, the armband last, in sight without scrolling.
TAddArmForm::TAddArmForm(Tdmod& dmod, ArmbandCounters& counters, QWidget* parent)
    : TMasterGridForm(dmod, dmod.TzDbf1, armbandSetup(), "Entries",
                      {{"reg", "reg", 80, Qt::AlignLeft, true},
                       {"first", "first", 80, Qt::AlignLeft, true},
                       {"last", "last", 100, Qt::AlignLeft, true},
                       {"handler", "handler", 120, Qt::AlignLeft, true},
                       {"ht", "ht", 40, Qt::AlignRight, true},
                       {"ht_div", "htdiv", 45, Qt::AlignLeft, true},
                       {"jmpsort", "jmpsort", 60, Qt::AlignLeft, true},
                       {"crawl", "crawl", 45, Qt::AlignLeft, true},
                       {"giant", "Giant", 45, Qt::AlignLeft, true},
                       {"deepchest", "DeepCh", 55, Qt::AlignLeft, true},
                       {"veteran", "Vet", 40, Qt::AlignLeft, true},
                       {"class_sort", "Classes", 150, Qt::AlignLeft, true},
                       {"arm", "Armband", 70, Qt::AlignLeft, false}},
                      parent),
      counters_(counters)
{
    QMenu* tasks = menuBar()->addMenu(QStringLiteral("Tasks"));
    // The action is kept so that its text can switch between Hide Deletes and Show Deletes.
    hideDeletes_ =
        tasks->addAction(QStringLiteral("Hide Deletes"), this, &TAddArmForm::HideDeletes1Click);
    tasks->addAction(QStringLiteral("Auto Assign (Select Index First)"), this,
                     &TAddArmForm::AutoAssignClick);
    tasks->addAction(QStringLiteral("Clear All Numbers"), this,
                     &TAddArmForm::ClearAllNumbers1Click);
    // positionAtStart reads digits_ and startBox_ and sets hideDeletes_, so the panels and the
    // menu must exist before start().
    buildGridPanel();
    buildAutoAssignPanel();
    start();
    deletedLabel()->hide();
    resize(1000, 600);
}

TAddArmForm::~TAddArmForm() = default;

MasterSetup TAddArmForm::armbandSetup()
{
    MasterSetup setup;
    setup.className = "TAddArmForm";
    setup.caption = "Add Armband Numbers";
    setup.fileMenu = true;
    // Item, tag, order name of the status bar.
    const std::array<std::array<const char*, 3>, 7> orders{{
        {"Ascending Heights (Division-DeepCh-JmpHts)", "ajmphts", "Ascending Heights"},
        {"Descending Heights  (Division-DeepCh-JmpHts)", "djmphts", "Descending Heights"},
        {"Last Name", "NAME", "Last Name"},
        {"QRB #", "REGNUM", "QRB #"},
        {"Armband #", "ARMBAND", "Armband #"},
        {"Classes", "CLASSES", "Classes"},
        {"Input Order", "", "Input Order"},
    }};
    // Each order adds its menu item and its tag, and sets the status bar text, for example
    // "Current Index = Last Name".
    for (const auto& [item, tag, name] : orders)
        setup.orders.push_back({item, tag, "", std::string("Current Index = ") + name});
    setup.buttonOrder = {MasterButtonId::Close, MasterButtonId::Find};
    // Find keeps no hint, and the pack and remove-all items are cleared from the setup.
    setup.buttons[static_cast<std::size_t>(MasterButtonId::Find)].hint = "";
    setup.showNumberPanel = true;
    setup.packItem.clear();
    setup.removeAllItem.clear();
    return setup;
}

void TAddArmForm::buildGridPanel()
{
    gridPanel_ = new QWidget(this);
    gridPanel_->setObjectName(QStringLiteral("GridPanel"));
    auto* layout = new QVBoxLayout(gridPanel_);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* top = new QHBoxLayout;
    auto* editing = new QLabel(QStringLiteral("Editing allowed in Armband Field ONLY"), gridPanel_);
    editing->setStyleSheet(QStringLiteral("color: red; font-weight: bold"));
    top->addWidget(editing);
    top->addStretch(1);
    autoAssign_ = new QPushButton(QStringLiteral("Auto-Assign"), gridPanel_);
    autoAssign_->setObjectName(QStringLiteral("AutoAssignButton"));
    autoAssign_->setAutoDefault(false);
    connect(autoAssign_, &QPushButton::clicked, this, &TAddArmForm::AutoAssignClick);
    top->addWidget(autoAssign_);
    layout->addLayout(top);

    for (const char* text :
         {"Select a SORT ORDER under INDEX prior to choosing AUTO ASSIGN under TASKS.   (Default "
          "is ASCENDING Heights)  ",
          "To separate multiple dogs for the same owner, select Armband Order under Index, then "
          "manually change the armband numbers",
          "Armbands will NOT be assigned to Weight Pull Entries"})
        layout->addWidget(new QLabel(QString::fromLatin1(text), gridPanel_));
    auto* heights = new QHBoxLayout;
    for (const char* text : {"JmpSort = Agility Jump Ht / Obed Jump Ht",
                             "(adjusted for a Veteran or Deep Chest if "
                             "needed",
                             "Crawl = Crawl Tunnel Height"})
        heights->addWidget(new QLabel(QString::fromLatin1(text), gridPanel_));
    heights->addStretch(1);
    layout->addLayout(heights);

    // The dog of the current entry.
    auto* dog = new QHBoxLayout;
    // Each label is bound to one field of the form's data source, showing the dog, breed and call
    // name of the current entry above the grid.
    for (const char* field : {"dog", "breed", "callname"}) {
        auto* value = new DbLabel(gridPanel_);
        value->setObjectName(QStringLiteral("%1Label").arg(QString::fromLatin1(field)));
        value->setStyleSheet(QStringLiteral("font-weight: bold"));
        value->bind(dataSource(), field);
        dog->addWidget(value);
    }
    dog->addStretch(1);
    layout->addLayout(dog);
    // The panel sits above the grid, and showPanel hides the two together.
    addAboveGrid(gridPanel_);
}

QGroupBox* TAddArmForm::buildChoiceGroup(ArmbandGroupChoice choice)
{
    const ChoiceTexts texts = choiceTexts(choice);
    auto* group = new QGroupBox(QString::fromLatin1(texts.caption), autoPanel_);
    // Object names carry the group's enum index for the window's tests.
    group->setObjectName(QStringLiteral("ChoiceGroup%1").arg(indexOf(choice)));
    auto* layout = new QVBoxLayout(group);
    auto& options = options_[indexOf(choice)];
    options[0] = new QRadioButton(QString::fromLatin1(texts.option0), group);
    // The first option starts checked, so a group always has a choice even if the user touches
    // nothing.
    options[0]->setChecked(true);
    layout->addWidget(options[0]);
    // Family Obedience has one option, so its second slot in options_ stays null;
    // StartNumberingClick and choiceOption have to allow for that.
    if (choice != ArmbandGroupChoice::FamilyObedienceOnly) {
        options[1] = new QRadioButton(QString::fromLatin1(kSequential), group);
        layout->addWidget(options[1]);
    }
    return group;
}

void TAddArmForm::buildAutoAssignPanel()
{
    autoPanel_ = new QWidget(this);
    autoPanel_->setObjectName(QStringLiteral("AutoAssignPanel"));
    auto* layout = new QVBoxLayout(autoPanel_);
    auto* title = new QLabel(
        QStringLiteral("Auto-Assign Options depend on Classes Offered - choices are:"), autoPanel_);
    title->setStyleSheet(QStringLiteral("font-weight: bold"));
    layout->addWidget(title);

    auto* top = new QHBoxLayout;
    auto* digits = new QGroupBox(QStringLiteral("Armband Numbers"), autoPanel_);
    auto* digitsLayout = new QHBoxLayout(digits);
    digits_[0] = new QRadioButton(QStringLiteral("3 digits  (104)"), digits);
    digits_[1] = new QRadioButton(QStringLiteral("4 digits  (1004)"), digits);
    for (QRadioButton* option : digits_)
        digitsLayout->addWidget(option);
    top->addWidget(digits);
    auto* start = new QVBoxLayout;
    auto* startLabel = new QLabel(QStringLiteral("Start SEQUENTIAL Numbering with:"), autoPanel_);
    startBox_ = new QLineEdit(autoPanel_);
    startBox_->setObjectName(QStringLiteral("StartEdit"));
    startBox_->setEnabled(false);
    startBox_->setMaximumWidth(80);
    startLabel->setBuddy(startBox_);
    start->addWidget(startLabel);
    start->addWidget(startBox_);
    top->addLayout(start);
    top->addStretch(1);
    for (const char* caption : {"Start Numbering", "Cancel"}) {
        auto* button = new QPushButton(QString::fromLatin1(caption), autoPanel_);
        button->setAutoDefault(false);
        // The caption decides which slot the button gets, so the two handlers are connected in one
        // loop.
        const bool starts = caption == std::string("Start Numbering");
        button->setObjectName(starts ? QStringLiteral("StartButton")
                                     : QStringLiteral("CancelNumberingButton"));
        connect(button, &QPushButton::clicked, this,
                starts ? &TAddArmForm::StartNumberingClick : &TAddArmForm::CancelNumberingClick);
        top->addWidget(button);
    }
    layout->addLayout(top);

    // Two groups a row below the widest one, so that the panel fits a low screen.
    auto* choices = new QGridLayout;
    // The first group spans both columns of row 0, and the rest fill two per row: c = 1 goes to
    // (1, 0), c = 2 to (1, 1), c = 3 to (2, 0), c = 4 to (2, 1), c = 5 to (3, 0).
    for (int c = 0; c < kArmbandGroupChoices; ++c) {
        const auto choice = static_cast<ArmbandGroupChoice>(c);
        groups_[indexOf(choice)] = buildChoiceGroup(choice);
        if (c == 0)
            choices->addWidget(groups_[0], 0, 0, 1, 2);
        else
            choices->addWidget(groups_[indexOf(choice)], (c + 1) / 2, (c + 1) % 2);
    }
    layout->addLayout(choices);
    layout->addStretch(1);
    autoPanel_->hide();
    // Added hidden with stretch 1, so when shown it takes the space the grid side gives up.
    bodyLayout()->addWidget(autoPanel_, 1);
}

void TAddArmForm::positionAtStart()
{
    // Activation reads the numbering preferences afresh and starts on the first entry.
    const ProgramSettings settings(dmod().folders().root());
    // A saved preference of 4 selects the 4-digit button; any other value selects 3 digits.
    digits_[settings.armbandDigits() == 4 ? 1 : 0]->setChecked(true);
    startBox_->setText(toQString(settings.armbandStart()));
    // Only the menu text is reset here; the table's hide-deleted state is left as it is.
    hideDeletes_->setText(QStringLiteral("Hide Deletes"));
    table().First();
}

QGroupBox* TAddArmForm::choiceGroup(ArmbandGroupChoice choice) const
{
    return groups_[indexOf(choice)];
}

QRadioButton* TAddArmForm::choiceOption(ArmbandGroupChoice choice, int option) const
{
    // Any option other than 0 maps to the second slot, which is null for Family Obedience.
    return options_[indexOf(choice)][option == 0 ? 0 : 1];
}

QRadioButton* TAddArmForm::digitsOption(int digits) const
{
    // 4 gives the 4-digit button; any other value gives the 3-digit one.
    return digits_[digits == 4 ? 1 : 0];
}

int TAddArmForm::chosenDigits() const
{
    // Reads the radio buttons; 3 digits unless the 4-digit button is checked.
    return digits_[1]->isChecked() ? 4 : 3;
}

void TAddArmForm::showPanel(bool autoAssign)
{
    // What goes away is hidden first: for a moment both would be laid out, and the window
    // would grow to hold them.
    const std::array<QWidget*, 2> gridSide{gridPanel_, grid()};
    for (QWidget* widget : gridSide)
        if (autoAssign)
            widget->hide();
    // The panel's visibility is set between the two loops, after the grid side is hidden and
    // before it is shown.
    autoPanel_->setVisible(autoAssign);
    for (QWidget* widget : gridSide)
        if (!autoAssign)
            widget->show();
}

void TAddArmForm::AutoAssignClick()
{
    // A pending grid edit is posted before numbering is offered, so that the numbering reads the
    // stored record.
    if (editing())
        table().Post();
    const ArmbandGroupChoice offered = offeredArmbandGroupChoice(dmod());
    // Only the group equal to the offered choice is enabled; StartNumberingClick later finds its
    // choice by this enabled state.
    for (int c = 0; c < kArmbandGroupChoices; ++c)
        groups_[static_cast<std::size_t>(c)]->setEnabled(static_cast<ArmbandGroupChoice>(c) ==
                                                         offered);
    showPanel(true);
}

void TAddArmForm::StartNumberingClick()
{
    showPanel(false);
    ArmbandGroupChoice chosen = ArmbandGroupChoice::FamilyObedienceOnly;
    // The last enabled group wins, which is the one AutoAssignClick enabled; with none enabled,
    // Family Obedience is used.
    for (int c = 0; c < kArmbandGroupChoices; ++c)
        if (groups_[static_cast<std::size_t>(c)]->isEnabled())
            chosen = static_cast<ArmbandGroupChoice>(c);
    QRadioButton* sequential = options_[indexOf(chosen)][1];
    // Option 1 only when a sequential button exists and is checked; the Family Obedience group,
    // which has none, always passes 0.
    const ArmbandPlan plan = armbandPlan(chosen, sequential && sequential->isChecked() ? 1 : 0);
    // A start of 0 or below falls back to 101.
    const int start = wholeNumberFromText(fromQString(startBox_->text()));
    // If the backup does not go ahead, nothing is numbered; the panel has already gone back to the
    // grid.
    if (!backUpOrStop(dmod(), "Assign armband numbers"))
        return;
    // Grid updates are off while every entry is numbered, and turned back on before any message is
    // shown.
    table().DisableControls();
    const ArmbandNumbering numbering =
        assignArmbands(table(), plan, chosenDigits(), start > 0 ? start : 101, counters_);
    table().EnableControls();
    // A refusal is shown in place of the report of entries left without a number.
    if (numbering.refusal)
        showMessage(*numbering.refusal);
    else if (std::optional<Message> unnumbered = unnumberedMessage(numbering))
        showMessage(*unnumbered);
}

void TAddArmForm::CancelNumberingClick()
{
    showPanel(false);
}

void TAddArmForm::ClearAllNumbers1Click()
{
    if (editing())
        table().Post();
    if (!backUpOrStop(dmod(), "Clear all armband numbers"))
        return;
    table().DisableControls();
    // Uses the same shared counters as numbering, so clearing can affect where a later numbering
    // starts.
    clearAllArmbands(table(), counters_);
    table().EnableControls();
}

void TAddArmForm::HideDeletes1Click()
{
    // Toggles the table flag, then sets the menu text to offer the opposite action.
    table().SetHideDeletedRecs(!table().HideDeletedRecs());
    hideDeletes_->setText(table().HideDeletedRecs() ? QStringLiteral("Show Deletes")
                                                    : QStringLiteral("Hide Deletes"));
}

void TAddArmForm::FindButtonClick()
{
    // Height orders give an empty label and are refused with an information message.
    const std::string what = findLabel(table().CurrentTag());
    if (what.empty()) {
        showMessage(Message{{}, 'I', "Sorry, can't find by Height", {}});
        return;
    }
    // The previous search, padded to 20 characters, is offered as the answer.
    const std::string offered = paddedTo(lastSearch(), 20);
    const std::string typed =
        dialogs().inputBox("Find Record", "Enter " + what + " to find: ", offered);
    // The input box hands back what it offered when cancelled.
    if (typed == offered && lastSearch().empty())
        return;
    // The normalised typed text is stored for the next Find, then sought in the current order.
    lastSearch() = searchText(typed);
    seekOrReport(lastSearch(), what);
}

void TAddArmForm::done(int result)
{
    // Closing keeps what was typed: the cell being edited is written, then the entry posted.
    if (grid()->isAncestorOf(QApplication::focusWidget()))
        if (QPushButton* close = button(MasterButtonId::Close))
            close->setFocus(Qt::OtherFocusReason);
    if (editing())
        table().Post();
    TMasterGridForm::done(result);
}

}  // namespace vardel
