#pragma once

class QLineEdit;

namespace vardel {

// Lets the editor take only a number the field can hold: at most `width` characters of digits,
// with one decimal point and at most `decimals` digits after it when `decimals` is above 0.
// Other keys are refused as they are typed, so nothing typed is silently changed on storing.
void acceptOnlyNumbers(QLineEdit& edit, int width, int decimals);

}  // namespace vardel
