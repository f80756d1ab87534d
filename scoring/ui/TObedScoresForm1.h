#pragma once

#include "TScoresForm.h"

namespace vardel {

// "Input/Update Obedience Scores": the score, run-off marks and Q/NQ of each dog of a regular or
// non-regular obedience class.
class TObedScoresForm1 : public TScoresForm {
    Q_OBJECT

public:
    explicit TObedScoresForm1(Tdmod& dmod, QWidget* parent = nullptr);
};

// "Input/Update Family Obedience Scores": as obedience, out of 100.
class TFamObedScoresForm1 : public TScoresForm {
    Q_OBJECT

public:
    explicit TFamObedScoresForm1(Tdmod& dmod, QWidget* parent = nullptr);
};

}  // namespace vardel
