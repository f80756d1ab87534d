#pragma once

#include <QDialog>

#include <map>
#include <memory>
#include <string>

class QPushButton;
class QTabBar;

namespace vardel {

class DataSource;
class DbLineEdit;
class Tdmod;

// "Standard Course Times": the agility course times and yards of the open show, one row of the
// course time table per day, trial 1 and trial 2 side by side.
class TSCTForm3 : public QDialog {
    Q_OBJECT

public:
    // REQUIRES: a show is open (dmod.currentShowNumber).
    explicit TSCTForm3(Tdmod& dmod, QWidget* parent = nullptr);
    ~TSCTForm3() override;

    void EditClick();
    void SaveClick();
    void CancelClick();
    void DayTabChanged(int index);
    // Leaving a trial 1 field: copies its text into a blank trial 2 field and, after a yards
    // field, moves the focus to the next level.
    void TrialOneFieldExit(const std::string& field);

    // For the window's tests.
    DbLineEdit* editor(const std::string& field) const;
    QTabBar* dayTabs() const { return tabs_; }
    QPushButton* button(const char* objectName) const;
    int day() const { return day_; }

protected:
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildButtons();
    QWidget* buildTrial(int trial);
    void showDay(int day);
    void updateButtons();
    void finishEdit();
    bool editing() const;

    Tdmod& dmod_;
    int show_;
    DataSource* source_ = nullptr;
    QTabBar* tabs_ = nullptr;
    std::map<std::string, DbLineEdit*> editors_;
    int day_ = 0;
};

}  // namespace vardel
