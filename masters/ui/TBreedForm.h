#pragma once

#include "TMasterGridForm.h"

namespace vardel {

// "Breeds Database": the breed table edited in a grid, in breed name order. A breed without a
// name is never stored.
class TBreedForm : public TMasterGridForm {
    Q_OBJECT

public:
    explicit TBreedForm(Tdmod& dmod, QWidget* parent = nullptr);
    ~TBreedForm() override;

protected:
    bool worthStoring() const override;

private:
    static MasterSetup breedSetup();
};

}  // namespace vardel
