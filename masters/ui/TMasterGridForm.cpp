#include "TMasterGridForm.h"

#include "AnsiText.h"
#include "DbGrid.h"
#include "TableModel.h"

#include <QApplication>
#include <QPushButton>
#include <QVBoxLayout>

namespace vardel {

TMasterGridForm::TMasterGridForm(Tdmod& dmod, TTzDbf& table, MasterSetup setup,
                                 const std::string& gridName, std::vector<TableColumn> columns,
                                 QWidget* parent)
    : TMasterForm(dmod, table, std::move(setup), parent)
{
    editorPanel()->hide();
    grid_ = new DbGrid(this);
    grid_->setObjectName(QStringLiteral("DBGrid1"));
    grid_->setAccessibleName(toQString(gridName));
    if (!columns.empty())
        grid_->setColumns(std::move(columns));
    grid_->bind(dataSource());
    bodyLayout()->addWidget(grid_, 1);
}

TMasterGridForm::~TMasterGridForm() = default;

void TMasterGridForm::addAboveGrid(QWidget* widget)
{
    bodyLayout()->insertWidget(bodyLayout()->indexOf(grid_), widget);
}

void TMasterGridForm::AddButtonClick()
{
    TMasterForm::AddButtonClick();
    if (grid_->tableModel()->insertRowShown())
        editNewRow();
}

// The new record is typed into its own row of the grid.
void TMasterGridForm::editNewRow()
{
    const int row = grid_->tableModel()->insertRow();
    if (row < 0)
        return;
    const QModelIndex first = grid_->tableModel()->index(row, 0);
    grid_->setCurrentIndex(first);
    grid_->setFocus(Qt::OtherFocusReason);
    grid_->edit(first);
}

void TMasterGridForm::SaveButtonClick()
{
    // A cell still being typed in is written when its editor loses the focus (an accelerator key
    // leaves the focus where it is).
    if (grid_->isAncestorOf(QApplication::focusWidget()))
        if (QPushButton* save = button(MasterButtonId::Save))
            save->setFocus(Qt::OtherFocusReason);
    if (worthStoring())
        TMasterForm::SaveButtonClick();
    else
        CancelButtonClick();
}

}  // namespace vardel
