#pragma once

#include "TMasterGridForm.h"

#include <memory>
#include <string>

class QAction;

namespace vardel {

class ProgramSettings;

// "Show Database": the open show's entries as a read-only grid in the current order, with the
// column layout remembered in the settings file.
class TShwGridForm1 : public TMasterGridForm {
    Q_OBJECT

public:
    explicit TShwGridForm1(Tdmod& dmod, QWidget* parent = nullptr);
    ~TShwGridForm1() override;

    void FormActivate();
    void FormDeactivate();
    void FindButtonClick() override;
    void HideDeletes1Click();
    void ResetToDefaultOrder1Click();
    void restoreLayout();
    void saveLayout();

    QAction* hideDeletesItem() const { return hideDeletes_; }

protected:
    void done(int result) override;

private:
    static MasterSetup gridSetup();

    std::unique_ptr<ProgramSettings> settings_;
    QAction* hideDeletes_ = nullptr;
    std::string findText_;
    bool active_ = false;
};

}  // namespace vardel
