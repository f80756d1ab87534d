#pragma once

#include <initializer_list>

class QButtonGroup;
class QLabel;
class QLayout;
class QVBoxLayout;
class QWidget;

namespace vardel {

// The plain controls of the label windows' option panels.

// A wrapped line of text, bold when asked.
QLabel* addText(QVBoxLayout* layout, QWidget* parent, const char* text, bool bold = false);

// A titled group of radio buttons numbered from 0, the first chosen.
QButtonGroup* addChoice(QLayout* layout, QWidget* parent, const char* title,
                        std::initializer_list<const char*> items);

}  // namespace vardel
