/*
 * A dialog for the junior handlers' results of one day and trial, held in the JRInfo table. The
 * user can browse, edit, add, mark deleted and save them, and can print them or blank forms. The
 * constructor opens the current show's junior results and binds one DataSource to the grid and to
 * every editor. Choosing a tab runs loadTrial, which rebuilds the rows with buildJuniorRows and
 * then calls showRows to filter the table to that day and trial. State and scroll observers on the
 * table call refreshButtons, so the buttons and editors follow the table's edit state and current
 * record. Loading, printing, re-creating, packing and closing first call leaveEditing, which drops
 * any unsaved change.
 */
#include "TTotalJrForm.h"

#include "AnsiText.h"
#include "ClassCodes.h"
#include "ClassLookups.h"
#include "DataSource.h"
#include "DayTrialTabs.h"
#include "DbCheckBox.h"
#include "DbComboBox.h"
#include "DbGrid.h"
#include "DbLineEdit.h"
#include "Dialogs.h"
#include "JuniorClubForm.h"
#include "Message.h"
#include "ProgramSettings.h"
#include "ShowOfferings.h"
#include "TableModel.h"
#include "Tdmod.h"
#include "TextRules.h"
#include "WaitCursor.h"
#include "WindowPlaceKeeper.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>
#include <QVBoxLayout>

#include <algorithm>
#include <set>

