/*
 * Builds the Show Dates dialog in code: a File and Tasks menu bar, a row with a record navigator
 * and the Edit, Find Show, Save, Cancel and Close buttons, the show number, days, date and
 * location fields, and two day boxes. Each day box holds a 7-by-2 grid of offered-section
 * checkboxes and two radio groups for the weight pull type and format. A three-panel status bar
 * sits at the bottom. The constructor orders the ShowDates table by show number. It then either
 * begins a new show, closes at once when the table has no rows, or displays the current row with
 * editing off. The button and field handlers it wires up do the rest of the work.
 */
#include "TShowDatesForm.h"

#include "AnsiText.h"
#include "DataModuleError.h"
#include "Dialogs.h"
#include "NumberRules.h"
#include "NumberText.h"
#include "ProgramSettings.h"
#include "ShowFiles.h"
#include "ShowLifecycle.h"
#include "Tdmod.h"
#include "WindowPlaceKeeper.h"

#include <QButtonGroup>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidgetAction>

namespace vardel {

// settings_ is read from the data folder root and supplies the file the window place keeper uses.
TShowDatesForm::TShowDatesForm(Tdmod& dmod, Mode mode, QWidget* parent)
    : QDialog(parent), dmod_(dmod), mode_(mode),
      settings_(std::make_unique<ProgramSettings>(dmod.folders().root()))
{
    setObjectName(QStringLiteral("TShowDatesForm"));
    setWindowTitle(QStringLiteral("Show Dates"));
    resize(566, 505);
    auto* menus = new QMenuBar(this);
    QMenu* file = menus->addMenu(QStringLiteral("&File"));
    // Exit rejects, which goes through done and cancels any unsaved row.
    file->addAction(QStringLiteral("Exit"), this, &QDialog::reject)
        ->setObjectName(QStringLiteral("Exit1"));
    QMenu* tasks = menus->addMenu(QStringLiteral("&Tasks"));
    tasks
        ->addAction(QStringLiteral("Change the New Show Number"), this,
                    &TShowDatesForm::ChangeShowNumberClick)
        ->setObjectName(QStringLiteral("ChangeShowNumber1"));
    tasks
        ->addAction(QStringLiteral("Remove All Records From Database"), this,
                    &TShowDatesForm::RemoveAllClick)
        ->setObjectName(QStringLiteral("RemoveAll1"));

    // setMenuBar places the menu bar above all of the layout's widgets.
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(menus);
    layout->addWidget(buildToolPanel());
    layout->addWidget(buildFields());
    classesLabel_ = new QLabel(QStringLiteral("Specify the Available Classes for this Show"), this);
    layout->addWidget(classesLabel_);
    auto* days = new QHBoxLayout;
    // There are exactly two day boxes, which matches the two-day maximum.
    for (int day = 0; day < 2; ++day)
        days->addWidget(buildDayBox(day));
    layout->addLayout(days);
    status_ = new QStatusBar(this);
    // Each panel gets stretch 1. display writes the record counter to panel 1, and panel 2 holds
    // the index text.
    for (QLabel*& panel : panels_) {
        panel = new QLabel(status_);
        status_->addPermanentWidget(panel, 1);
    }
    layout->addWidget(status_);

    // The keeper is not stored in a field. It is given this window and the settings file under the
    // key TShowDatesForm.
    new WindowPlaceKeeper(*this, settings_->file(), "TShowDatesForm");

    TTzDbf& dates = dmod_.ShowDates;
    // Ordering by SHOWNUM makes the navigator step in show number order and lets Find seek the
    // five-wide number text.
    dates.SetOrderToTag("SHOWNUM");
    panels_[2]->setText(QStringLiteral("Current Index = Show Number"));
    if (mode_ == Mode::NewShow) {
        // New-show mode appends a row and enters editing straight away, so the empty-table check
        // below does not apply.
        beginNewShow();
    } else if (dates.RecordCount() == 0) {
        message("", 0, "You need to start a New Show from the Main Screen");
        // The call is queued, so the dialog closes from its own event loop after the constructor
        // has returned, not before it is shown.
        QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
    } else {
        // A table that sits past its end or on no record is moved to the first row, so display
        // reads a real row.
        if (dates.Eof() || dates.RecNo() == 0)
            dates.First();
        display();
        setEditing(false);
    }
}

TShowDatesForm::~TShowDatesForm() = default;

QWidget* TShowDatesForm::buildToolPanel()
{
    auto* panel = new QWidget(this);
    auto* row = new QHBoxLayout(panel);
    navigator_ = new QWidget(panel);
    navigator_->setObjectName(QStringLiteral("DBNavigator1"));
    auto* nav = new QHBoxLayout(navigator_);
    nav->setContentsMargins(0, 0, 0, 0);
    // Each navigator button carries the step code that moveTo switches on.
    struct Move {
        const char* caption;
        const char* name;
        int step;
    };
    for (const Move& m : {Move{"|<", "First", -2}, Move{"<", "Prior", -1}, Move{">", "Next", 1},
                          Move{">|", "Last", 2}}) {
        auto* move = new QToolButton(navigator_);
        move->setText(QString::fromLatin1(m.caption));
        move->setAccessibleName(QString::fromLatin1(m.name));
        // step is copied into the lambda because m refers to an element of a temporary initializer
        // list that is gone once the loop ends.
        const int step = m.step;
        connect(move, &QToolButton::clicked, this, [this, step] { moveTo(step); });
        nav->addWidget(move);
    }
    row->addWidget(navigator_);
    struct Button {
        const char* name;
        const char* caption;
        // A pointer to member lets one loop wire all four buttons to their handlers.
        void (TShowDatesForm::*run)();
    };
    for (const Button& b : {Button{"EditButton", "Edit", &TShowDatesForm::EditButtonClick},
                            Button{"FindButton", "Find Show", &TShowDatesForm::FindButtonClick},
                            Button{"SaveButton", "Save", &TShowDatesForm::SaveButtonClick},
                            Button{"CancelButton", "Cancel", &TShowDatesForm::CancelButtonClick}}) {
        auto* button = new QPushButton(QString::fromLatin1(b.caption), panel);
        button->setObjectName(QString::fromLatin1(b.name));
        // With auto-default off, pressing Enter in a field does not click any of these buttons.
        button->setAutoDefault(false);
        // run is captured by value, for the same reason as step above.
        connect(button, &QPushButton::clicked, this, [this, run = b.run] { (this->*run)(); });
        row->addWidget(button);
    }
    auto* close = new QPushButton(QStringLiteral("Close"), panel);
    close->setObjectName(QStringLiteral("CloseButton"));
    close->setAutoDefault(false);
    // Close rejects, so it also passes through done.
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    row->addWidget(close);
    return panel;
}

QWidget* TShowDatesForm::buildFields()
{
    auto* box = new QWidget(this);
    auto* form = new QFormLayout(box);
    showNumber_ = new QLineEdit(box);
    showNumber_->setObjectName(QStringLiteral("ShowNumberEdit"));
    // The show number stays read-only unless ChangeShowNumberClick unlocks it during new-show
    // editing.
    showNumber_->setReadOnly(true);
    form->addRow(QStringLiteral("Show Number"), showNumber_);
    days_ = new QLineEdit(box);
    days_->setObjectName(QStringLiteral("DaysEdit"));
    // Only a single character can be typed. DaysExit judges the value.
    days_->setMaxLength(1);
    days_->setToolTip(QStringLiteral("Enter the Number of days"));
    form->addRow(QStringLiteral("# of Days"), days_);
    form->addRow(new QLabel(QStringLiteral("Maximum of 2 Days"), box));
    auto* dateRow = new QHBoxLayout;
    date_ = new QLineEdit(box);
    date_->setObjectName(QStringLiteral("DateEdit"));
    // The mask allows digits only, in MM/DD/YYYY positions, with a space as the blank. The
    // calendar writes the same layout.
    date_->setInputMask(QStringLiteral("00/00/0000; "));
    date_->setToolTip(QStringLiteral("Enter a date or select from calendar"));
    date_->setAccessibleName(QStringLiteral("Date for first Day"));
    auto* pick = new QToolButton(box);
    pick->setText(QStringLiteral("..."));
    pick->setAccessibleName(QStringLiteral("Calendar"));
    // InstantPopup opens the calendar menu on the first click, with no separate arrow.
    pick->setPopupMode(QToolButton::InstantPopup);
    auto* popup = new QMenu(pick);
    // The calendar sits inside a QMenu through a QWidgetAction, so it behaves as a popup that
    // closes on its own.
    auto* calendar = new QCalendarWidget(popup);
    auto* holder = new QWidgetAction(popup);
    holder->setDefaultWidget(calendar);
    popup->addAction(holder);
    pick->setMenu(popup);
    // DateExit is called directly here because eventFilter does not treat focus moving to a popup
    // as leaving the date field.
    connect(calendar, &QCalendarWidget::clicked, this, [this, popup](QDate day) {
        date_->setText(day.toString(QStringLiteral("MM/dd/yyyy")));
        popup->close();
        DateExit();
    });
    dateRow->addWidget(date_);
    dateRow->addWidget(pick);
    form->addRow(QStringLiteral("Date for first Day"), dateRow);
    location_ = new QLineEdit(box);
    location_->setObjectName(QStringLiteral("LocationEdit"));
    // Limits the location to 30 characters.
    location_->setMaxLength(30);
    form->addRow(QStringLiteral("Location"), location_);
    // Leaving a field is watched on the focus itself: a masked date that is only half typed
    // never finishes editing, and a message box taking the focus is not leaving the field.
    for (QLineEdit* field : {days_, date_, location_, showNumber_})
        field->installEventFilter(this);
    return box;
}

QGroupBox* TShowDatesForm::buildDayBox(int day)
{
    // day is 0 or 1 and is shown as 1 or 2. showDayBoxes later replaces this title with the actual
    // date.
    auto* box = new QGroupBox(QStringLiteral("Day %1 - Date").arg(day + 1), this);
    box->setObjectName(QStringLiteral("Day%1Box").arg(day + 1));
    auto* grid = new QGridLayout(box);
    grid->addWidget(new QLabel(QStringLiteral("Trial #1 "), box), 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("Trial #2"), box), 0, 1);
    for (int trial = 0; trial < 2; ++trial) {
        // Seven sections per trial use kOfferedCaptions for the text and kOfferedSuffixes for the
        // object name.
        for (int section = 0; section < 7; ++section) {
            auto* flag = new QCheckBox(QString::fromLatin1(kOfferedCaptions[section]), box);
            // For example, day index 0 and trial index 1 give "d12" followed by the section's
            // suffix.
            flag->setObjectName(QStringLiteral("d%1t%2%3")
                                    .arg(day + 1)
                                    .arg(trial + 1)
                                    .arg(QLatin1String(kOfferedSuffixes[section])));
            flag->setAccessibleName(QStringLiteral("Day %1 Trial %2 %3")
                                        .arg(day + 1)
                                        .arg(trial + 1)
                                        .arg(QString::fromLatin1(kOfferedCaptions[section])));
            // Row 0 holds the trial labels, so section rows run from 1 to 7, with one column per
            // trial.
            grid->addWidget(flag, section + 1, trial);
            offered_[day][trial][section] = flag;
        }
    }
    // Radio ids run 0, 1, 2 in the order of items. display maps stored types W, S, R to ids 0, 1,
    // 2 and formats A, B to 0, 1. rowFromControls indexes the same arrays by id, so the id order
    // must match kWeightPullTypes and kWeightPullFormats.
    auto addGroup = [&](const char* title, auto items, QButtonGroup*& group, int column) {
        auto* inner = new QGroupBox(QString::fromLatin1(title), box);
        auto* rows = new QVBoxLayout(inner);
        group = new QButtonGroup(inner);
        int id = 0;
        for (const char* item : items) {
            auto* radio = new QRadioButton(QString::fromLatin1(item), inner);
            radio->setAccessibleName(QStringLiteral("Day %1 %2 %3")
                                         .arg(day + 1)
                                         .arg(QString::fromLatin1(title))
                                         .arg(QString::fromLatin1(item)));
            group->addButton(radio, id++);
            rows->addWidget(radio);
        }
        // Both groups go in grid row 8, below the seven section rows.
        grid->addWidget(inner, 8, column);
    };
    addGroup("Weight Pull Type", kWeightPullTypes, wpType_[day], 0);
    addGroup("Format", kWeightPullFormats, wpFormat_[day], 1);
    dayBoxes_[day] = box;
    return box;
}

// Looks a button up by the object name set in buildToolPanel.
QPushButton* TShowDatesForm::button(const char* objectName) const
{
    return findChild<QPushButton*>(QString::fromLatin1(objectName));
}

QString TShowDatesForm::statusText(int panel) const
{
    // A panel index outside 0 to 2 yields an empty string rather than an out-of-range read.
    return panel >= 0 && panel < 3 ? panels_[panel]->text() : QString();
}

// Returns whatever messageDialog returns. RemoveAllClick compares this with 'Y'.
char TShowDatesForm::message(const std::string& caption, char kind, const std::string& text,
                             const std::string& buttons)
{
    return dialogs().messageDialog(caption, kind, text, buttons);
}

}  // namespace vardel
