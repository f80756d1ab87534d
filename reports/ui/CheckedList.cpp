/*
 * Keeps a checkable list, a Select All / De-Select All toggle, a Select Opposite button and a
 * "Selected records" label in step. The toggle's state is its own button text. ItemChanged keeps
 * the count up to date one click at a time. Bulk changes set settingChecks_ so that ItemChanged
 * ignores the signals they fire, and then set the count once.
 */
#include "CheckedList.h"

#include "AnsiText.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace vardel {

namespace {

const char* const kSelectAll = "Select All";
const char* const kDeselectAll = "De-Select All";

}  // namespace

// The widgets get `parent` as their parent, so the window owns them and places them itself.
CheckedList::CheckedList(QWidget* parent, const QString& listName)
    : QObject(parent), list_(new QListWidget(parent)),
      selectAll_(new QPushButton(QString::fromLatin1(kSelectAll), parent)),
      opposite_(new QPushButton(QStringLiteral("Select Opposite"), parent)),
      counter_(new QLabel(parent))
{
    list_->setObjectName(QStringLiteral("ClassList"));
    list_->setAccessibleName(listName);
    selectAll_->setObjectName(QStringLiteral("SelectAllButton"));
    // With autoDefault off, the button cannot become the dialog's default button, which Enter
    // would press.
    selectAll_->setAutoDefault(false);
    opposite_->setObjectName(QStringLiteral("SelectOppositeButton"));
    opposite_->setAutoDefault(false);
    counter_->setObjectName(QStringLiteral("SelectedLabel"));
    setCounter(0);
    connect(selectAll_, &QPushButton::clicked, this, &CheckedList::SelectAllClick);
    connect(opposite_, &QPushButton::clicked, this, &CheckedList::SelectOppositeClick);
    connect(list_, &QListWidget::itemChanged, this, &CheckedList::ItemChanged);
}

void CheckedList::setItems(const std::vector<std::string>& texts)
{
    // Each new item's setCheckState fires itemChanged; the guard stops these signals from moving
    // the counter, which is then reset to 0.
    settingChecks_ = true;
    list_->clear();
    for (const std::string& text : texts) {
        auto* item = new QListWidgetItem(toQString(text), list_);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    settingChecks_ = false;
    selectAll_->setText(QString::fromLatin1(kSelectAll));
    setCounter(0);
}

std::vector<int> CheckedList::checkedRows() const
{
    std::vector<int> rows;
    for (int row = 0; row < list_->count(); ++row)
        if (list_->item(row)->checkState() == Qt::Checked)
            rows.push_back(row);
    return rows;
}

void CheckedList::setCounter(int count)
{
    count_ = count;
    counter_->setText(QStringLiteral("Selected records = %1").arg(count));
}

void CheckedList::setAllChecked(bool checked)
{
    settingChecks_ = true;
    for (int row = 0; row < list_->count(); ++row)
        list_->item(row)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    settingChecks_ = false;
}

void CheckedList::SelectAllClick()
{
    // The button's text is the toggle's state: after setItems or De-Select All it reads Select
    // All, and a click checks every row.
    const bool selecting = selectAll_->text() == QLatin1String(kSelectAll);
    setAllChecked(selecting);
    setCounter(selecting ? list_->count() : 0);
    selectAll_->setText(QString::fromLatin1(selecting ? kDeselectAll : kSelectAll));
}

void CheckedList::SelectOppositeClick()
{
    settingChecks_ = true;
    int count = 0;
    for (int row = 0; row < list_->count(); ++row) {
        QListWidgetItem* item = list_->item(row);
        // Flips each item and counts the ones that end up checked, so the counter is recounted
        // rather than adjusted.
        const bool checked = item->checkState() != Qt::Checked;
        item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
        count += checked ? 1 : 0;
    }
    settingChecks_ = false;
    setCounter(count);
}

void CheckedList::ItemChanged(QListWidgetItem* item)
{
    if (settingChecks_ || !item)
        return;
    // A check adds 1 and an uncheck takes 1 away from the running count.
    setCounter(count_ + (item->checkState() == Qt::Checked ? 1 : -1));
}

}  // namespace vardel
