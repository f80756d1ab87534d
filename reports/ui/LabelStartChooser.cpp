/*
 * Builds the start-label picker in one of two forms fixed at construction: a grid of checkable
 * buttons in an exclusive group, each placed where its label sits on the sheet, or a row box and a
 * column box. start, reset and setSheet each branch on that style. Only the sheet's address is
 * kept, so the sheet passed to the constructor or to setSheet must outlive the chooser.
 */
#include "LabelStartChooser.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vardel {

LabelStartChooser::LabelStartChooser(const LabelSheet& sheet, Style style, const QString& prompt,
                                     QWidget* parent)
    : QWidget(parent), sheet_(&sheet), style_(style)
{
    setObjectName(QStringLiteral("StartChooser"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* box = new QGroupBox(prompt, this);
    box->setObjectName(QStringLiteral("StartGroup"));
    outer->addWidget(box);
    if (style_ == Style::buttons) {
        buttonGrid_ = new QGridLayout(box);
        buttonGrid_->setSpacing(2);
        group_ = new QButtonGroup(this);
        group_->setExclusive(true);
        layOutButtons();
        // The buttons style returns here, so row_ and column_ stay null and rowBox and columnBox
        // give nullptr.
        return;
    }
    auto* form = new QFormLayout(box);
    auto addBox = [&](const char* name, const char* caption) {
        auto* edit = new QLineEdit(QStringLiteral("1"), box);
        edit->setObjectName(QString::fromLatin1(name));
        // The validator keeps the box to whole numbers from 0 to 999; whether the number fits the
        // sheet is not checked here.
        edit->setValidator(new QIntValidator(0, 999, edit));
        edit->setMaximumWidth(60);
        form->addRow(QString::fromLatin1(caption), edit);
        return edit;
    };
    row_ = addBox("RowBox", "Specify the Row to Start");
    column_ = addBox("ColumnBox", "Specify the Column to Start");
}

void LabelStartChooser::layOutButtons()
{
    // The old buttons are taken out of the group and deleted before the new sheet's are made, so
    // ids 1 to perSheet stay unique.
    for (QAbstractButton* button : group_->buttons()) {
        group_->removeButton(button);
        delete button;
    }
    for (int n = 1; n <= sheet_->perSheet(); ++n) {
        auto* button = new QPushButton(QString::number(n), this);
        button->setObjectName(QStringLiteral("Start%1").arg(n));
        button->setCheckable(true);
        button->setAutoDefault(false);
        button->setAccessibleName(QStringLiteral("Start at label %1").arg(n));
        // Wide sheets get wide buttons: the block looks like the sheet.
        button->setMinimumWidth(sheet_->labelWidthMm > 100 ? 90 : 44);
        group_->addButton(button, n);
        const LabelPosition at = startPositionOfButton(*sheet_, n);
        // Grid cells count from 0 while LabelPosition counts from 1, hence the minus one: label
        // position row 2, column 3 goes to cell (1, 2).
        buttonGrid_->addWidget(button, at.row - 1, at.column - 1);
    }
    // Every new layout starts checked at label 1.
    reset();
}

LabelPosition LabelStartChooser::start() const
{
    if (style_ == Style::buttons)
        return startPositionOfButton(*sheet_, std::max(1, group_->checkedId()));
    auto number = [](const QLineEdit* edit) {
        bool ok = false;
        const int value = edit->text().trimmed().toInt(&ok);
        // Text such as "" or "abc" reads as 1, while "0" reads as 0.
        return ok ? value : 1;
    };
    return {number(row_), number(column_)};
}

void LabelStartChooser::reset()
{
    if (style_ == Style::buttons) {
        if (QAbstractButton* first = group_->button(1))
            first->setChecked(true);
        return;
    }
    row_->setText(QStringLiteral("1"));
    column_->setText(QStringLiteral("1"));
}

void LabelStartChooser::setSheet(const LabelSheet& sheet)
{
    sheet_ = &sheet;
    if (style_ == Style::buttons)
        layOutButtons();
    else
        reset();
}

QWidget* LabelStartChooser::startButton(int n) const
{
    // Null in the boxes style, where no group is made.
    return group_ ? group_->button(n) : nullptr;
}

}  // namespace vardel
