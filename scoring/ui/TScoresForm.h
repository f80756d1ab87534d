#pragma once

#include "ClassKey.h"
#include "ModalRunning.h"
#include "ScorePosting.h"
#include "ScoreWindowSetup.h"

#include <QDialog>

#include <functional>
#include <map>
#include <string>
#include <vector>

class QAction;
class QBoxLayout;
class QComboBox;
class QGroupBox;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace vardel {

inline constexpr const char* kSelectClassCaption = "Select Class then press LOAD ENTRIES button";

class DataSource;
class DayTrialTabs;
class DbNavigator;
class TypedGrid;
class Tdmod;

// The window every score window is made of: day and trial tabs, the class drop-down from the
// running order, Load Entries, the grid of the loaded class typed like the judge's book, the
// section's posting rule run on every post, the three orders with their find button, Calculate
// Placings, printing the class, Delete Highlighted Record, the calculator and the help panel.
//
// Nothing typed is lost: every action of the window first posts the line being typed (settle),
// and a message or another window coming and going keeps the day, trial and class loaded. Around
// its own child windows (course times, High In Trial, the printed book) the window lifts its
// class filter and posting rule, and loads the class again afterwards.
//
// How a score window specialises it: derive, hand a ScoreWindowSetup to the base constructor,
// and override the hooks below where the section differs. Tests call the handlers directly.
class TScoresForm : public QDialog, public ModalRunning {
    Q_OBJECT

public:
    TScoresForm(Tdmod& dmod, ScoreWindowSetup setup, QWidget* parent = nullptr);
    ~TScoresForm() override;

    // Handlers.
    void TrialChosen(int day, int trial);
    void ClassChange(int index);
    void LoadEntriesClick();
    void ArmbandOrderClick();
    void PlacingsOrderClick();
    void RegistrationOrderClick();
    void FindClick();
    void PrintClick();
    void CalculatePlacingsClick();
    void DeleteHighlightedClick();
    void CalculatorClick();
    void HighInTrialClick();
    void RibbonLabelsClick();
    void ShowNotice();
    // Posts the line being typed (an open cell editor first). Every action calls it first.
    void settleLine();

    // Controls and state, for the windows' tests.
    Tdmod& dmod() const { return dmod_; }
    const ScoreWindowSetup& setup() const { return setup_; }
    DayTrialTabs* tabs() const { return tabs_; }
    QComboBox* classBox() const { return classBox_; }
    TypedGrid* grid() const { return grid_; }
    DbNavigator* navigator() const { return navigator_; }
    QPushButton* button(const char* objectName) const;
    QAction* action(const char* objectName) const;
    QStringList helpLines() const;
    QString orderText() const;
    QRadioButton* includeCountsYes() const { return countsYes_; }
    QGroupBox* calculatorPanel() const { return calculatorPanel_; }
    bool classLoaded() const { return loaded_; }
    std::string classKey() const;

protected:
    // Before the class's rows are made: false stops the load (the agility course time check).
    virtual bool prepareLoad(const ClassKey& key);
    // After the rows are made and shown, before the posting rule is installed.
    virtual void afterLoad(const ClassKey& key);
    // The class as the posting rule sees it.
    virtual PostingClass postingClass(const ClassKey& key) const;
    // Prints the loaded class's judge's book from the rows shown (the class filter in force); the
    // class is loaded again afterwards.
    virtual void printClass(const ClassKey& key);
    // Shows or hides the section's own captions for the class (or none).
    virtual void showClassCaptions(const ClassKey* key);

    // Runs a child window with the class filter and posting rule lifted; the class is loaded again
    // afterwards (or only shown again when `reload` is false).
    void runChild(QDialog& window, bool reload = true);
    void runChild(const std::function<void()>& work, bool reload = true);
    // The required-class guard of print, labels and the judge's summary; shows its message.
    bool requireLoadedClass();
    QBoxLayout* captionsLayout() const { return captions_; }
    // Where a derived window adds its own menu items and buttons (from its constructor); no View
    // menu without a High In Trial item.
    QMenu* viewMenu() const { return viewMenu_; }
    QMenu* reportMenu() const { return reportMenu_; }
    QMenu* tasksMenu() const { return tasksMenu_; }
    // Adds a button before "Ribbon Labels".
    void addButton(QPushButton* button);
    void setHelp(const std::vector<std::string>& lines);

    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void done(int result) override;

private:
    enum class Order { Armband, Placings, Registration };

    void buildControls();
    QWidget* buildButtons();
    void buildMenus(QBoxLayout& layout, QBoxLayout& buttons);
    QWidget* buildCalculatorPanel();
    void fillTabs();
    void unloadClass();
    bool loadClass();
    void showClass();
    void fitColumns();
    void installRule();
    void removeRule();
    void applyRule(TTzDbf& results);
    bool checkTyped(const std::string& field, const QString& text);
    void onFieldLeft(const std::string& field);
    void onFieldEntered(const std::string& field, uint32_t recNo);
    void setOrder(Order order);
    void updateControls();
    void closeTables();

    Tdmod& dmod_;
    ScoreWindowSetup setup_;
    int show_ = 0;
    DayTrialTabs* tabs_ = nullptr;
    QComboBox* classBox_ = nullptr;
    QLabel* classLabel_ = nullptr;
    QPlainTextEdit* help_ = nullptr;
    TypedGrid* grid_ = nullptr;
    DataSource* source_ = nullptr;
    DbNavigator* navigator_ = nullptr;
    QLabel* orderText_ = nullptr;
    QLabel* busyNotice_ = nullptr;
    QRadioButton* countsYes_ = nullptr;
    QGroupBox* calculatorPanel_ = nullptr;
    QBoxLayout* captions_ = nullptr;
    QMenu* viewMenu_ = nullptr;
    QMenu* reportMenu_ = nullptr;
    QMenu* tasksMenu_ = nullptr;
    QBoxLayout* buttonRow_ = nullptr;
    std::vector<std::string> classKeys_;
    std::vector<QWidget*> classControls_;  // enabled only while a class is loaded
    std::vector<QAction*> classActions_;
    Order order_ = Order::Armband;
    std::string findKey_;
    bool loaded_ = false;
    bool ruleInstalled_ = false;
    bool typedTimeOrScore_ = false;
    bool scoreWasEmpty_ = false;
    bool typedNq_ = false;
    bool checking_ = false;
    bool noticeShown_ = false;
    bool hiddenDeletedBefore_ = false;
};

}  // namespace vardel
