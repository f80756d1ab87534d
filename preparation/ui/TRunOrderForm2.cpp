/*
 * Lets the user arrange each day's classes into an unassigned list and two ring lists. The
 * constructor prepares the show's running order, and if that fails exec refuses to open. Choosing
 * a day tab loads that day's DayLists into lists_. Every edit (drop, move all, flip) changes
 * lists_ through a helper, marks the form changed and redraws the three views from lists_. Saving
 * writes lists_ for the shown day, and both switching days and closing ask to save unsaved edits
 * first.
 */
#include "TRunOrderForm2.h"

#include "AnsiText.h"
#include "DayTabs.h"
#include "Dialogs.h"
#include "Message.h"
#include "ProgramSettings.h"
#include "RunOrderList.h"
#include "RunningOrder.h"
#include "Tdmod.h"
#include "WindowPlaceKeeper.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace vardel {

namespace {

const char* const kDragNote =
    "Drag and Drop each class from the UNASSIGNED box to the RING boxes for each day of your "
    "Trial.   Classes may also be moved up or down by dragging within the Ring boxes to get the "
    "correct order. ";
const char* const kUseNote =
    "The Running Order defined here is used for printing the Gate Sheets and other "
    "reports/labels.";

QLabel* wrappedLabel(const char* text, QWidget* parent)
{
    auto* label = new QLabel(QString::fromLatin1(text), parent);
    label->setWordWrap(true);
    return label;
}

}  // namespace

// The order of steps matters: buildHeader creates save_ and cancel_ before setChanged uses them.
TRunOrderForm2::TRunOrderForm2(Tdmod& dmod, int showNumber, QWidget* parent)
    : QDialog(parent), dmod_(dmod), show_(showNumber)
{
    setObjectName(QStringLiteral("TRunOrderForm2"));
    setWindowTitle(QStringLiteral("Running Order and Assigned Classes"));
    resize(760, 560);
    auto* menus = new QMenuBar(this);
    menus->addMenu(QStringLiteral("&File"))
        ->addAction(QStringLiteral("Exit"), this, &QDialog::reject)
        ->setObjectName(QStringLiteral("Exit1"));
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(menus);
    layout->addWidget(buildHeader());
    tabs_ = new QTabBar(this);
    tabs_->setObjectName(QStringLiteral("DayTabs"));
    tabs_->setAccessibleName(QStringLiteral("Days"));
    layout->addWidget(tabs_);
    layout->addWidget(buildLists(), 1);

    new WindowPlaceKeeper(*this, ProgramSettings(dmod_.folders().root()).file(), "TRunOrderForm2");

    Notes notes;
    ready_ = prepareRunOrder(dmod_, show_, notes);
    // Notes from preparing are shown even when preparing succeeds.
    for (const Message& note : notes)
        showMessage(note);
    // On failure, both buttons are disabled and no tabs or tab signal are set up; exec then
    // returns Rejected without showing the window.
    if (!ready_) {
        setChanged(false);
        showMessage(kShowNotDefined);
        return;
    }
    // Tabs are added before the signal is connected, because adding the first tab changes the
    // current index; showDay(1) then loads day 1 explicitly.
    for (const std::string& caption : showDayCaptions(dmod_, show_))
        tabs_->addTab(toQString(caption));
    connect(tabs_, &QTabBar::currentChanged, this, &TRunOrderForm2::DayTabChanged);
    showDay(1);
}

TRunOrderForm2::~TRunOrderForm2() = default;

int TRunOrderForm2::exec()
{
    return ready_ ? QDialog::exec() : QDialog::Rejected;
}

