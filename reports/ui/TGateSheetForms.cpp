/*
 * Sets up and runs the five gate sheet windows on top of TReportForm. setupOf picks the caption,
 * section and tab kind for each GateSheetKind, and the constructor adds the format, dog name and
 * spacing choices that kind uses. buildReport turns the chosen day, ring and classes into a
 * document. The two-column agility and family obedience kinds fill the gate table once, just after
 * the window first shows, and print its rows; the others fill it from the checked classes on each
 * print. The full-page kinds load their spacing and dog name choices from the program settings on
 * activation, and save them on deactivation or when the tables close.
 */
#include "TGateSheetForms.h"

#include "AnsiText.h"
#include "ProgramSettings.h"
#include "Tdmod.h"
#include "WaitCursor.h"

#include <QAction>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QRadioButton>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

namespace vardel {

namespace {

const char* const kRegisteredNameNote =
    "The Registered Name will be used if the CallName is blank.";
const char* const kRallyDivisionsNote = "Height Divisions will only be shown for Rally 3 classes";
const char* const kNoFamilyObedience = "Sorry, no Family Obedience Classes in this Ring";

// Starts from the busy notice and print caption shared by all kinds, then sets the names, section
// and choice for the given kind.
ReportSetup setupOf(GateSheetKind kind)
{
    ReportSetup setup;
    setup.busyNotice = "Obtaining Data - Please Be Patient!";
    setup.printCaption = "Preview / Print";
    switch (kind) {
    case GateSheetKind::agilityTwoColumn:
        setup.className = "TAgilityGate2ColForm";
        setup.caption = "Agility Gate Sheets - 2 Column Format";
        setup.choice = ReportChoice::daySecond;
        break;
    case GateSheetKind::agilityFullPage:
        setup.className = "TAgilityGateFullForm";
        setup.caption = "Print Agility Running Order Gate Sheets";
        break;
    case GateSheetKind::rallyTwoColumn:
        setup.className = "TRallyGate2ColForm";
        setup.caption = "Rally Gate Sheets - 2 Column Format";
        setup.section = Section::Rally;
        setup.shortWeekdays = true;
        break;
    case GateSheetKind::rallyFullPage:
        setup.className = "TRallyGateFullForm";
        setup.caption = "Rally Gate Sheets - Full Page Format - With Space for SCORE";
        setup.section = Section::Rally;
        break;
    case GateSheetKind::familyObedience:
        setup.className = "TFamObedGateForm";
        setup.caption = "Family Obedience Gate Sheets";
        setup.section = Section::FamObed;
        setup.choice = ReportChoice::daySecond;
        break;
    }
    // Only agilityTwoColumn and familyObedience set daySecond, so only they get View Report and no
    // busy notice.
    if (setup.choice == ReportChoice::daySecond) {
        setup.printCaption = "View Report";
        setup.busyNotice.clear();
    }
    return setup;
}

// Adds a word-wrapped line of fixed text to the layout, owned by parent.
QLabel* addNote(QWidget* parent, QVBoxLayout* layout, const char* text)
{
    auto* label = new QLabel(QString::fromLatin1(text), parent);
    label->setWordWrap(true);
    layout->addWidget(label);
    return label;
}

}  // namespace

TGateSheetForm::TGateSheetForm(Tdmod& dmod, GateSheetKind kind, QWidget* parent)
    : TReportForm(dmod, setupOf(kind), parent), kind_(kind)
{
    // Read before the tabs are rebuilt, because secondTabs makes one ring tab per ring.
    ringCount_ = gateRingCount(dmod);
    // These two kinds get only the format group, in the choice layout; the others get the dog name
    // choice and notes in the options layout.
    const bool twoColumnFormats =
        kind == GateSheetKind::agilityTwoColumn || kind == GateSheetKind::familyObedience;
    if (twoColumnFormats) {
        const char* second =
            kind == GateSheetKind::agilityTwoColumn
                ? "Format 2  --   Armband #     Call Name    Breed  "
                : "Format 2  --   Armband #     Call Name    Breed    Handler/Owner";
        formatGroup_ =
            addChoice("FormatGroup", "Which Format?  ",
                      {"Format 1  --   Armband #     Breed       Handler/Owner", second}, formats_);
        choiceLayout()->addWidget(formatGroup_);
        if (kind == GateSheetKind::agilityTwoColumn) {
            addNote(this, choiceLayout(), "Default Format is #1");
            addNote(this, choiceLayout(), "Format #2 only available if Call Name is Activated");
        }
        choiceLayout()->addStretch(1);
        resize(620, 330);
    } else {
        optionsLayout()->addWidget(
            addChoice("DogNameGroup", "Dog's Name  ", {"Registered Name", "Call Name"}, dogNames_));
        // Only the full-page kinds have the spacing choice and the Options menu; for the rest
        // spacings_ stays empty, which RestorePrintDefaults1Click and buildReport check.
        if (fullPage()) {
            optionsLayout()->addWidget(addChoice(
                "SpacingGroup", "Class Spacing",
                {"Blank Lines Between Classes", "Page Break Between Classes"}, spacings_));
            auto* menus = new QMenuBar(this);
            restoreDefaults_ = menus->addMenu(QStringLiteral("&Options"))
                                   ->addAction(QStringLiteral("Restore Print Defaults"), this,
                                               &TGateSheetForm::RestorePrintDefaults1Click);
            restoreDefaults_->setObjectName(QStringLiteral("RestorePrintDefaults1"));
            layout()->setMenuBar(menus);
        }
        addNote(this, optionsLayout(), kRegisteredNameNote);
        if (section() == Section::Rally)
            addNote(this, optionsLayout(), kRallyDivisionsNote);
        resize(820, 520);
    }
    // The base built its tabs before this window's rings were known.
    DayTabChange(0);
    // Loads the saved choices of the full-page kinds now that their buttons exist; the other kinds
    // return at once.
    FormActivate();
}

TGateSheetForm::~TGateSheetForm() = default;

QGroupBox* TGateSheetForm::addChoice(const char* objectName, const char* title,
                                     std::initializer_list<const char*> items,
                                     std::vector<QRadioButton*>& buttons)
{
    auto* group = new QGroupBox(QString::fromLatin1(title), this);
    group->setObjectName(QString::fromLatin1(objectName));
    auto* column = new QVBoxLayout(group);
    for (const char* item : items) {
        auto* button = new QRadioButton(QString::fromLatin1(item), group);
        column->addWidget(button);
        buttons.push_back(button);
    }
    // The first item starts checked; items must not be empty, because front() is used.
    buttons.front()->setChecked(true);
    return group;
}

QRadioButton* TGateSheetForm::formatButton(int number) const
{
    // Format numbers start at 1, so number 1 is formats_[0]; an out-of-range number, or any kind
    // without the format group, gives null.
    return number >= 1 && number <= static_cast<int>(formats_.size())
               ? formats_[static_cast<std::size_t>(number - 1)]
               : nullptr;
}

QRadioButton* TGateSheetForm::dogNameButton(int item) const
{
    // Null for an item outside the list; the two-column agility and family obedience windows have
    // no dog name buttons, so every item gives null there.
    return item >= 0 && item < static_cast<int>(dogNames_.size())
               ? dogNames_[static_cast<std::size_t>(item)]
               : nullptr;
}

QRadioButton* TGateSheetForm::spacingButton(int item) const
{
    return item >= 0 && item < static_cast<int>(spacings_.size())
               ? spacings_[static_cast<std::size_t>(item)]
               : nullptr;
}

bool TGateSheetForm::fullPage() const
{
    return kind_ == GateSheetKind::agilityFullPage || kind_ == GateSheetKind::rallyFullPage;
}

bool TGateSheetForm::fillsOnOpening() const
{
    return kind_ == GateSheetKind::agilityTwoColumn || kind_ == GateSheetKind::familyObedience;
}

Section TGateSheetForm::section() const
{
    return setup().section;
}

void TGateSheetForm::RestorePrintDefaults1Click()
{
    // Checks Blank Lines Between Classes; outside the full-page kinds spacings_ is empty and
    // nothing happens.
    if (!spacings_.empty())
        spacings_[0]->setChecked(true);
}

std::vector<TReportForm::ChoiceTab> TGateSheetForm::secondTabs(int dayNumber)
{
    std::vector<ChoiceTab> tabs;
    // A day with no trial of the section gets no ring tabs. Otherwise rings 1 to ringCount_ get
    // tabs; with 3 rings, a full-page window shows Ring # 1 to Ring # 3, each tab carrying its
    // ring number.
    if (reportTrials(dmod(), section(), dayNumber).empty())
        return tabs;
    const std::string prefix = fullPage() ? "Ring # " : "Ring ";
    for (int ring = 1; ring <= ringCount_; ++ring)
        tabs.push_back({prefix + std::to_string(ring), ring});
    return tabs;
}

std::vector<ClassChoice> TGateSheetForm::classesOf(int dayNumber, int ring)
{
    // The rally two-column window orders classes by trial; every other kind orders them by ring.
    return gateClasses(dmod(), section(), dayNumber, ring,
                       kind_ == GateSheetKind::rallyTwoColumn ? GateClassOrder::byTrial
                                                              : GateClassOrder::byRing);
}

ReportDocument TGateSheetForm::buildReport(const ReportSelection& selection, Notes& notes)
{
    const std::string clubName = ProgramSettings(dmod().folders().root()).clubName();
    // The second tab's value is a ring number, as secondTabs sets it, even though the field is
    // named trial.
    const int ring = selection.trial;
    // Index 1 is Call Name; the empty check covers the kinds without dog name buttons.
    const bool callNames = !dogNames_.empty() && dogNames_[1]->isChecked();
    // The call name format needs the second format button checked and the group enabled, which
    // showEvent allows only when call names are in use. In every other case, including kinds with
    // no format group, the breed format is used.
    const GateFormat format =
        formats_.size() == 2 && formats_[1]->isChecked() && formatGroup_->isEnabled()
            ? GateFormat::callName
            : GateFormat::breed;
    // The work tables are opened before either path reads or fills the gate table.
    dmod().openWorkTables();
    // These kinds print what fillOnOpening put in the gate table, taking only the chosen ring's
    // rows.
    if (fillsOnOpening()) {
        const std::vector<ReportRow> rows = gateRows(dmod(), selection.day, ring);
        // Passes whether there are two or more rings, while the full-page path below always passes
        // true.
        const std::string title = runningOrderTitle(ring, selection.dateText, ringCount_ >= 2);
        if (kind_ == GateSheetKind::agilityTwoColumn)
            return agilityTwoColumnDocument(rows, clubName, title, format);
        // With no rows for this ring, family obedience adds a note and returns an empty document;
        // two-column agility prints even an empty list.
        if (rows.empty()) {
            notes.push_back({"", 0, kNoFamilyObedience, ""});
            return {};
        }
        return familyObedienceDocument(rows, clubName, title, format);
    }
    // The other kinds refill the gate table from the checked classes on each print, then read the
    // ring's rows.
    fillGateForClasses(dmod(), section(), selection.day, ring, selection.classKeys, notes);
    const std::vector<ReportRow> rows = gateRows(dmod(), selection.day, ring);
    const std::string title = runningOrderTitle(ring, selection.dateText, true);
    // The second spacing button means a page break between classes; kinds without spacing buttons
    // get false.
    const FullPageOptions options{callNames, !spacings_.empty() && spacings_[1]->isChecked()};
    switch (kind_) {
    case GateSheetKind::agilityFullPage:
        return agilityFullPageDocument(rows, clubName, title, options);
    case GateSheetKind::rallyFullPage: return rallyFullPageDocument(rows, clubName, title, options);
    // Only rallyTwoColumn reaches default, because fillsOnOpening already took the other
    // two-column kinds; it uses the call name choice alone.
    default: return rallyTwoColumnDocument(rows, clubName, title, callNames);
    }
}

// Closing also counts as leaving the window: the choices are kept first.
void TGateSheetForm::closeTables()
{
    FormDeactivate();
    // The filter is removed before the gate table closes; a table that is not open is left as it
    // is.
    if (dmod().Vgate.Active()) {
        dmod().Vgate.SetFilterTo("");
        dmod().Vgate.Close();
    }
}

void TGateSheetForm::showEvent(QShowEvent* showing)
{
    TReportForm::showEvent(showing);
    // Spontaneous shows come from the window system, for example when the window is restored; only
    // the program's own show resets the format and starts the fill.
    if (showing->spontaneous())
        return;
    // formatGroup_ exists only for the two-column agility and family obedience kinds.
    if (formatGroup_) {
        // Format 1 unless call names are in use.
        formats_[0]->setChecked(true);
        formatGroup_->setEnabled(dmod().preferences.useCallName);
    }
    // The rows are built once the window is on screen, so their messages show over it.
    if (fillsOnOpening())
        QTimer::singleShot(0, this, &TGateSheetForm::fillOnOpening);
}

void TGateSheetForm::fillOnOpening()
{
    // The notes are shown one by one after the wait cursor has gone.
    Notes notes;
    {
        WaitCursor hourglass;
        dmod().openWorkTables();
        fillGateByFlags(dmod(), section(), notes);
    }
    for (const Message& note : notes)
        showMessage(note);
}

bool TGateSheetForm::event(QEvent* happening)
{
    // Activation reloads the saved choices and deactivation stores them; both do nothing outside
    // the full-page kinds.
    if (happening->type() == QEvent::WindowActivate)
        FormActivate();
    else if (happening->type() == QEvent::WindowDeactivate)
        FormDeactivate();
    return TReportForm::event(happening);
}

void TGateSheetForm::FormActivate()
{
    if (!fullPage())
        return;
    const ProgramSettings settings(dmod().folders().root());
    const GateSheet sheet =
        kind_ == GateSheetKind::agilityFullPage ? GateSheet::Agility : GateSheet::Rally;
    // A saved value other than 1 falls back to item 0, so 0 or 2 gives blank lines and the
    // registered name.
    const int spacing = settings.gateSheetClassBreaks(sheet);
    const int dogName = settings.gateSheetDogName(sheet);
    spacings_[spacing == 1 ? 1 : 0]->setChecked(true);
    dogNames_[dogName == 1 ? 1 : 0]->setChecked(true);
}

void TGateSheetForm::FormDeactivate()
{
    if (!fullPage())
        return;
    ProgramSettings settings(dmod().folders().root());
    const GateSheet sheet =
        kind_ == GateSheetKind::agilityFullPage ? GateSheet::Agility : GateSheet::Rally;
    // Saves 1 when the second button is checked and 0 otherwise, which are the values FormActivate
    // reads back.
    settings.setGateSheetClassBreaks(sheet, spacings_[1]->isChecked() ? 1 : 0);
    settings.setGateSheetDogName(sheet, dogNames_[1]->isChecked() ? 1 : 0);
}

}  // namespace vardel
