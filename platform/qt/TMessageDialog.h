#pragma once

#include <QDialog>
#include <QList>
#include <QStringList>

#include <string>

class QHBoxLayout;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace vardel {

// The program's modal message dialog: an icon chosen by a kind letter, the text broken into
// lines, one button per caption. Tests build it, read it and click its buttons without exec().
class TMessageDialog : public QDialog {
    Q_OBJECT

public:
    // `caption` empty: the program title. `kind`: '!', '?', 'H', 'I', 'A' or 0. `buttons`: a
    // blank-separated caption list, empty for "&OK". With `withTextBox` a one-line text box
    // holding `initialText` sits under the text.
    TMessageDialog(const std::string& caption, char kind, const std::string& text,
                   const std::string& buttons, bool withTextBox = false,
                   const std::string& initialText = std::string(), QWidget* parent = nullptr);

    // The caption of a message given an empty one.
    static QString programTitle();

    char kind() const { return kind_; }
    const QStringList& lines() const { return lines_; }
    const QList<QPushButton*>& buttons() const { return buttons_; }
    QLineEdit* textBox() const { return textBox_; }
    // The accelerator letter of the pressed button; Escape (or closing) gives the last button's.
    char pressed() const { return pressed_; }
    std::string editedText() const;

    void reject() override;

private:
    void addIcon(QHBoxLayout* row);
    void addButtons(const std::string& buttons, QVBoxLayout* column);
    void press(char letter);

    char kind_;
    QStringList lines_;
    QList<QPushButton*> buttons_;
    QLineEdit* textBox_ = nullptr;
    char cancelLetter_ = 0;
    char pressed_ = 0;
};

}  // namespace vardel
