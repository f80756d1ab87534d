/*
 * Shows and edits the standard course times of the open show, one day at a time, with the twelve
 * time and yards fields of each trial laid out as a grid of DbLineEdit editors bound to one
 * DataSource over dmod_.SCT. A day tab positions the course time table on that day's row and
 * enables only the trials that courseTimeTrials reports. Edit, Save and Cancel drive the table's
 * edit state, and stateChanged keeps the buttons in step with it. Leaving a trial 1 field may copy
 * its text into the matching trial 2 field. Any close through done(), and any switch of day, first
 * asks whether to keep a pending change.
 */
#include "TSCTForm3.h"

#include "AnsiText.h"
#include "CourseTimes.h"
#include "DataSource.h"
#include "DayTabs.h"
#include "DbLineEdit.h"
#include "Dialogs.h"
#include "ProgramSettings.h"
#include "Tdmod.h"
#include "WindowPlaceKeeper.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>
#include <QVBoxLayout>

namespace vardel {

namespace {

// Row captions for the three levels, indexed by field index / 4 in buildTrial, so courseTimeFields
// must give at most twelve names. The trailing space of the first caption is trimmed away for the
// accessible names.
const char* const kLevels[3] = {"Agility I ", "Agility II", "Agility III"};

}  // namespace

// show_ is fixed when the form is built, so a later change of dmod.currentShowNumber does not move
// the form to another show.
TSCTForm3::TSCTForm3(Tdmod& dmod, QWidget* parent)
    : QDialog(parent), dmod_(dmod), show_(dmod.currentShowNumber)
{
    setObjectName(QStringLiteral("TSCTForm3"));
    setWindowTitle(QStringLiteral("Standard Course Times"));
    resize(640, 420);
    // The course time table is opened only when it is not already open for this show, so an open
    // table is reused with its current position.
    if (!dmod_.isOpenForShow(dmod_.SCT, show_))
        dmod_.openCourseTimes(show_);
    // The source is built before buildTrial runs because every editor is bound to it there.
    source_ = new DataSource(&dmod_.SCT, this);
    source_->setAutoEdit(false);

    auto* menus = new QMenuBar(this);
    menus->addMenu(QStringLiteral("&File"))
        ->addAction(QStringLiteral("Exit"), this, &QDialog::reject)
        ->setObjectName(QStringLiteral("Exit1"));
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(menus);
    // buildButtons only creates the buttons; their enabled state waits for updateButtons, which
    // needs tabs_ and so cannot run yet.
    layout->addWidget(buildButtons());
    auto* banner = new QLabel(
        QStringLiteral("SCT's entered in Trial 1 will be automatically copied to Trial 2.   "
                       "Change only Trial 2 if different."),
        this);
    banner->setWordWrap(true);
    layout->addWidget(banner);
    tabs_ = new QTabBar(this);
    tabs_->setObjectName(QStringLiteral("DayTabs"));
    tabs_->setAccessibleName(QStringLiteral("Days"));
    layout->addWidget(tabs_);
    auto* trials = new QHBoxLayout;
    trials->addWidget(buildTrial(1));
    trials->addWidget(buildTrial(2));
    layout->addLayout(trials, 1);

    new WindowPlaceKeeper(*this, ProgramSettings(dmod_.folders().root()).file(), "TSCTForm3");

    // Connected only after tabs_ exists, since updateButtons reads tabs_->count().
    connect(source_, &DataSource::stateChanged, this, &TSCTForm3::updateButtons);
    // Tabs are added before currentChanged is connected, so the currentChanged that the first
    // added tab raises does not reach DayTabChanged; showDay(1) is then called directly instead.
    for (const std::string& caption : agilityDayCaptions(dmod_, show_))
        tabs_->addTab(toQString(caption));
    connect(tabs_, &QTabBar::currentChanged, this, &TSCTForm3::DayTabChanged);
    if (tabs_->count() > 0)
        showDay(1);
    // Also covers a show with no agility days: no tab and no showDay call, so Edit stays disabled.
    updateButtons();
}

TSCTForm3::~TSCTForm3()
{
    source_->detach();
}

QWidget* TSCTForm3::buildButtons()
{
    auto* panel = new QWidget(this);
    auto* row = new QHBoxLayout(panel);
    // The object names built from these captions, such as "EditButton", are what button() looks
    // up; updateButtons dereferences the result, so a renamed caption leaves it null.
    const std::pair<const char*, void (TSCTForm3::*)()> actions[] = {
        {"Edit", &TSCTForm3::EditClick},
        {"Save", &TSCTForm3::SaveClick},
        {"Cancel", &TSCTForm3::CancelClick}};
    for (const auto& [caption, handler] : actions) {
        auto* button = new QPushButton(QString::fromLatin1(caption), panel);
        button->setObjectName(QString::fromLatin1(caption) + QStringLiteral("Button"));
        connect(button, &QPushButton::clicked, this, handler);
        row->addWidget(button);
    }
    auto* close = new QPushButton(QStringLiteral("Close"), panel);
    close->setObjectName(QStringLiteral("CloseButton"));
    // Close goes through reject and so through done(), which offers to save a pending edit.
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    row->addWidget(close);
    row->addStretch(1);
    return panel;
}

QWidget* TSCTForm3::buildTrial(int trial)
{
    auto* box = new QGroupBox(QStringLiteral("Trial %1").arg(trial), this);
    auto* grid = new QGridLayout(box);
    const char* headings[4] = {"Div 1", "Div 2", "Div 3", "Yards"};
    for (int column = 0; column < 4; ++column)
        grid->addWidget(new QLabel(QString::fromLatin1(headings[column]), box), 0, column + 1);
    // Field index maps to a cell by level = index / 4 and column = index % 4: index 5 gives level
    // 1 ("Agility II") and column 1 ("Div 2"), placed in grid row 2, column 2, below the headings
    // row and right of the captions column.
    std::vector<std::string> fields = courseTimeFields(trial);
    for (std::size_t index = 0; index < fields.size(); ++index) {
        int level = static_cast<int>(index / 4);
        int column = static_cast<int>(index % 4);
        if (column == 0)
            grid->addWidget(new QLabel(QString::fromLatin1(kLevels[level]), box), level + 1, 0);
        auto* editor = new DbLineEdit(box);
        editor->setObjectName(toQString(fields[index]));
        editor->setAccessibleName(QStringLiteral("Trial %1 %2 %3")
                                      .arg(trial)
                                      .arg(QString::fromLatin1(kLevels[level]).trimmed())
                                      .arg(QString::fromLatin1(headings[column])));
        editor->bind(source_, fields[index]);
        editor->setMaximumWidth(60);
        // Editors start disabled; showDay enables only the trials held on the shown day.
        editor->setEnabled(false);
        // Only trial 1 editors are watched, so focus-out copying and the focus jump start from
        // trial 1 fields alone.
        if (trial == 1)
            editor->installEventFilter(this);
        editors_[fields[index]] = editor;
        grid->addWidget(editor, level + 1, column + 1);
    }
    // The empty row under the three levels takes the spare height, keeping the editors at the top
    // of the box.
    grid->setRowStretch(4, 1);
    return box;
}

DbLineEdit* TSCTForm3::editor(const std::string& field) const
{
    auto found = editors_.find(field);
    // Returns nullptr for a name with no editor, which lets TrialOneFieldExit skip the focus move
    // when focusAfter names nothing on the form.
    return found == editors_.end() ? nullptr : found->second;
}

QPushButton* TSCTForm3::button(const char* objectName) const
{
    return findChild<QPushButton*>(QString::fromLatin1(objectName));
}

bool TSCTForm3::editing() const
{
    return source_->state() == DataSetState::Edit || source_->state() == DataSetState::Insert;
}

void TSCTForm3::updateButtons()
{
    bool isEditing = editing();
    button("EditButton")->setEnabled(!isEditing && tabs_->count() > 0);
    button("SaveButton")->setEnabled(isEditing);
    button("CancelButton")->setEnabled(isEditing);
}

void TSCTForm3::showDay(int day)
{
    day_ = day;
    // Every editor is disabled first, so a trial not held on this day stays disabled after
    // switching from a day where it was held.
    for (auto& [field, editor] : editors_)
        editor->setEnabled(false);
    CourseTimeTrials trials = courseTimeTrials(dmod_);
    for (int trial = 1; trial <= 2; ++trial) {
        if (trial == 1 ? !trials.trial1 : !trials.trial2)
            continue;
        for (const std::string& field : courseTimeFields(trial))
            editors_[field]->setEnabled(true);
    }
    // The day is passed as a single digit character: day 2 gives '2'.
    positionOnCourseTimeDay(dmod_, show_, static_cast<char>('0' + day));
    // Refreshed after positioning so each editor shows the new day's row.
    for (auto& [field, editor] : editors_)
        editor->refresh();
    updateButtons();
}

void TSCTForm3::EditClick()
{
    // day_ stays 0 while no tab has been shown, so a show without agility days can never enter
    // edit.
    if (!editing() && day_ > 0)
        dmod_.SCT.Edit();
}

void TSCTForm3::SaveClick()
{
    if (!editing())
        return;
    dmod_.SCT.Post();
    // The information message follows the post, so it appears only after the row has been written.
    dialogs().messageDialog("", 'I', kVerifyCourseTimesMessage, "");
}

void TSCTForm3::CancelClick()
{
    if (!editing())
        return;
    dmod_.SCT.Cancel();
    // Re-seeks the current day's row after the cancel, so the editors show that day's stored
    // values.
    positionOnCourseTimeDay(dmod_, show_, static_cast<char>('0' + day_));
}

// A changed row is never left behind silently: the secretary chooses to keep it or not.
void TSCTForm3::finishEdit()
{
    if (!editing())
        return;
    // Any answer other than 'Y' discards the change.
    if (dialogs().messageDialog("", '?', " Save your Changes?", "&Yes &No") == 'Y')
        SaveClick();
    else
        CancelClick();
}

void TSCTForm3::DayTabChanged(int index)
{
    // index is negative when the bar loses its last tab; a tab matching the shown day needs no
    // reload.
    if (index < 0 || index + 1 == day_)
        return;
    // Must precede showDay, which repositions the table and would otherwise leave the pending row
    // unresolved.
    finishEdit();
    showDay(index + 1);
}

void TSCTForm3::TrialOneFieldExit(const std::string& field)
{
    std::string target = trialTwoField(field);
    // An empty target means the field has no trial 2 counterpart, and then nothing is copied and
    // the focus is left alone.
    if (target.empty())
        return;
    // Copies only while editing, and only when copiesToTrialTwo accepts the trial 2 field's
    // current text, so a trial 2 value typed on purpose is kept.
    if (editing() && copiesToTrialTwo(dmod_.SCT.GetFieldText(target)))
        dmod_.SCT.PutFieldText(target, dmod_.SCT.GetFieldString(field));
    if (DbLineEdit* next = editor(focusAfter(field))) {
        // Queued: the focus is still leaving `field` while this runs.
        QMetaObject::invokeMethod(
            next, [next] { next->setFocus(Qt::TabFocusReason); }, Qt::QueuedConnection);
    }
}

bool TSCTForm3::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut) {
        if (auto* edit = qobject_cast<DbLineEdit*>(watched))
            TrialOneFieldExit(edit->fieldName());
    }
    // The event is always passed on, so the editor still handles its own focus-out.
    return QDialog::eventFilter(watched, event);
}

void TSCTForm3::done(int result)
{
    // Runs on every path that ends in done(): the Close button, File > Exit, and any other accept
    // or reject.
    finishEdit();
    QDialog::done(result);
}

}  // namespace vardel
