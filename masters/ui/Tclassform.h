#pragma once

#include "TMasterGridForm.h"
#include "TTzDbf.h"

class QAction;

namespace vardel {

// "Classes Database": the class table edited in a grid, in one of three orders, with deleted
// classes shown or hidden. While open, a class key is upper-cased before it is posted.
class Tclassform : public TMasterGridForm {
    Q_OBJECT

public:
    explicit Tclassform(Tdmod& dmod, QWidget* parent = nullptr);
    ~Tclassform() override;

    void HideDeletes1Click();
    void Exit1Click();

    QAction* hideDeletesAction() const { return HideDeletes1; }

protected:
    void done(int result) override;

private:
    static MasterSetup classSetup();
    void detachFromTable();

    QAction* HideDeletes1 = nullptr;
    bool attached_ = false;
    TTzDbf::Handler previousBeforePost_;
    bool previousHidden_ = false;
};

}  // namespace vardel
