#pragma once

#include "MainGuards.h"
#include "ModalRunning.h"
#include "Notes.h"
#include "RichText.h"

#include <QMainWindow>

#include <functional>
#include <initializer_list>
#include <map>
#include <string>

class QAction;
class QDialog;
class QActionGroup;
class QKeyEvent;
class QLabel;
class QMenu;
class QPushButton;
class QToolBar;

namespace vardel {

enum class BookKind;
enum class CombinedSport;
enum class GateSheetKind;
enum class Section;
enum class VerifyOrder;
class DataSource;
class DriveList;
class ShowPanel1;
class TReadinessForm;
struct ReadinessProblem;
class ProgramSettings;
class Tdmod;

// The program's home window: opens and closes the one show worked on, shows its entries and
// runs every menu command.
struct MainMenuEntry;

class TMainForm : public QMainWindow, public ModalRunning {
    Q_OBJECT

public:
    enum class FormState { NoShow, Browsing, Editing };

    TMainForm(Tdmod& dmod, QWidget* parent = nullptr);
    ~TMainForm() override;

    FormState state() const { return state_; }
    // The menu item running `handler` (its object name), or null.
    QAction* action(const std::string& handler) const;
    QMenu* topMenu(const std::string& caption) const;
    QString statusPanelText(int panel) const;