namespace vardel {

namespace {

// Predicate handed to showDayTabs that returns true for any table, day and trial, so it keeps no
// day out by itself.
bool anyTrial(TTzDbf&, int, int)
{
    return true;
}

// Rows not scored yet stand out.
const QColor kNotScored(255, 165, 0);

}  // namespace

TTotalJrForm::TTotalJrForm(Tdmod& dmod, QWidget* parent) : QDialog(parent), dmod_(dmod)
{
    setObjectName(QStringLiteral("TTotalJrForm"));
    setWindowTitle(QStringLiteral("Total Juniors Form"));
    // The junior results must be open before JRInfo is used below; the JRKEY order sets the order
    // of the grid's rows.
    dmod_.openJuniorResults(dmod_.currentShowNumber);
    TTzDbf& juniors = dmod_.JRInfo;
    juniors.SetOrderToTag("JRKEY");
    // Auto edit is off. The editors only become enabled in refreshButtons while the table is in
    // Edit or Insert state, which the Edit and Add buttons start.
    source_ = new DataSource(&juniors, this);
    source_->setAutoEdit(false);

    auto* bar = new QMenuBar(this);
    QMenu* tasks = bar->addMenu(QStringLiteral("Tasks"));
    tasks->addAction(QStringLiteral("Pack && Remove Deletes"), this, &TTotalJrForm::PackClick);

    tabs_ = new DayTrialTabs(this);

    Grid = new DbGrid(this);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->setAccessibleName(QStringLiteral("Junior results"));
    Grid->bind(source_);
    Grid->setReadOnly(true);
    Grid->setColumns({{"jrnum", "Jr ID #"},
                      {"jrname", "Junior's Name"},
                      {"reg", "Dog's QRB #"},
                      {"dog", "Dog's Name"},
                      {"fullclass", "Class Name"},
                      {"score", "Score", 64},
                      {"place", "Place"},
                      {"arm", "Armband"},
                      {"hit", "HIT"},
                      {"hi_jr", "High Jr"}});
    const FieldSchema& fields = juniors.Fields();
    // findField gives a negative index when there is no score field; the row style then never
    // colours anything.
    const int scoreField = findField(fields, "score");
    // The match ignores case. A score of "noScor" upper-cases to "NOSCOR", so that row gets the
    // kNotScored background; every other row keeps the default colours.
    Grid->tableModel()->setRowStyle([&fields, scoreField](const TableRow& row) {
        RowColours colours;
        if (scoreField >= 0 &&
            upperCased(row.text(fields[static_cast<std::size_t>(scoreField)])) == "NOSCOR")
            colours.background = kNotScored;
        return colours;
    });

    auto* editors = new QGridLayout;
    int at = 0;
    // Lays out three label and editor pairs per grid row: labels go in the even columns and
    // editors in the odd ones. For example, the fourth editor (at = 3) goes to row 1, in columns 0
    // and 1.
    auto place = [&](QWidget* editor, const char* caption, const char* name) {
        editor->setObjectName(QString::fromLatin1(name));
        auto* label = new QLabel(QString::fromLatin1(caption), this);
        label->setBuddy(editor);
        editors->addWidget(label, at / 3, (at % 3) * 2);
        editors->addWidget(editor, at / 3, (at % 3) * 2 + 1);
        ++at;
    };
    // Binds a line edit to one table field, places it with its caption and returns it, so it can
    // be kept in a member.
    auto lineEdit = [&](const char* field, const char* caption, const char* name) {
        auto* edit = new DbLineEdit(this);
        edit->bind(source_, field);
        place(edit, caption, name);
        return edit;
    };
    JrNumEdit = lineEdit("jrnum", "Jr ID Number", "JrNumEdit");
    JrNameEdit = lineEdit("jrname", "Junior's Name", "JrNameEdit");
    DogCombo = new DbComboBox(this);
    DogCombo->bind(source_, "reg");
    place(DogCombo, "Dog's QRB #", "DogCombo");
    ClassCombo = new DbComboBox(this);
    ClassCombo->bind(source_, "fullclass");
    place(ClassCombo, "Class Name", "ClassCombo");
    ScoreEdit = lineEdit("score", "Score", "ScoreEdit");
    PlaceEdit = lineEdit("place", "Placement", "PlaceEdit");
    ArmEdit = lineEdit("arm", "Armband #", "ArmEdit");
    HitCheck = new DbCheckBox(QStringLiteral("High In Trial"), this);
    HitCheck->setObjectName(QStringLiteral("HitCheck"));
    HitCheck->bind(source_, "hit");
    HiJrCheck = new DbCheckBox(QStringLiteral("High Scoring Junior"), this);
    HiJrCheck->setObjectName(QStringLiteral("HiJrCheck"));
    HiJrCheck->bind(source_, "hi_jr");
    // Seven editors leave at at 7, so at / 3 + 1 puts both check boxes on row 3. That is the row
    // after the last editor, in editor columns 1 and 3.
    editors->addWidget(HitCheck, at / 3 + 1, 1);
    editors->addWidget(HiJrCheck, at / 3 + 1, 3);

    auto* recordButtons = new QHBoxLayout;
    // addButton registers each button in buttons_ under its name; button(name) reads it back with
    // map::at, which throws for a name never added.
    for (auto [caption, name] :
         {std::pair{"Edit", "EditButton"}, std::pair{"Add ", "AddButton"},
          std::pair{"Delete", "DeleteButton"}, std::pair{"Save", "SaveButton"},
          std::pair{"Cancel", "CancelButton"}, std::pair{"Preview/Print", "PrintButton"},
          std::pair{"Close", "CloseButton"}})
        recordButtons->addWidget(addButton(QString::fromLatin1(caption), name));
    button("PrintButton")->setToolTip(QStringLiteral("Preview && Print Fill-in Form"));
    auto* formButtons = new QHBoxLayout;
    formButtons->addWidget(
        addButton(QStringLiteral("Delete && Re-Create Junior Records"), "RecreateButton"));
    formButtons->addStretch();
    formButtons->addWidget(
        addButton(QStringLiteral("Print Blank Form with Club Info and Date"), "BlankClubButton"));
    formButtons->addWidget(addButton(QStringLiteral("Print Blank Form"), "BlankButton"));

    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(bar);
    layout->addWidget(tabs_);
    layout->addWidget(Grid, 1);
    layout->addLayout(editors);
    layout->addLayout(recordButtons);
    layout->addLayout(formButtons);
    resize(900, 620);
    new WindowPlaceKeeper(*this, ProgramSettings(dmod_.folders().root()).file(), "TTotalJrForm");

    connect(button("EditButton"), &QPushButton::clicked, this, &TTotalJrForm::EditButtonClick);
    connect(button("AddButton"), &QPushButton::clicked, this, &TTotalJrForm::AddButtonClick);
    connect(button("DeleteButton"), &QPushButton::clicked, this, &TTotalJrForm::DeleteButtonClick);
    connect(button("SaveButton"), &QPushButton::clicked, this, &TTotalJrForm::SaveButtonClick);
    connect(button("CancelButton"), &QPushButton::clicked, this, &TTotalJrForm::CancelButtonClick);
    connect(button("PrintButton"), &QPushButton::clicked, this, &TTotalJrForm::PrintButtonClick);
    connect(button("CloseButton"), &QPushButton::clicked, this, &QDialog::reject);
    connect(button("RecreateButton"), &QPushButton::clicked, this,
            &TTotalJrForm::RecreateButtonClick);
    connect(button("BlankClubButton"), &QPushButton::clicked, this,
            &TTotalJrForm::BlankClubButtonClick);
    connect(button("BlankButton"), &QPushButton::clicked, this, &TTotalJrForm::BlankButtonClick);
    // The observer ids are kept so the destructor can remove both observers.
    observer_ = juniors.AddStateObserver([this] { refreshButtons(); });
    scrollObserver_ = juniors.AddScrollObserver([this] { refreshButtons(); });

    // The dog and class picks are filled before the tabs. chosen is connected before fill, so any
    // choice the tabs signal while being filled already reaches loadTrial.
    fillPicks();
    connect(tabs_, &DayTrialTabs::chosen, this, &TTotalJrForm::loadTrial);
    // Each day offers trial tabs 1 and 2.
    tabs_->fill(showDayTabs(dmod_, anyTrial, ""), [](int) { return std::vector<int>{1, 2}; });
}

TTotalJrForm::~TTotalJrForm()
{
    TTzDbf& juniors = dmod_.JRInfo;
    // The observers are removed before Cancel, so the state change it causes cannot call
    // refreshButtons on a form that is being destroyed.
    juniors.RemoveObserver(observer_);
    juniors.RemoveObserver(scrollObserver_);
    if (juniors.Active()) {
        juniors.Cancel();
        // Clearing the filter leaves JRInfo showing all of its records to later users.
        juniors.SetFilterTo("");
    }
}

QPushButton* TTotalJrForm::addButton(const QString& caption, const char* name)
{
    auto* pushButton = new QPushButton(caption, this);
    pushButton->setObjectName(QString::fromLatin1(name));
    // "&&" shows one ampersand on the button; its name reads the same.
    pushButton->setAccessibleName(
        QString(caption).replace(QStringLiteral("&&"), QStringLiteral("&")));
    buttons_[name] = pushButton;
    return pushButton;
}

QTabBar* TTotalJrForm::dayTabs() const
{
    return tabs_->dayTabs();
}

QTabBar* TTotalJrForm::trialTabs() const
{
    return tabs_->trialTabs();
}

int TTotalJrForm::day() const
{
    // A tab value below 1 is raised to 1. For example, 0 gives day 1, so the filters and new
    // records never use day 0.
    return std::max(tabs_->day(), 1);
}

int TTotalJrForm::trial() const
{
    return std::max(tabs_->trial(), 1);
}

void TTotalJrForm::fillPicks()
{
    // Collects the distinct, non-blank dog registrations of records not marked deleted. The
    // std::set sorts them and removes repeats, so each dog appears once and gets values 0, 1, 2 in
    // ascending order.
    TTzDbf& entries = dmod_.TzDbf1;
    std::set<std::string> regs;
    for (entries.First(); !entries.Eof(); entries.Next())
        if (!entries.Deleted() && !trimmed(entries.GetFieldString("reg")).empty())
            regs.insert(entries.GetFieldString("reg"));
    int value = 0;
    for (const std::string& reg : regs)
        DogCombo->addPick(reg, value++);
    // Messages from className go into quiet and are never shown. The class picks list every
    // Agility class code, then every Obedience one, each named from its day 1, trial 1 flag field.
    Notes quiet;
    value = 0;
    for (Section section : {Section::Agility, Section::Obedience})
        for (const ClassCode& code : classCodes(section))
            ClassCombo->addPick(
                trimmed(className(dmod_, upperCased(flagFieldName(1, 1, code)), quiet)), value++);
}

void TTotalJrForm::leaveEditing()
{
    TTzDbf& juniors = dmod_.JRInfo;
    // Cancels only in Edit or Insert state and does nothing otherwise, so it can be called in any
    // state.
    if (juniors.State() == DataSetState::Edit || juniors.State() == DataSetState::Insert)
        juniors.Cancel();
}

void TTotalJrForm::loadTrial()
{
    leaveEditing();
    Notes notes;
    {
        // The busy cursor is scoped so that it ends before the collected notes are shown.
        WaitCursor busy;
        TTzDbf& juniors = dmod_.JRInfo;
        // The filter is cleared so that buildJuniorRows works on the whole table rather than on
        // the previous day and trial.
        juniors.SetFilterTo("");
        buildJuniorRows(dmod_, day(), trial(), notes);
    }
    for (const Message& note : notes)
        showMessage(note);
    showRows();
}

void TTotalJrForm::showRows()
{
    TTzDbf& juniors = dmod_.JRInfo;
    // The order is set again because the pack and rebuild paths reach here after clearing the
    // filter. For example, day 2 and trial 1 give the filter day = "2" .AND. trial = "1".
    juniors.SetOrderToTag("JRKEY");
    juniors.SetFilterTo("day = \"" + std::to_string(day()) + "\" .AND. trial = \"" +
                        std::to_string(trial()) + "\"");
    // The table moves to its first record before reload, so the grid starts at the top.
    juniors.First();
    Grid->tableModel()->reload();
    refreshButtons();
}

void TTotalJrForm::refreshButtons()
{
    TTzDbf& juniors = dmod_.JRInfo;
    // Returns while the table is closed, since the state and record tests below need an open
    // table.
    if (!juniors.Active())
        return;
    const bool editing =
        juniors.State() == DataSetState::Edit || juniors.State() == DataSetState::Insert;
    // There is no current record at end of file or in an empty table; Edit and Delete are then
    // disabled.
    const bool onRecord = !juniors.Eof() && juniors.RecordCount() > 0;
    button("SaveButton")->setEnabled(editing);
    button("CancelButton")->setEnabled(editing);
    button("EditButton")->setEnabled(!editing && onRecord);
    button("AddButton")->setEnabled(!editing);
    button("DeleteButton")->setEnabled(!editing && onRecord);
    // The caption reads UnDelete when the current record is marked deleted, matching what
    // ToggleDeleted will do next.
    button("DeleteButton")
        ->setText(onRecord && juniors.Deleted() ? QStringLiteral("UnDelete")
                                                : QStringLiteral("Delete"));
    for (QWidget* editor :
         std::initializer_list<QWidget*>{JrNumEdit, JrNameEdit, DogCombo, ClassCombo, ScoreEdit,
                                         PlaceEdit, ArmEdit, HitCheck, HiJrCheck})
        editor->setEnabled(editing);
}

void TTotalJrForm::EditButtonClick()
{
    TTzDbf& juniors = dmod_.JRInfo;
    // Does nothing when there is no current record.
    if (juniors.Eof() || juniors.RecordCount() == 0)
        return;
    juniors.Edit();
    JrNumEdit->setFocus();
}

void TTotalJrForm::AddButtonClick()
{
    TTzDbf& juniors = dmod_.JRInfo;
    juniors.Append();
    // The day and trial are filled in at once, so the new record matches the showRows filter.
    juniors.PutFieldText("day", std::to_string(day()));
    juniors.PutFieldText("trial", std::to_string(trial()));
    JrNumEdit->setFocus();
}

void TTotalJrForm::DeleteButtonClick()
{
    TTzDbf& juniors = dmod_.JRInfo;
    if (juniors.Eof() || juniors.RecordCount() == 0)
        return;
    // Marks or unmarks the record without removing it; only Pack removes marked records. The
    // reload shows the change, and refreshButtons flips the caption.
    juniors.ToggleDeleted();
    Grid->tableModel()->reload();
    refreshButtons();
}

void TTotalJrForm::SaveButtonClick()
{
    TTzDbf& juniors = dmod_.JRInfo;
    if (juniors.State() != DataSetState::Edit && juniors.State() != DataSetState::Insert)
        return;
    // Post stores the record, and FlushDbf then writes the table out. Outside Edit or Insert state
    // the method returns before doing either.
    juniors.Post();
    juniors.FlushDbf();
    refreshButtons();
}

void TTotalJrForm::CancelButtonClick()
{
    leaveEditing();
    refreshButtons();
}

JuniorFormHeader TTotalJrForm::header(bool clubInfo, bool trialTicked) const
{
    JuniorFormHeader header;
    if (clubInfo) {
        const ProgramSettings settings(dmod_.folders().root());
        header.clubName = settings.clubName();
        header.clubId = settings.clubId();
        // '0' + day() turns the day into its digit character, so day 2 gives '2'; only days 1 to 9
        // map to one digit.
        header.dateText = dateOfDay(dmod_, static_cast<char>('0' + day()));
        // The location is filled only when positionOnShow finds the current show in ShowDates;
        // otherwise it stays empty.
        if (positionOnShow(dmod_, dmod_.currentShowNumber))
            header.location = trimmed(dmod_.ShowDates.GetFieldString("location"));
    }
    // Without trialTicked, the header's trial keeps the value JuniorFormHeader starts with.
    if (trialTicked)
        header.trial = trial();
    return header;
}

void TTotalJrForm::PrintButtonClick()
{
    leaveEditing();
    TTzDbf& juniors = dmod_.JRInfo;
    // Building the print rows may move the table's cursor. The record is restored afterwards, but
    // only if it still lies between 1 and RecordCount.
    const uint32_t record = juniors.RecNo();
    const ReportDocument document =
        juniorFormDocument(juniorPrintRows(juniors, day(), trial()), header(true, true));
    dialogs().previewReport(document);
    if (record >= 1 && record <= juniors.RecordCount())
        juniors.Go(record);
    refreshButtons();
}

void TTotalJrForm::BlankClubButtonClick()
{
    // Blank form with the club's name, id, date and location but no trial.
    dialogs().previewReport(juniorFormDocument(blankJuniorRows(), header(true, false)));
}

void TTotalJrForm::BlankButtonClick()
{
    // Blank form with no club information and no trial.
    dialogs().previewReport(juniorFormDocument(blankJuniorRows(), header(false, false)));
}

void TTotalJrForm::RecreateButtonClick()
{
    // Anything but 'Y', the reply for Yes, leaves the records untouched.
    if (dialogs().messageDialog({}, '?',
                                "This will permanently remove all the current;records and "
                                "Re-Build the database from the;show. Are you sure that is "
                                "what you want?",
                                "Yes No") != 'Y')
        return;
    leaveEditing();
    // With the filter cleared, Zap empties the whole table, every day and trial alike; loadTrial
    // then rebuilds only the chosen day and trial.
    dmod_.JRInfo.SetFilterTo("");
    dmod_.JRInfo.Zap();
    loadTrial();
}

void TTotalJrForm::PackClick()
{
    // The reply 'P' stands for the Pack choice; Cancel and any other reply return.
    if (dialogs().messageDialog({}, '?',
                                "Packing the database will permanently remove;all the records "
                                "marked as \"Deleted\".;Are you sure that is what you want?",
                                "Cancel Pack") != 'P')
        return;
    leaveEditing();
    // The filter is cleared so Pack sees the whole table; showRows then applies the day and trial
    // filter again.
    dmod_.JRInfo.SetFilterTo("");
    dmod_.JRInfo.Pack();
    showRows();
}

void TTotalJrForm::closeEvent(QCloseEvent* event)
{
    // Closing by the title bar, and by reject from the Close button or Escape, discards any
    // unsaved edit instead of posting it.
    leaveEditing();
    QDialog::closeEvent(event);
}

void TTotalJrForm::reject()
{
    leaveEditing();
    QDialog::reject();
}

}  // namespace vardel
