#pragma once

#include "DbNavigator.h"
#include "RecordSearch.h"

#include <QDialog>

#include <array>
#include <functional>
#include <string>
#include <vector>

class QAction;
class QKeyEvent;
class QLabel;
class QMenu;
class QHBoxLayout;
class QMenuBar;
class QPushButton;
class QVBoxLayout;

namespace vardel {

class DataSource;
class DbNavigator;
class DeletedDisplay;
class TTzDbf;
class Tdmod;

// How a master window specialises TMasterForm:
//   1. derive, and hand a MasterSetup (caption, class name, buttons, orders, texts) and the table
//      to the base constructor; the base builds the menu bar, the top bar (navigator and
//      buttons), an empty editor panel and the status bar;
//   2. in the derived constructor, build the editors on editorPanel() (bound to dataSource()),
//      register every text editor with addTextEditor() for the deleted display, add a grid or
//      other widgets to bodyLayout(), extra menus to menuBar();
//   3. call start() last: deleted display, keyboard preferences, the window's place, the first
//      order of setup.orders, the first record (positionAtStart());
//   4. override the virtual handlers (calling the base first) and hooks for the window's rules.
// Tests call the handlers directly and read the controls through the accessors below.

enum class MasterButtonId { Find, Add, Edit, Delete, Save, Cancel, Close, Pack };
inline constexpr std::size_t kMasterButtonCount = 8;

struct MasterButton {
    MasterButton(std::string text = {}, std::string tip = {}, std::string name = {})
        : caption(std::move(text)), hint(std::move(tip)), accessibleName(std::move(name))
    {
    }

    std::string caption;
    std::string hint;
    std::string accessibleName;  // empty: the caption
};

// The box Find asks with: the input box "Find Record", or the message dialog with a text box.
enum class FindBox { InputBox, MessageWithText };

// One item of the "Index" menu.
struct MasterOrder {
    std::string item;    // menu caption, e.g. "Last Name"
    std::string tag;     // empty: input order (record numbers)
    std::string hint;    // status hint, may be empty
    std::string status;  // status panel 2; empty: "Current Index = " + item
};

// The index of the order with this tag (compared without case), or -1.
int orderOfTag(const std::vector<MasterOrder>& orders, const std::string& tag);

// What PageUp/PageDown and Esc do with "PgdnAsSave".
enum class SaveKeys {
    ClickWhenEnabled,  // click Save / Cancel when the button is enabled
    ClickAlways,       // click Save / Cancel whatever their state
    PostDirectly,      // post / cancel the table itself (no button handler runs)
};

struct MasterSetup {
    std::string className;  // object name, and the settings section of the window's place
    std::string caption;
    // Captions and hints, indexed by MasterButtonId.
    std::array<MasterButton, kMasterButtonCount> buttons{{
        {"Find", "Find by Current Index"},
        {"Add", "Add a new record"},
        {"Edit", "Edit the current record"},
        {"Delete ", "Toggle Delete/UnDelete current record"},
        {"Save", "Save the current data"},
        {"Cancel", "Cancel the current edits"},
        {"Close", ""},
        {"Pack", "Permanently Remove Deletes"},
    }};
    // Left-to-right order of the buttons in the top bar.
    std::vector<MasterButtonId> buttonOrder{
        MasterButtonId::Find, MasterButtonId::Add,    MasterButtonId::Edit, MasterButtonId::Delete,
        MasterButtonId::Save, MasterButtonId::Cancel, MasterButtonId::Close};
    std::vector<MasterOrder> orders;  // the "Index" menu; the first is chosen by start()
    // start() keeps the table's order (and checks its item) instead of choosing the first.
    bool keepTableOrder = false;
    // start() shows the records marked deleted.
    bool showsDeleted = true;
    // <what> of the find prompt for a tag name ("" in input order); empty function: the item of
    // the current order, "Record #" in input order.
    std::function<std::string(const std::string& tag)> findWhat;
    BadRecordNumber badRecordNumber = BadRecordNumber::TryAgain;
    FindBox findBox = FindBox::InputBox;
    // The navigator's buttons; none: no navigator is shown.
    std::vector<DbNavigator::Button> navigatorButtons{
        DbNavigator::Button::First, DbNavigator::Button::Prior, DbNavigator::Button::Next,
        DbNavigator::Button::Last};
    // Status panel of the record position; empty function: recordPositionText.
    std::function<std::string(uint32_t recNo, uint32_t recordCount)> positionText;
    // A status panel "Show # " + show number between the hints and the record position.
    bool showNumberPanel = false;
    // The button Enter presses; none when it is Close.
    MasterButtonId defaultButton = MasterButtonId::Close;
    bool fileMenu = false;                                           // "File" > "Exit"
    std::string packItem = "Pack/Remove Deletes";                    // "Tasks" item; empty: none
    std::string removeAllItem = "Remove All Records from Database";  // empty: none
    std::string
        removeAllQuestion;  // e.g. "Are you sure you want to permanently remove all Owners?"
    SaveKeys saveKeys = SaveKeys::ClickWhenEnabled;
    // Delete asks the navigator's question before it marks a record deleted (never before it
    // restores one).
    bool confirmDelete = false;
    // The window's place is kept in the settings file; off, the window keeps no place.
    bool keepsPlace = true;
};

// The editing keys a window obeys.
struct KeyPreferences {
    bool enterAsTab = false;
    bool pgdnAsSave = false;
};

class TMasterForm : public QDialog {
    Q_OBJECT

public:
    TMasterForm(Tdmod& dmod, TTzDbf& table, MasterSetup setup, QWidget* parent = nullptr);
    ~TMasterForm() override;

