#pragma once

#include "TMasterGridForm.h"

namespace vardel {

// "Juniors Database": the junior handlers table in a grid edited in place, on the master window
// pattern. Opens the juniors table when it is closed.
class TJuniorsGridForm : public TMasterGridForm {
    Q_OBJECT

public:
    explicit TJuniorsGridForm(Tdmod& dmod, QWidget* parent = nullptr);
    ~TJuniorsGridForm() override;

private:
    static MasterSetup juniorSetup();
    static TTzDbf& openedJuniors(Tdmod& dmod);
};

}  // namespace vardel
