#pragma once

#include "LabelSheet.h"

#include <QWidget>

#include <vector>

class QButtonGroup;
class QGridLayout;
class QLabel;
class QLineEdit;

namespace vardel {

// Where on the first sheet printing begins: a button per label laid out like the sheet, or, for
// the small labels, a row box and a column box.
class LabelStartChooser : public QWidget {
    Q_OBJECT

public:
    enum class Style { buttons, boxes };

    LabelStartChooser(const LabelSheet& sheet, Style style, const QString& prompt,
                      QWidget* parent = nullptr);

    // The chosen label; a box that does not hold a number reads as 1.
    LabelPosition start() const;
    // Back to the first label.
    void reset();
    // Another sheet of the same style (the buttons are laid out anew).
    void setSheet(const LabelSheet& sheet);
    const LabelSheet& sheet() const { return *sheet_; }

    // Style::buttons: the button of label n (from 1); Style::boxes: the two boxes.
    QWidget* startButton(int n) const;
    QLineEdit* rowBox() const { return row_; }
    QLineEdit* columnBox() const { return column_; }

private:
    void layOutButtons();

    const LabelSheet* sheet_;
    Style style_;
    QButtonGroup* group_ = nullptr;
    QGridLayout* buttonGrid_ = nullptr;
    QLineEdit* row_ = nullptr;
    QLineEdit* column_ = nullptr;
};

}  // namespace vardel
