#pragma once

#include <QDialog>

#include <memory>
#include <string>

class QAction;
class QLabel;

namespace vardel {

class DataSource;
class DbGrid;
class ProgramSettings;
class Tdmod;

// "Show Database": the open show's entries as a read-only grid in the current order, with the
// column layout remembered in the settings file.
class TShwGridForm1 : public QDialog {
    Q_OBJECT

public:
    explicit TShwGridForm1(Tdmod& dmod, QWidget* parent = nullptr);
    ~TShwGridForm1() override;

    void FormActivate();
    void FormDeactivate();
    void FindButtonClick();
    void HideDeletes1Click();
    void ResetToDefaultOrder1Click();
    void selectOrder(const std::string& tag);
    void restoreLayout();
    void saveLayout();

    DbGrid* grid() const { return grid_; }
    QString statusText(int panel) const;
    QAction* hideDeletesItem() const { return hideDeletes_; }

protected:
    void done(int result) override;

private:
    void refreshRecordStatus();

    Tdmod& dmod_;
    std::unique_ptr<ProgramSettings> settings_;
    DataSource* source_;
    DbGrid* grid_;
    QLabel* panels_[4] = {};
    QAction* hideDeletes_ = nullptr;
    std::string findText_;
    int scrollObserver_ = 0;
    bool active_ = false;
};

}  // namespace vardel