    // Handlers. Add/Edit/Save/Cancel/Delete do the table's part (insert, edit, post, cancel,
    // toggle the deleted mark); overrides call the base first.
    virtual void AddButtonClick();
    virtual void EditButtonClick();
    virtual void SaveButtonClick();
    virtual void CancelButtonClick();
    virtual void DeleteButtonClick();
    virtual void FindButtonClick();
    virtual void CloseButtonClick();  // the default rejects
    void PackClick();
    void RemoveAllClick();
    // Chooses setup.orders[index]: sets the tag, checks the item, writes status panel 2.
    void selectOrder(int index);
    // What a key pressed in the window does with the keyboard preferences; true when used.
    bool handleKey(QKeyEvent* event);

    // Controls and state, for the windows' tests.
    Tdmod& dmod() const { return dmod_; }
    TTzDbf& table() const { return table_; }
    DataSource* dataSource() const { return source_; }
    DbNavigator* navigator() const { return navigator_; }
    QPushButton* button(MasterButtonId which) const;
    QLabel* deletedLabel() const { return deletedLabel_; }
    QString statusText(int panel) const;
    int currentOrder() const { return currentOrder_; }
    QAction* orderAction(int index) const;
    QMenu* tasksMenu() const { return tasksMenu_; }
    const MasterSetup& setup() const { return setup_; }
    bool editing() const;

protected:
    // Building (derived constructor).
    QWidget* editorPanel() const { return editorPanel_; }
    QVBoxLayout* bodyLayout() const { return body_; }
    QMenuBar* menuBar() const { return menuBar_; }
    void addTextEditor(QWidget* editor);
    // A button of the window's own in the top bar, after the setup's buttons.
    QPushButton* addTopBarButton(const QString& caption, const QString& objectName);
    // A status panel of the window's own, after the setup's panels.
    QLabel* addStatusPanel(int stretch);
    void start();

    // Hooks.
    // After every record change, once panel 1 and the deleted display are shown.
    virtual void recordChanged() {}
    // After every change between browse and edit/insert, once the buttons are set.
    virtual void stateChanged() {}
    // Where start() leaves the table; the default goes to the first record when there is none.
    virtual void positionAtStart();
    // After "Remove All" was answered Yes; the default zaps the table.
    virtual void removeAllConfirmed();
    // After a pack (or its refusal); the default refreshes the navigator.
    virtual void afterPack();
    // The keyboard preferences; the default: those held by the data module.
    virtual KeyPreferences keyPreferences() const;

    // Seeks `text` in the current tag; on failure goes back to the record current before and
    // shows "Could not find " + what + " " + text. True when found.
    bool seekOrReport(const std::string& text, const std::string& what);
    // The <what> of the find prompt in the current order.
    std::string currentWhat() const;
    // The previous search text (the find box's default).
    std::string& lastSearch() { return lastSearch_; }

    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void done(int result) override;

private:
    void buildMenus();
    void buildTasksMenu();
    void markOrder(int index);
    QWidget* buildTopBar();
    void buildStatusBar();
    void onRecordChanged();
    void onStateChanged();
    void moveFocus(bool forward);

    Tdmod& dmod_;
    TTzDbf& table_;
    MasterSetup setup_;
    DataSource* source_ = nullptr;
    DbNavigator* navigator_ = nullptr;
    DeletedDisplay* deletedDisplay_ = nullptr;
    std::array<QPushButton*, kMasterButtonCount> buttons_{};
    QLabel* deletedLabel_ = nullptr;
    QHBoxLayout* topBar_ = nullptr;
    std::vector<QLabel*> panels_;  // hints, [show number], record position, [order]
    QLabel* positionPanel_ = nullptr;
    QLabel* orderPanel_ = nullptr;
    QMenuBar* menuBar_ = nullptr;
    QMenu* tasksMenu_ = nullptr;
    std::vector<QAction*> orderActions_;
    QWidget* editorPanel_ = nullptr;
    QVBoxLayout* body_ = nullptr;
    QList<QWidget*> textEditors_;
    std::string lastSearch_;
    int currentOrder_ = -1;
    bool started_ = false;
};

}  // namespace vardel