QWidget* TRunOrderForm2::buildHeader()
{
    auto* header = new QWidget(this);
    auto* grid = new QGridLayout(header);
    auto* showLabel = new QLabel(QStringLiteral("Show #"), header);
    grid->addWidget(showLabel, 0, 0);
    showNumber_ = new QLineEdit(QString::number(show_), header);
    showNumber_->setObjectName(QStringLiteral("ShowNumber"));
    showNumber_->setReadOnly(true);
    showNumber_->setMaximumWidth(70);
    showLabel->setBuddy(showNumber_);
    grid->addWidget(showNumber_, 0, 1);
    // The drag note spans two grid rows beside the show number.
    grid->addWidget(wrappedLabel(kDragNote, header), 0, 2, 2, 1);
    grid->addWidget(wrappedLabel(kUseNote, header), 2, 2);
    grid->setColumnStretch(2, 1);

    auto* buttons = new QVBoxLayout;
    auto* close = new QPushButton(QStringLiteral("Close"), header);
    close->setObjectName(QStringLiteral("CloseButton"));
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    save_ = new QPushButton(QStringLiteral("Save Changes"), header);
    save_->setObjectName(QStringLiteral("SaveButton"));
    connect(save_, &QPushButton::clicked, this, &TRunOrderForm2::SaveChangesClick);
    cancel_ = new QPushButton(QStringLiteral("&Cancel Changes"), header);
    cancel_->setObjectName(QStringLiteral("CancelButton"));
    connect(cancel_, &QPushButton::clicked, this, &TRunOrderForm2::CancelChangesClick);
    for (QPushButton* button : {close, save_, cancel_})
        buttons->addWidget(button);
    // The button column spans all three header rows.
    grid->addLayout(buttons, 0, 3, 3, 1);
    return header;
}

QWidget* TRunOrderForm2::buildLists()
{
    auto* page = new QWidget(this);
    auto* row = new QHBoxLayout(page);
    auto* unassigned = new QVBoxLayout;
    unassigned->addWidget(new QLabel(QStringLiteral("UnAssigned Classes"), page));
    unassigned->addWidget(new QLabel(QStringLiteral("(Trial # - Class - Division)"), page));
    // Index 0 is the unassigned list, and buildRingColumn puts ring n at index n, so a view's
    // index is also its list index in DayLists.
    views_[0] = new RunOrderList(page);
    views_[0]->setObjectName(QStringLiteral("UnAssignedList"));
    views_[0]->setAccessibleName(QStringLiteral("UnAssigned Classes"));
    unassigned->addWidget(views_[0], 1);
    auto* moveAll = new QHBoxLayout;
    moveAll->addWidget(new QLabel(QStringLiteral("MOVE ALL to"), page));
    for (int ring = 1; ring <= 2; ++ring) {
        auto* button = new QPushButton(QStringLiteral("Ring %1").arg(ring), page);
        button->setObjectName(QStringLiteral("MoveAllRing%1").arg(ring));
        connect(button, &QPushButton::clicked, this, [this, ring] { MoveAllClick(ring); });
        moveAll->addWidget(button);
    }
    unassigned->addLayout(moveAll);
    row->addLayout(unassigned, 1);
    for (int ring = 1; ring <= 2; ++ring)
        row->addWidget(buildRingColumn(ring), 1);
    // Connected only after both ring columns exist; each drop is reported with its own view index
    // as the target.
    for (int index = 0; index < 3; ++index) {
        connect(views_[static_cast<std::size_t>(index)], &RunOrderList::itemsDropped, this,
                [this, index](RunOrderList* source, int dropRow) {
                    onDropped(index, source, dropRow);
                });
    }
    return page;
}

QWidget* TRunOrderForm2::buildRingColumn(int ring)
{
    auto* column = new QWidget(this);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(QStringLiteral("Ring %1").arg(ring), column));
    auto* view = new RunOrderList(column);
    view->setObjectName(QStringLiteral("Ring%1List").arg(ring));
    view->setAccessibleName(QStringLiteral("Ring %1").arg(ring));
    views_[static_cast<std::size_t>(ring)] = view;
    layout->addWidget(view, 1);
    auto* arrows = new QHBoxLayout;
    auto* arrow = new QToolButton(column);
    arrow->setObjectName(QStringLiteral("FlipRing%1").arg(ring));
    arrow->setArrowType(Qt::UpArrow);
    arrow->setAccessibleName(QStringLiteral("Flip Order of Ring %1").arg(ring));
    connect(arrow, &QToolButton::clicked, this, [this, ring] { ArrowClick(ring); });
    arrows->addWidget(arrow);
    arrows->addWidget(new QLabel(QStringLiteral("Use Arrows to Flip Order"), column));
    arrows->addStretch(1);
    layout->addLayout(arrows);
    return column;
}

