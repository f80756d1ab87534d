// The main window's menu bar and its show commands: new, open, close, show dates, preferences.

#include "TMainForm.h"

#include "BulkBackup.h"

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

// Builds the menu bar from mainMenuEntries(): each path is split on '|', every segment but the
// last names a menu level, and the last is the item's text. Menus are cached by their joined
// prefix, so entries that share a prefix share one submenu; for "File|New" and "File|Open" the key
// "|File" makes one top-level File menu that holds both items.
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
            // A reference into the map, so a menu created here is stored under its key for the
            // entries that follow.
            QMenu*& menu = menus[key];
            if (!menu) {
                menu = parent ? parent->addMenu(path[level]) : menuBar()->addMenu(path[level]);
                // Only top-level menus go into topMenus_, keyed by their own text.
                if (!parent)
                    topMenus_[path[level].toStdString()] = menu;
            }
            parent = menu;
        }
        QAction* item = parent->addAction(path.back());
        std::string handler(entry.handler);
        // The handler name is both the item's object name and its key in actions_; a later entry
        // with the same handler replaces the earlier one there.
        item->setObjectName(QString::fromStdString(handler));
        actions_[handler] = item;
        connectHandler(item, entry);
    }
}

// Picks one binding by precedence: a member function to run, else a help file, else an order; an
// entry with none of them gets an item that does nothing. A help item titles its page with its
// text minus '&' and outer spaces, so "&Contents " gives "Contents".
void TMainForm::connectHandler(QAction* item, const MainMenuEntry& entry)
{
    if (entry.run) {
        connect(item, &QAction::triggered, this, [this, run = entry.run] { (this->*run)(); });
    } else if (!entry.helpFile.empty()) {
        connect(item, &QAction::triggered, this, [this, item, file = std::string(entry.helpFile)] {
            showHelpFile(file, item->text().remove(QLatin1Char('&')).trimmed());
        });
    } else if (entry.order) {
        item->setCheckable(true);
        orders_->addAction(item);
        connect(item, &QAction::triggered, this,
                [this, handler = std::string(entry.handler)] { selectOrder(handler); });
    }
}

void TMainForm::FileNew()
{
    // Stops when an entry being edited was not settled.
    if (!closeShow())
        return;
    {
        TShowDatesForm dates(dmod_, TShowDatesForm::Mode::NewShow, this);
        dates.exec();
    }
    // The dialog is gone by now; only an entries table it left open means a show was created.
    if (!dmod_.TzDbf1.Active())
        return;
    showOpened();
}

void TMainForm::FileOpen()
{
    // Each pass closes the show and asks for a file again. A refused open other than OldVersion
    // loops back after its message; OldVersion and a data module exception end the command.
    while (true) {
        if (!closeShow())
            return;
        std::string last = settings_->lastOpenedShow();
        // Proposes the last show's file name; "Unknown" proposes none.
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
    // A show that cannot be backed up still opens: the secretary is told and can free room.
    if (const BackupOutcome daily = dailyBackup(dmod_); !daily.ok)
        message("", '!', daily.message);
    setShowOpenState();
    // setChecked emits toggled, not triggered, so this only marks the menu item and does not run
    // selectOrder.
    action("LastName1Click")->setChecked(true);
    entryPanel_->buildClassTabs();
    entryPanel_->selectHeightDivision(0);
    entryPanel_->refreshEntryCounts();
    entryPanel_->refreshRecord();
    QApplication::processEvents();
    // An empty show puts the focus on Add, any other show on Find.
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

// Returns false only when settleEntry refuses, leaving everything open. Otherwise each table is
// closed only if it is active, so a call with no show open just resets the no-show state.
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
    runModal(dates);
    if (dmod_.TzDbf1.Active())
        refreshStatus();
}

void TMainForm::Options1Click()
{
    // The show is closed first and stays closed; the preferences are reloaded once the dialog has
    // been destroyed.
    if (!closeShow())
        return;
    {
        TDefaultsForm defaults(dmod_, this);
        defaults.exec();
    }
    dmod_.preferences.load(*settings_);
}

}  // namespace vardel
