#pragma once

#include "TScoresForm.h"

namespace vardel {

// "Input/Update Rally Scores": run time and score out of 100; Rally 3 is placed over all height
// divisions and printed one division at a time.
class TRallyScoresForm1 : public TScoresForm {
    Q_OBJECT

public:
    explicit TRallyScoresForm1(Tdmod& dmod, QWidget* parent = nullptr);

protected:
    void printClass(const ClassKey& key) override;
};

}  // namespace vardel
