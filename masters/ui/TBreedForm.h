#pragma once

#include <QDialog>

#include <array>
#include <string>

class QLabel;
class QPushButton;

namespace vardel {

class DataSource;
class DbGrid;
class DbNavigator;
class Tdmod;

// "Breeds Database": the breed table edited in a grid, in breed name order.
class TBreedForm : public QDialog {
    Q_OBJECT

public:
    explicit TBreedForm(Tdmod& dmod, QWidget* parent = nullptr);
    ~TBreedForm() override;

    void AddButtonClick();
    void EditButtonClick();
    void DeleteButtonClick();
    void SaveButtonClick();
    void CancelButtonClick();
    void FindButtonClick();
    void PackButtonClick();
    void CloseButtonClick();

    // Controls, for the window's tests.
    QPushButton* button(const char* objectName) const;
    DbGrid* grid() const { return grid_; }
    DbNavigator* navigator() const { return navigator_; }
    QString statusText(int panel) const;

protected:
    void done(int result) override;

private:
    QWidget* buildTopBar();
    void showRecord();
    void showEditing();
    void editNewRow();

    Tdmod& dmod_;
    DataSource* source_ = nullptr;
    DbNavigator* navigator_ = nullptr;
    DbGrid* grid_ = nullptr;
    std::array<QLabel*, 2> panels_{};
    std::string lastSearch_;
};

}  // namespace vardel
