#pragma once

#include "AddressLabels.h"
#include "MailingList.h"
#include "ModalRunning.h"
#include "TMasterForm.h"

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

class QCheckBox;

namespace vardel {

class DbGrid;
class DbLineEdit;

// "Mailing List Database": the mailing list on the master window pattern, with its sport
// filters, the stored views, the processing of a show into the list and its listings. Opens (and
// reopens) the mailing list table. Processing a show works on the show entry table of the data
// module: the open show is closed and reopened as the command needs; the caller finds the table
// closed afterwards when the open show itself was processed.
class TMailForm : public TMasterForm, public ModalRunning {
    Q_OBJECT

public:
    explicit TMailForm(Tdmod& dmod, QWidget* parent = nullptr);
    ~TMailForm() override;

    // Shows a help file of the program's help folder; without one "Help" does nothing.
    void setHelpHandler(std::function<void(const std::string& fileName)> handler)
    {
        helpHandler_ = std::move(handler);
    }

    // The window's activation: counters, first record, no filter, no stored view.
    void FormActivate();
    void AddButtonClick() override;
    void EditButtonClick() override;
    void DeleteButtonClick() override;
    void ToggleStoredClick();
    void StoredCheckClick();
    // A sport box ("obed", "rally", "agility") clicked: the field follows and is written.
    void SportCheckClick(const std::string& field);
    void FilterClick(int category);
    void HideDeletesClick();
    void StoredOnlyClick();
    void HideStoredClick();
    void ProcessAShowClick();
    void AddressLabelsClick(MailingChoice choice);
    void FullListingClick();
    void StoredListingClick();
    void EmailNamesClick();
    void EmailStringClick();
    void HelpClick();
    void ExitProgramClick();
    void GridCopyClick();
    void GridPasteClick();
    void PanelCopyClick();
    void PanelPasteClick();

    // Controls and state, for tests.
    DbLineEdit* editor(const std::string& field) const;
    QCheckBox* storedCheck() const { return StoredCheck; }
    QCheckBox* sportCheck(const std::string& field) const;
    DbGrid* grid() const { return grid_; }
    QLabel* deletedCountLabel() const { return DeletedCount; }
    QLabel* storedCountLabel() const { return StoredCount; }
    QLabel* lastShowLabel() const { return LastShowProcessed; }
    QLabel* storedOnlyLabel() const { return StoredOnlyLabel; }
    QAction* filterAction(int category) const;
    QAction* hideDeletesAction() const { return HideDeletes; }
    QAction* hideStoredAction() const { return HideStored; }
    QAction* storedOnlyAction() const { return StoredOnly; }
    // A menu item by its caption path ("Reports|Address Labels|Snail Mail Only"), or null.
    QAction* menuItem(const QString& path) const;
    QMenu* gridMenu() const { return gridMenu_; }
    QMenu* panelMenu() const { return panelMenu_; }
    const MailView& view() const { return view_; }
    const MailCounts& counts() const { return counts_; }

protected:
    void recordChanged() override;
    void stateChanged() override;
    void afterPack() override;
    void removeAllConfirmed() override;
    void showEvent(QShowEvent* event) override;

private:
    static MasterSetup mailSetup();
    static TTzDbf& openedMail(Tdmod& dmod);
    void buildEditors();
    void buildDisplays(QWidget* panel);
    void buildGrid();
    void buildMenus();
    void buildPopupMenus();
    void applyFilter(const std::string& expression);
    // No filter and no stored view, as the menus show them.
    void resetView();
    void showCounts();
    void writeStored(bool stored);
    // Writes a logical field of the current record: at once when browsing, into the record
    // being edited otherwise.
    void writeFlag(const std::string& field, bool value);
    void showFlags();
    // The show that was open before Process A Show closed it.
    struct ClosedShow {
        std::filesystem::path file;
        int number = 0;
    };
    void reopen(const std::optional<ClosedShow>& closed);
    std::optional<std::filesystem::path> chooseShowFile();
    void mergeAndRemember(int showNumber);
    void showListing(const RichText& document, const QString& caption, const char* className);

    std::map<std::string, DbLineEdit*> editors_;
    std::map<std::string, QCheckBox*> sports_;
    QLabel* filterPanel_ = nullptr;
    QCheckBox* StoredCheck = nullptr;
    QLabel* DeletedCount = nullptr;
    QLabel* StoredCount = nullptr;
    QLabel* LastShowProcessed = nullptr;
    QLabel* StoredOnlyLabel = nullptr;
    QPushButton* ToggleStoredButton = nullptr;
    QPushButton* ProcessButton = nullptr;
    DbGrid* grid_ = nullptr;
    std::vector<QAction*> filters_;
    QAction* HideDeletes = nullptr;
    QAction* HideStored = nullptr;
    QAction* StoredOnly = nullptr;
    QMenu* gridMenu_ = nullptr;
    QMenu* panelMenu_ = nullptr;
    MailView view_;
    MailCounts counts_;
    std::string lastShow_ = "Unknown";
    std::string gridClip_;
    std::function<void(const std::string&)> helpHandler_;
};

}  // namespace vardel
