#pragma once

#include <QString>

#include <string>

namespace vardel {

// An edit mask in the program's notation ("999-999-9999;1; ": '9' an optional digit, '0' a
// required one, 'L'/'l' letters, 'A'/'a' letters or digits, 'C'/'c' any character; then whether
// the literals are stored and the blank character), turned into a Qt input mask.
class EditMask {
public:
    EditMask() = default;
    explicit EditMask(const std::string& mask);

    bool empty() const { return qtMask_.isEmpty(); }
    // The mask for QLineEdit::setInputMask, with its blank character.
    const QString& qtMask() const { return qtMask_; }
    // What is stored for the text a masked line edit shows (its displayText()): empty when no
    // character was typed, without the literals when the mask says they are not stored.
    QString stored(const QString& displayText) const;

private:
    QString qtMask_;
    QString literals_;  // the positions holding a literal, marked with 'L'
    QChar blank_ = ' ';
    bool saveLiterals_ = true;
};

}  // namespace vardel
