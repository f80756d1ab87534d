#pragma once

#include <QDialog>

#include <filesystem>
#include <memory>
#include <string>

class QPrinter;
class QPushButton;
class QTextEdit;

namespace vardel {

class WindowPlaceKeeper;

// The help viewer: shows a help or version-notes file of the program folder's help/ folder and
// prints it. The main window sets the file name, then shows the viewer modally and releases it:
//
//   Thelpform helpform(programFolder, this);
//   helpform.setHelpFile("qrbhowto.rtf", QStringLiteral("How to Start A Show"));
//   helpform.exec();
//
// The file is loaded each time the window is shown; a missing file gives an information box
// and an empty viewer.
class Thelpform : public QDialog {
    Q_OBJECT

public:
    explicit Thelpform(std::filesystem::path programFolder, QWidget* parent = nullptr);
    ~Thelpform() override;

    // `title` is the caption and the printed page header; empty: the file name.
    void setHelpFile(const std::string& fileName, const QString& title = {});
    const std::string& helpFile() const { return fileName_; }

    QTextEdit* richEdit() const { return RichEdit1; }
    QPushButton* closeButton() const { return Button1; }
    QPushButton* printButton() const { return Button2; }

    // Loads the help file into RichEdit1 (done on every showing).
    void FormActivate();
    void Button1Click();
    void Button2Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QPrinter& printer();

    std::filesystem::path programFolder_;
    std::string fileName_;
    QTextEdit* RichEdit1 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    WindowPlaceKeeper* place_ = nullptr;
    std::unique_ptr<QPrinter> localPrinter_;
};

}  // namespace vardel
