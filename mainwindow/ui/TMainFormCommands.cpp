// The main window's menu bar and its show commands: new, open, close, show dates, preferences.

#include "TMainForm.h"

#include "AnsiText.h"
#include "DataModuleError.h"
#include "Dialogs.h"
#include "MainMenu.h"
#include "ProgramSettings.h"
#include "ShowLifecycle.h"
#include "ShowPanel1.h"
#include "TDefaultsForm.h"
#include "TShowDatesForm.h"
#include "Tdmod.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

namespace vardel {

namespace {

// The help or notes file each help command shows.
const std::map<std::string, std::string>& helpFiles()
{
    static const std::map<std::string, std::string> files = {
        {"HowToStart1Click", "qrbhowto.rtf"},
        {"ScoreSheetLabelsHelp1Click", "qrbscorlabs.rtf"},
        {"WeightPullHelp1Click", "qrbwtpull.rtf"},
        {"MissingClassNames1Click", "missingnames.rtf"},
        {"HowToTransfer1Click", "qrbTranShow2.rtf"},
        {"HowToTransfer2Click", "qrbTranShow2.rtf"},
        {"NewSecretary1Click", "QRBNewSec.txt"},
        {"HowToMerge1Click", "qrbMerge.rtf"},
        {"HowToMerge2Click", "qrbMerge.rtf"},
        {"Version51Click", "~qrb5Notes.txt"},
        {"Version41Click", "~qrb4Notes.txt"},
        {"Version31Click", "~qrb3Notes.txt"},
    };
    return files;
}

}  // namespace

void TMainForm::buildMenus()
{
    orders_ = new QActionGroup(this);
    // One order at a time, and none while no show is open.
    orders_->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    std::map<QString, QMenu*> menus;
    for (const MainMenuEntry& entry : mainMenuEntries()) {
        QStringList path =
            QString::fromLatin1(entry.path.data(), static_cast<int>(entry.path.size()))
                .split(QLatin1Char('|'));
        QString key;
        QMenu* parent = nullptr;
        for (int level = 0; level + 1 < path.size(); ++level) {
            key += QLatin1Char('|') + path[level];
            QMenu*& menu = menus[key];
            if (!menu) {
                menu = parent ? parent->addMenu(path[level]) : menuBar()->addMenu(path[level]);
                if (!parent)
                    topMenus_[path[level].toStdString()] = menu;
            }
            parent = menu;
        }
        QAction* item = parent->addAction(path.back());
        std::string handler(entry.handler);
        item->setObjectName(QString::fromStdString(handler));
        actions_[handler] = item;
        connectHandler(item, handler);
    }
}

void TMainForm::connectHandler(QAction* item, const std::string& handler)
{
    static const std::map<std::string, void (TMainForm::*)()> commands = {
        {"FileNew", &TMainForm::FileNew},
        {"FileOpen", &TMainForm::FileOpen},
        {"CloseShow1Click", &TMainForm::CloseShow1Click},
        {"FilePrintSetup", &TMainForm::FilePrintSetup},
        {"FileExit", &TMainForm::FileExit},
        {"ShowDates1Click", &TMainForm::ShowDates1Click},
        {"Options1Click", &TMainForm::Options1Click},
        {"Calendar1Click", &TMainForm::Calendar1Click},
        {"Calculator1Click", &TMainForm::Calculator1Click},
        {"HelpAbout", &TMainForm::HelpAbout},
        {"Owners1Click", &TMainForm::Owners1Click},
        {"DogMaster1Click", &TMainForm::DogMaster1Click},
        {"Judges1Click", &TMainForm::Judges1Click},
        {"Juniors1Click", &TMainForm::Juniors1Click},
        {"BreedDatabase1Click", &TMainForm::BreedDatabase1Click},
        {"Classes1Click", &TMainForm::Classes1Click},
        {"DefineClassorRunningOrder1Click", &TMainForm::DefineClassorRunningOrder1Click},
        {"StandardCourseTimes1Click", &TMainForm::StandardCourseTimes1Click},
        {"HideDeletes1Click", &TMainForm::HideDeletes1Click},
        {"ShowGrid1Click", &TMainForm::ShowGrid1Click},
        {"ReCalcSortKeys1Click", &TMainForm::ReCalcSortKeys1Click},
        {"PackbtnClick", &TMainForm::PackbtnClick},
    };
    for (const char* order :
         {"LastName1Click", "QRB1Click", "ArmbandIndexClick", "DogsName1Click",
          "AscendingHeights1Click", "DescendingHeights1Click", "InputOrder1Click"}) {
        if (handler == order) {
            item->setCheckable(true);
            orders_->addAction(item);
            connect(item, &QAction::triggered, this, [this, handler] { selectOrder(handler); });
            return;
        }
    }
    if (auto it = commands.find(handler); it != commands.end()) {
        connect(item, &QAction::triggered, this, [this, run = it->second] { (this->*run)(); });
        return;
    }
    if (auto it = helpFiles().find(handler); it != helpFiles().end())
        connect(item, &QAction::triggered, this, [this, item, file = it->second] {
            showHelpFile(file, item->text().remove(QLatin1Char('&')).trimmed());
        });
}

void TMainForm::FileNew()
{
    if (!closeShow())
        return;
    {
        TShowDatesForm dates(dmod_, TShowDatesForm::Mode::NewShow, this);
        dates.exec();
    }
    if (!dmod_.TzDbf1.Active())
        return;
    showOpened();
}

void TMainForm::FileOpen()
{
    while (true) {
        if (!closeShow())
            return;
        std::string last = settings_->lastOpenedShow();
        std::string proposed =
            last == "Unknown" ? std::string() : std::filesystem::path(last).filename().string();
        std::optional<std::filesystem::path> chosen =
            dialogs().openFile("QRB Show Databases", dmod_.folders().shows(),
                               "Show Databases  (*.dbf)|*.dbf", proposed);
        if (!chosen)
            return;
        OpenShowResult result;
        try {
            result = openShowFile(dmod_, *settings_, *chosen);
        } catch (const EDataModuleError& error) {
            message("", 'H', error.what());
            return;
        }
        if (result.outcome == OpenShowOutcome::Opened)
            break;
        message(result.message.caption, result.message.kind, result.message.text);
        if (result.outcome == OpenShowOutcome::OldVersion)
            return;
    }
    showOpened();
}

// Puts the window on the show just opened or created.
void TMainForm::showOpened()
{
    attachRecordTracking();
    dmod_.TzDbf1.SetHideDeletedRecs(false);
    dmod_.TzDbf1.First();
    setShowOpenState();
    action("LastName1Click")->setChecked(true);
    entryPanel_->buildClassTabs();
    entryPanel_->selectHeightDivision(0);
    entryPanel_->refreshEntryCounts();
    entryPanel_->refreshRecord();
    QApplication::processEvents();
    if (dmod_.TzDbf1.RecordCount() == 0) {
        message("", 0, kEmptyShowMessage);
        buttons_["AddButton"]->setFocus();
    } else {
        buttons_["FindButton"]->setFocus();
    }
}

void TMainForm::CloseShow1Click()
{
    closeShow();
}

bool TMainForm::closeShow()
{
    if (!settleEntry())
        return false;
    if (dmod_.TzDbf1.Active()) {
        detachRecordTracking();
        dmod_.closeShowTable();
    }
    if (dmod_.ShwJudges.Active())
        dmod_.ShwJudges.Close();
    if (dmod_.RunOrder.Active())
        dmod_.RunOrder.Close();
    setNoShowState();
    return true;
}

void TMainForm::FilePrintSetup()
{
    dialogs().printerSetupDialog();
}

void TMainForm::FileExit()
{
    close();
}

void TMainForm::ShowDates1Click()
{
    if (dmod_.ShowDates.RecordCount() == 0) {
        message("", 0, "You have not started any Show yet - ;Go to FILE/New Trial");
        return;
    }
    TShowDatesForm dates(dmod_, TShowDatesForm::Mode::Edit, this);
    dates.exec();
    if (dmod_.TzDbf1.Active())
        refreshStatus();
}

void TMainForm::Options1Click()
{
    if (!closeShow())
        return;
    {
        TDefaultsForm defaults(dmod_, this);
        defaults.exec();
    }
    dmod_.preferences.load(*settings_);
}

}  // namespace vardel
