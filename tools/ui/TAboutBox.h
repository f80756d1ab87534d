#pragma once

#include <QDialog>

#include <filesystem>

class QLabel;
class QPushButton;

namespace vardel {

class WindowPlaceKeeper;

// Help / "&About...": the program's name, version and purpose, and OK. Shown modally by the main
// window and released afterwards:
//
//   TAboutBox about(programFolder, this);
//   about.exec();
class TAboutBox : public QDialog {
    Q_OBJECT

public:
    static constexpr const char* kVersion = "Version 5.0";
    static constexpr const char* kPurpose =
        "Entries, judge's books, gate sheets, catalogs, labels, scores and results for the "
        "secretary of a dog-club trial weekend: Agility, Obedience, Rally, Family Obedience and "
        "Weight Pull.";

    explicit TAboutBox(std::filesystem::path programFolder, QWidget* parent = nullptr);
    ~TAboutBox() override;

    QLabel* ProductName = nullptr;
    QLabel* Version = nullptr;
    QLabel* Comments = nullptr;
    QPushButton* OKButton = nullptr;

private:
    WindowPlaceKeeper* place_ = nullptr;
};

}  // namespace vardel
