#pragma once

#include "JudgeBookKind.h"

#include <QDialog>

class QPushButton;
class QRadioButton;

namespace vardel {

class Tdmod;

// "Print a Blank Agility Judge's Book" (and the other three): one page of empty lines to fill in
// by hand, with or without the club's name and number.
class TBlankBookForm : public QDialog {
    Q_OBJECT

public:
    TBlankBookForm(Tdmod& dmod, BookKind kind, QWidget* parent = nullptr);
    ~TBlankBookForm() override;

    // Prints the blank book and closes the window.
    void PrintClick();

    QRadioButton* clubInfoYes() const { return clubYes_; }
    QRadioButton* clubInfoNo() const;
    QPushButton* button(const char* objectName) const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    Tdmod& dmod_;
    BookKind kind_;
    QRadioButton* clubYes_ = nullptr;
};

}  // namespace vardel