void TRunOrderForm2::showDay(int day)
{
    day_ = day;
    // Days are numbered from 1; for example, day 2 is passed as '2'. Reloading discards any
    // unsaved edits, which CancelChangesClick relies on.
    lists_ = runOrderDay(dmod_, static_cast<char>('0' + day));
    setChanged(false);
    display();
}

void TRunOrderForm2::display()
{
    // Each view is cleared and rebuilt from lists_, so lists_, not the widgets, holds the order.
    for (std::size_t index = 0; index < views_.size(); ++index) {
        views_[index]->clear();
        for (const std::string& text : lists_.lists[index])
            views_[index]->addItem(toQString(text));
    }
}

void TRunOrderForm2::setChanged(bool changed)
{
    changed_ = changed;
    // Save and Cancel are enabled only while there are unsaved edits.
    save_->setEnabled(changed);
    cancel_->setEnabled(changed);
}

void TRunOrderForm2::onDropped(int target, RunOrderList* source, int row)
{
    int from = -1;
    // The source view is found by pointer; a drop from a widget other than the three views is
    // ignored.
    for (std::size_t index = 0; index < views_.size(); ++index) {
        if (views_[index] == source)
            from = static_cast<int>(index);
    }
    if (from < 0)
        return;
    std::vector<int> rows;
    // Within one list only the current row moves; between lists all selected rows go.
    if (from == target) {
        rows.push_back(source->currentRow());
    } else {
        for (const QModelIndex& index : source->selectionModel()->selectedRows())
            rows.push_back(index.row());
    }
    dropItems(from, rows, target, row);
}

void TRunOrderForm2::dropItems(int from, const std::vector<int>& rows, int to, int dropRow)
{
    bool moved = false;
    if (from == to) {
        if (!rows.empty() && from >= 0 && from < 3)
            moved =
                moveWithinList(lists_.lists[static_cast<std::size_t>(from)], rows.front(), dropRow);
    } else {
        moved = moveBetweenLists(lists_, from, rows, to);
    }
    // Nothing is marked changed or redrawn unless the helper reports that something actually
    // moved.
    if (!moved)
        return;
    setChanged(true);
    display();
}

void TRunOrderForm2::MoveAllClick(int ring)
{
    // Marks a change only when moveAllToRing reports one.
    if (!moveAllToRing(lists_, ring))
        return;
    setChanged(true);
    display();
}

void TRunOrderForm2::ArrowClick(int ring)
{
    // Marks a change only when reverseRing reports one.
    if (!reverseRing(lists_, ring))
        return;
    setChanged(true);
    display();
}

void TRunOrderForm2::SaveChangesClick()
{
    Notes notes;
    saveRunOrderDay(dmod_, show_, static_cast<char>('0' + day_), lists_, notes);
    for (const Message& note : notes)
        showMessage(note);
    // Marked unchanged after the notes are shown, whatever they say.
    setChanged(false);
}

void TRunOrderForm2::CancelChangesClick()
{
    showDay(day_);
}

void TRunOrderForm2::askToSave()
{
    // Asks only when there are unsaved edits; any answer other than 'Y' leaves them to be dropped
    // by the reload or the close that follows.
    if (changed_ && dialogs().messageDialog("", '?', " Save your Changes?", "&Yes &No") == 'Y')
        SaveChangesClick();
}

void TRunOrderForm2::DayTabChanged(int index)
{
    // Tab indexes start at 0 and day_ at 1, so tab 1 is day 2; choosing the day already shown does
    // nothing.
    if (index < 0 || index + 1 == day_)
        return;
    askToSave();
    showDay(index + 1);
}

void TRunOrderForm2::done(int result)
{
    // Close, File > Exit and the window's close button all reject the dialog, which reaches done,
    // so each of them asks to save first.
    askToSave();
    QDialog::done(result);
}

}  // namespace vardel
