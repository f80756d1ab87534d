#pragma once

#include "OwnerEditors.h"
#include "TMasterForm.h"

namespace vardel {

class AutoCapitals;
class DbGrid;

// "Owner's Data Base": browse and maintain the owner table.
class TOwnerForm : public TMasterForm {
    Q_OBJECT

public:
    explicit TOwnerForm(Tdmod& dmod, QWidget* parent = nullptr);
    ~TOwnerForm() override;

    void AddButtonClick() override;
    void EditButtonClick() override;
    void StateExit();
    void CountryExit();
    // The short search offered by a click on the editor panel.
    void EditPanelClick();

    const OwnerEditors& editors() const { return editors_; }
    DbGrid* grid() const { return grid_; }

protected:
    void removeAllConfirmed() override;
    void afterPack() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static MasterSetup ownerSetup();

    OwnerEditors editors_;
    DbGrid* grid_ = nullptr;
    AutoCapitals* capitals_ = nullptr;
};

}  // namespace vardel
