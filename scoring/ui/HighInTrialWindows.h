#pragma once

#include "ClassCodes.h"
#include "THighInTrialForm.h"

#include <memory>

class QDialog;
class QWidget;

namespace vardel {

class Tdmod;

// "Agility High In Trial scores for Current Show".
class TAgilHITForm1 : public THighInTrialForm {
    Q_OBJECT

public:
    explicit TAgilHITForm1(Tdmod& dmod, QWidget* parent = nullptr);
};

// "Obedience High In Trial scores for Current Show".
class TObedHITForm1 : public THighInTrialForm {
    Q_OBJECT

public:
    explicit TObedHITForm1(Tdmod& dmod, QWidget* parent = nullptr);
};

// "Rally High In Trial scores for Current Show".
class TRallyHITForm1 : public THighInTrialForm {
    Q_OBJECT

public:
    explicit TRallyHITForm1(Tdmod& dmod, QWidget* parent = nullptr);
};

// The High In Trial window of Agility, Obedience or Rally (the score windows' View menu and the
// main window's Tasks menu open it); null for another section.
// REQUIRES: a show is open.
std::unique_ptr<QDialog> makeHighInTrialWindow(Tdmod& dmod, Section section,
                                               QWidget* parent = nullptr);

}  // namespace vardel
