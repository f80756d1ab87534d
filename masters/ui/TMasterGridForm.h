#pragma once

#include "TMasterForm.h"
#include "TableColumn.h"

#include <vector>

namespace vardel {

class DbGrid;

// The master window whose records are edited in a grid instead of editors: the grid fills the
// body, Add opens the new row in the grid with the focus in it (when the grid shows an insert
// row), Save first writes the cell being typed in. Specialise as TMasterForm says, with the grid
// in place of the editors; the window obeys no editing keys of its own (the grid keeps Enter and
// the arrows).
class TMasterGridForm : public TMasterForm {
    Q_OBJECT

public:
    TMasterGridForm(Tdmod& dmod, TTzDbf& table, MasterSetup setup, const std::string& gridName,
                    std::vector<TableColumn> columns, QWidget* parent = nullptr);
    ~TMasterGridForm() override;

    void AddButtonClick() override;
    void SaveButtonClick() override;

    DbGrid* grid() const { return grid_; }

protected:
    KeyPreferences keyPreferences() const override { return {}; }
    // Whether Save posts the record; false: Save cancels it. The default: always.
    virtual bool worthStoring() const { return true; }
    // Puts `widget` above the grid.
    void addAboveGrid(QWidget* widget);

private:
    void editNewRow();

    DbGrid* grid_ = nullptr;
};

}  // namespace vardel
