#pragma once

#include <QColor>

namespace vardel {

// A colour as the program writes it: one number holding red in its low byte, then green, then
// blue (12695295 is red 255, green 182, blue 193).
inline QColor colourFromValue(unsigned value)
{
    return QColor(static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                  static_cast<int>((value >> 16) & 0xFF));
}

}  // namespace vardel
