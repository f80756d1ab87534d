#pragma once

#include "TMasterForm.h"

namespace vardel {

class DbGrid;

// "Juniors Database": the junior handlers table in a grid edited in place, on the master window
// pattern. Opens the juniors table when it is closed.
class TJuniorsGridForm : public TMasterForm {
    Q_OBJECT

public:
    explicit TJuniorsGridForm(Tdmod& dmod, QWidget* parent = nullptr);
    ~TJuniorsGridForm() override;

    DbGrid* grid() const { return grid_; }

protected:
    // The window has no editing keys of its own.
    KeyPreferences keyPreferences() const override { return {}; }

private:
    static MasterSetup juniorSetup();
    static TTzDbf& openedJuniors(Tdmod& dmod);

    DbGrid* grid_ = nullptr;
};

}  // namespace vardel