    // The commands, as the menus and buttons run them.
    void FileNew();
    void FileOpen();
    void CloseShow1Click();
    void FilePrintSetup();
    void ImportFrom1Click();
    void FileExit();
    void ShowDates1Click();
    void Options1Click();
    void Calendar1Click();
    void Calculator1Click();
    void HelpAbout();
    void Owners1Click();
    void DogMaster1Click();
    void Judges1Click();
    void Juniors1Click();
    void Mailing1Click();
    void BreedDatabase1Click();
    void Classes1Click();
    void DefineClassorRunningOrder1Click();
    void StandardCourseTimes1Click();
    void JudgeAssignments1Click();
    void AddArmbands1Click();
    // The judge's book commands (TMainFormReports.cpp).
    void AgilityJudgeForm1Click();
    void ObedJudgeBook1Click();
    void Rally1Click();
    void FamilyObedience1Click();
    void BlankAgility1Click();
    void BlankObedience1Click();
    void BlankRally1Click();
    void BlankFamilyObedience1Click();
    void JumpHeightLists1Click();
    // The check-in list commands (TMainFormRingPapers.cpp).
    void ByOwnerPerDay1Click();
    void ByClassMultiday1Click();
    void MultiDaybyOwner1Click();
    void WeightPullOnly1Click();
    // The gate sheet commands (TMainFormRingPapers.cpp).
    void RunningOrderbyClass1Click();
    void Agility2ColumnGateSheets1Click();
    void FamilyObedienceGateSheet1Click();
    void RallyGateSheetsFullPage1Click();
    void GateSheets2Click();
    // The confirmation commands (TMainFormConfirmations.cpp).
    void ViewEntryConfirmationforCurrentDog1Click();
    void ExhibitorSlips1Click();
    void ListofEmailAddressesinShow1Click();
    void EmailAddressesseparatedbycommas1Click();
    void ListofEmailConfirmationsSent1Click();
    void ListofEmailConfirmationsNOTSent1Click();
    void ByInputOrder1Click();
    void ByOwnersLastName1Click();
    void verifyListingCommand(VerifyOrder order);
    void showEntryListing(const QString& caption, const std::function<RichText(Notes&)>& listing);
    // The catalog commands (TMainFormCatalogs.cpp).
    void MiniCatalog1Click();
    void ExhibitorIndexListClick();
    void BreedsEntered1Click();
    // The label commands (TMainFormLabels.cpp).
    void MailingAddressLabels1Click();
    void ReturnAddressLabels1Click();
    void ScoreSheetLabels10Click();
    void ScoreSheetLabels11Click();
    void ScoreSheetLabels12Click();
    void ScoreSheetLabels13Click();
    void ScoreSheetLabels20Click();
    void ScoreSheetLabels21Click();
    void ScoreSheetLabels22Click();
    void ScoreSheetLabels23Click();
    void ScoreSheetLabels14Click();
    void ScoreSheetLabels24Click();
    void CheckInEnvelopes1Click();
    void Armbands1Click();
    // The score input commands (TMainFormScoring.cpp).
    void InputAgilityScoresTimes1Click();
    void InputObedienceScores1Click();
    void InputRallyScores1Click();
    void InputFamilyObedScores1Click();
    // The results commands (TMainFormResults.cpp).
    void ViewResultsforCurrentDog1Click();
    void AbsenteeCounts1Click();
    void AgilityHighCombinedReport1Click();
    void ObedienceHiCombinedList1Click();
    // The weight pull commands (TMainFormWeightPull.cpp).
    void BodyWeights1Click();
    void MaximumWeightPulled1Click();
    void WeightPull3Click();
    // The High In Trial commands (TMainFormHighInTrial.cpp).
    void AgilityHIT1Click();
    void ObedHIT1Click();
    void Rally3Click();
    void HITwinners1Click();
    void AgilityJudgesSummarySheet1Click();
    // Class counts and the listings of the entries.
    void ClassCounts1Click();
    void SpecialNotesListing1Click();
    void AmountsPaidListing1Click();
    void WebTableofEntries1Click();
    void TotalJuniorClubForm1Click();
    // The entry buttons, Index, View and Tasks commands of the entry panel (TMainFormEntries.cpp).
    void AddButtonClick();
    void EditButtonClick();
    void SaveButtonClick();
    void CancelButtonClick();
    void DeleteButtonClick();
    void FindButtonClick();
    void selectOrder(const std::string& handler);
    void HideDeletes1Click();
    void ShowGrid1Click();
    void ReCalcSortKeys1Click();
    void PackbtnClick();
    // The show readiness check (TMainFormReadiness.cpp).
    void CheckShowReadiness1Click();
    // File / "Restore a Backup..." (TMainFormBackups.cpp).
    void RestoreBackup1Click();
    TReadinessForm* readinessWindow() const { return readiness_; }
    // The results transfer and merge commands (TMainFormExchange.cpp).
    void TransferResultsToDisk1Click();
    void MergeResultsData1Click();
    // The drives the transfer windows offer; the system's until a test gives its own.
    void setDriveList(DriveList& drives) { drives_ = &drives; }
    ShowPanel1* entryPanel() const { return entryPanel_; }
    QPushButton* button(const std::string& name) const;
    // Shows a help or notes file of the help folder.
    void showHelpFile(const std::string& fileName, const QString& title = {});

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate();
    void createToolWindows();
    void FormActivate();
    QSize entryPanelWindowSize() const;
    void buildMenus();
    void buildToolBar();
    void buildStatusBar();
    void connectHandler(QAction* item, const MainMenuEntry& entry);
    // Before a command leaves the entry being added or edited: asks whether to save it. True
    // when the command may go on (saved, or the changes dropped); false to stay on the entry.
    bool settleEntry();
    bool entryBeingTyped() const;
    bool closeShow();
    void setNoShowState();
    void setShowOpenState();
    void refreshStatus();
    void showOpened();
    void attachRecordTracking();
    void detachRecordTracking();
    // Runs a window over the entries with record tracking suspended, then puts the entry table
    // back in its order and on its record. A non-empty `order` is the order the window runs in.
    void runOverEntries(const std::function<void()>& window, const std::string& order = {});
    // The entry table back in `order` on `record` (the first when it is gone), tracked again.
    void putEntriesBack(const std::string& order, uint32_t record);
    void runInArmbandOrder(const std::function<void()>& window)
    {
        runOverEntries(window, "ARMBAND");
    }
    // Runs a window that walks the entries without suspending record tracking, the panel kept
    // quiet meanwhile; then puts the entry table back in its order and on its record.
    void runOverTrackedEntries(const std::function<void()>& window);
    // Shows the first guard that fails; true when the command may go on.
    static bool passes(std::initializer_list<std::function<GuardResult()>> guards);
    void judgeBookCommand(BookKind kind);
    void scoreWindowCommand(OfferedSection section);
    void blankBookCommand(BookKind kind);
    // Runs a check-in list window when the armbands and the club are set, record tracking
    // suspended meanwhile.
    void checkInCommand(const std::function<void()>& window);
    // Runs a gate sheet window when the show offers its sport and the armbands, the club and the
    // running order are set, record tracking suspended meanwhile.
    void gateSheetCommand(GateSheetKind kind);
    void scoreSheetLabelsCommand(Section section, bool dayOfShowOnly);
    void weightPullLabelsCommand(bool dayOfShowOnly);
    void highCombinedCommand(CombinedSport sport);
    void highInTrialCommand(Section section);
    // Lists the open show's problems without blocking; `onlyWithProblems` leaves a ready show
    // unannounced (before the ring papers print).
    void showReadiness(bool onlyWithProblems);
    void showReadinessBeforePrinting();
    // Puts the entry panel on the problem's entry and opens the window that mends it.
    void mendReadinessProblem(const ReadinessProblem& problem);
    void connectEntryButtons();
    void flipEntryButtons();
    void focusButton(const char* name);
    bool handleKey(QKeyEvent* key);
    char message(const std::string& caption, char kind, const std::string& text,
                 const std::string& buttons = {});
    DriveList& drives();
    // With no show open: says `why` and runs Open; true when a show is open then.
    bool openShowFirst(const char* why);
    void runOverResultTables(QDialog& window);

    Tdmod& dmod_;
    std::unique_ptr<ProgramSettings> settings_;
    FormState state_ = FormState::NoShow;
    std::map<std::string, QAction*> actions_;
    std::map<std::string, QMenu*> topMenus_;
    QActionGroup* orders_ = nullptr;
    QWidget* showPanel_ = nullptr;
    QLabel* image_ = nullptr;
    ShowPanel1* entryPanel_ = nullptr;
    std::string findText_;
    QLabel* panels_[4] = {};
    std::map<std::string, QPushButton*> buttons_;
    QWidget* navigator_ = nullptr;
    QToolBar* speedBar_ = nullptr;
    DataSource* entrySource_ = nullptr;
    int scrollObserver_ = 0;
    int stateObserver_ = 0;
    QWidget* calendar_ = nullptr;
    QWidget* calculator_ = nullptr;
    TReadinessForm* readiness_ = nullptr;
    DriveList* drives_ = nullptr;
};

}  // namespace vardel
