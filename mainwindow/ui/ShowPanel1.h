#pragma once

#include "ClassCodes.h"
#include "EntryCounts.h"
#include "EntryLookupRules.h"
#include "EntryMarkers.h"
#include "EntrySave.h"
#include "WeightPullEntry.h"

#include <QWidget>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

class QAbstractButton;
class QButtonGroup;
class QComboBox;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QTabWidget;

namespace vardel {

class DataSource;
class DbCheckBox;
class DbComboBox;
class DbLineEdit;
class DeletedDisplay;
class Tdmod;

// The entry panel of the main window: one entry of the open show with its owner, the class tabs
// with their check-boxes and entry counts, and the weight pull page. The rules live in the
// mainwindow library; this widget wires them to its controls.
class ShowPanel1 : public QWidget {
    Q_OBJECT

public:
    // Called after the weight pull class section is left: the main window moves the focus to
    // "&Save" when it is enabled.
    std::function<void()> focusSave;
    // Moves the focus to "&Find" (after the owner details window, when not typing an entry).
    std::function<void()> focusFind;
    // Shows a help file of the help folder ("Owner Help").
    std::function<void(const std::string& fileName)> showHelp;
    // Shows the owner name editors (true) or, in their place, the owner pick list.
    void showOwnerEditors(bool showEditors);
    ShowPanel1(Tdmod& dmod, DataSource* entries, QWidget* parent = nullptr);
    ~ShowPanel1() override;

    // The windows the lookups open; tests replace them.
    void setOwnerEditWindow(OwnerEditWindow window) { ownerWindow_ = std::move(window); }
    void setJuniorNameWindow(JuniorNameWindow window) { juniorWindow_ = std::move(window); }
    // The e-mail send window: nothing when it refused to send, else the secretary's answer.
    using SendEmailWindow = std::function<std::optional<bool>()>;
    void setSendEmailWindow(SendEmailWindow window) { sendWindow_ = std::move(window); }
    // The main window's delete and cancel buttons (deleted display; exits towards Cancel).
    void attachButtons(QAbstractButton* deleteButton, QWidget* cancelButton);

    // Operations the main window runs.
    void buildClassTabs();
    void refreshEntryCounts();
    void refreshRecord();  // after every move
    // Shows the owner of the entry on screen in the owner fields (after a window that moved the
    // owner table closes).
    void showEntryOwner();
    void loadPickLists();
    void beginAdd();
    void beginEdit();
    void cancelEdit();
    EntrySaveResult save();
    void afterDeleteToggle();

    // Handlers.
    void TzRegEditExit();
    void HeightEditExit();
    void RadioGroup1Exit();
    void BreedComboBoxExit();
    void OwnerdxPickEdit1Exit();
    void OwnerInfoChange();
    void ChangeOwnerButtonClick();
    void OwnerHelpButtonClick();
    void StateEditExit();
    void JuniorTzEdit1Exit();
    void BitBtn1Click();
    void bodyWeightExit(int day);
    void classSectionExit(int day);
    void classCaptionClick(Section section, std::string_view code);
    // Height division (1) and the weight pull class sections (2, 3): entering starts editing
    // and colours the group aqua; leaving restores the button face colour and stores the choice.
    void radioGroupEnter(int number);
    void radioGroupExit(int number);

    EntryMarkers& markers() { return markers_; }
    int heightDivisionItem() const;
    void selectHeightDivision(int item);
    bool ownerPickShowing() const;
    const EntryCounts& counts() const { return counts_; }
    QTabWidget* pageControl() const { return PageControl1; }
    template <typename T>
    T* control(const char* name) const
    {
        return findChild<T*>(QString::fromLatin1(name));
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // ShowPanel1.cpp
    void buildDogFields();
    void buildOwnerFields();
    void buildEntryFields();
    DbLineEdit* addEdit(QWidget* box, int row, int column, const char* caption, const char* name,
                        DataSource* source, const char* field, bool upper = false);
    void watch(QWidget* widget);
    void showAutomaticNote(QObject* watched, QEvent* event);
    void clearOwnerDisplay();
    void setRadioGroupsFromRecord();
    bool exitToCancel() const;
    void startEditing();
    // ShowPanel1Typing.cpp
    void setUpPickListTyping();
    bool pickListKeyPress(QObject* watched, QKeyEvent* key);
    void radioGroupFocus(QObject* watched, QEvent* event);
    // ShowPanel1Classes.cpp
    void buildClassPages();
    QWidget* buildSectionPage(Section section);
    QWidget* buildWeightPullPage();
    void enableBoxes();
    void showCounts();
    static void selectItem(QButtonGroup* group, int item);

    Tdmod& dmod_;
    DataSource* entries_;
    DataSource* owners_;
    EntryMarkers markers_;
    EntryCounts counts_;
    std::vector<OwnerItem> ownerItems_;
    OwnerEditWindow ownerWindow_;
    JuniorNameWindow juniorWindow_;
    SendEmailWindow sendWindow_;
    QWidget* cancelButton_ = nullptr;
    DeletedDisplay* deletedDisplay_ = nullptr;
    QList<QWidget*> textEditors_;
    std::vector<DbCheckBox*> classBoxes_;
    std::map<std::string, QWidget*> pages_;
    QLabel* countLabels_[EntryCounts::LineCount][4] = {};
    QLabel* nonRegLabels_[4] = {};
    QTabWidget* PageControl1 = nullptr;
    QButtonGroup* RadioGroup1 = nullptr;
    QButtonGroup* sectionGroups_[2] = {};
    QComboBox* OwnerdxPickEdit1 = nullptr;
    DbComboBox* BreedComboBox = nullptr;
    QLabel* DeleteLabel = nullptr;
};

}  // namespace vardel
