#pragma once

#include <QDialog>

class QMenuBar;
class QPlainTextEdit;
class QPushButton;

namespace vardel {

class Tdmod;

// "Mini Catalog": a sample of the printed format and "&Print", which draws the whole show's
// catalog and shows it in the preview.
class TMiniCatalogForm : public QDialog {
    Q_OBJECT

public:
    explicit TMiniCatalogForm(Tdmod& dmod, QWidget* parent = nullptr);
    ~TMiniCatalogForm() override;

    void PrintButtonClick();
    void CloseButtonClick();
    void Exit1Click();
    void CatalogDefaults1Click();

    QPushButton* printButton() const { return PrintButton; }
    QPushButton* closeButton() const { return CloseButton; }
    QPlainTextEdit* sample() const { return Sample; }
    QMenuBar* menuBar() const { return MenuBar; }

private:
    Tdmod& dmod_;
    QMenuBar* MenuBar = nullptr;
    QPlainTextEdit* Sample = nullptr;
    QPushButton* PrintButton = nullptr;
    QPushButton* CloseButton = nullptr;
};

}  // namespace vardel
