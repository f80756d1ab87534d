// The main window's judge's book commands.

#include "TMainForm.h"

#include "Dialogs.h"
#include "MainGuards.h"
#include "ProgramSettings.h"
#include "ShowPanel1.h"
#include "TBlankBookForm.h"
#include "TJudgeBookForm.h"
#include "TJumpHtsForm2.h"
#include "Tdmod.h"

#include <functional>
#include <initializer_list>

namespace vardel {

namespace {

// Maps a book kind to the offered section its guards check.
OfferedSection offeredSectionOf(BookKind kind)
{
    switch (kind) {
    case BookKind::Agility: return OfferedSection::Agility;
    case BookKind::Obedience: return OfferedSection::Obedience;
    case BookKind::Rally: return OfferedSection::Rally;
    case BookKind::FamObed: return OfferedSection::FamilyObedience;
    }
    // Reached only for a value outside the four kinds.
    return OfferedSection::Agility;
}

}  // namespace

bool TMainForm::passes(std::initializer_list<std::function<GuardResult()>> guards)
{
    // A truthy GuardResult is a refusal; the one firstFailing returns is shown and the command
    // stops.
    if (GuardResult refusal = firstFailing(guards)) {
        dialogs().messageDialog(refusal->caption, refusal->kind, refusal->text, "");
        return false;
    }
    return true;
}

// Saves the current order and record and suspends record tracking. When a runOrder tag is given,
// the window starts from that order's first entry; putEntriesBack then restores all of it.
void TMainForm::runOverEntries(const std::function<void()>& window, const std::string& runOrder)
{
    TTzDbf& entries = dmod_.TzDbf1;
    const std::string order = entries.CurrentTag();
    const uint32_t record = entries.RecNo();
    detachRecordTracking();
    if (!runOrder.empty()) {
        entries.SetOrderToTag(runOrder);
        entries.First();
    }
    window();
    putEntriesBack(order, record);
}

void TMainForm::putEntriesBack(const std::string& order, uint32_t record)
{
    TTzDbf& entries = dmod_.TzDbf1;
    entries.SetOrderToTag(order);
    // A record out of range falls back to the first entry, e.g. record 12 after a pack left 10
    // entries.
    if (record >= 1 && record <= entries.RecordCount())
        entries.Go(record);
    else
        entries.First();
    // Tracking is reattached only after the table is back in place, then the panel and status are
    // redrawn.
    attachRecordTracking();
    entryPanel_->refreshRecord();
    refreshStatus();
}

void TMainForm::judgeBookCommand(BookKind kind)
{
    // Agility and rally books list the classes of the running order only when it is complete.
    const bool needsRunOrder = kind == BookKind::Agility || kind == BookKind::Rally;
    // The guards are listed as offered section, armbands, club, then for agility and rally the
    // running order.
    if (!settleEntry() ||
        !passes(
            {[&] { return offeredGuard(dmod_, offeredSectionOf(kind), OfferedWording::Report); },
             [&] { return armbandsGuard(dmod_); }, [&] { return clubGuard(*settings_); },
             [&] { return needsRunOrder ? runOrderGuard(dmod_) : GuardResult(); }}))
        return;
    // The readiness list appears first, and only if it has problems.
    showReadinessBeforePrinting();
    runInArmbandOrder([&] {
        TJudgeBookForm book(dmod_, kind, this);
        runModal(book);
    });
}

// The blank books: a show without the section is only told so, the book prints anyway. The
// obedience and family obedience ones run in armband order as their books do.
void TMainForm::blankBookCommand(BookKind kind)
{
    if (!settleEntry())
        return;
    // The offered-section check is only a warning here; the club check alone can stop the command.
    if (GuardResult warning = offeredGuard(dmod_, offeredSectionOf(kind), OfferedWording::Report))
        dialogs().messageDialog(warning->caption, warning->kind, warning->text, "");
    if (!passes({[&] { return clubGuard(*settings_); }}))
        return;
    auto run = [&] {
        TBlankBookForm blank(dmod_, kind, this);
        runModal(blank);
    };
    // Obedience and family obedience blank books run in armband order; agility and rally run over
    // the table as it stands.
    if (kind == BookKind::Obedience || kind == BookKind::FamObed)
        runInArmbandOrder(run);
    else
        run();
}

void TMainForm::AgilityJudgeForm1Click()
{
    judgeBookCommand(BookKind::Agility);
}

void TMainForm::ObedJudgeBook1Click()
{
    judgeBookCommand(BookKind::Obedience);
}

void TMainForm::Rally1Click()
{
    judgeBookCommand(BookKind::Rally);
}

void TMainForm::FamilyObedience1Click()
{
    judgeBookCommand(BookKind::FamObed);
}

void TMainForm::BlankAgility1Click()
{
    blankBookCommand(BookKind::Agility);
}

void TMainForm::BlankObedience1Click()
{
    blankBookCommand(BookKind::Obedience);
}

void TMainForm::BlankRally1Click()
{
    blankBookCommand(BookKind::Rally);
}

void TMainForm::BlankFamilyObedience1Click()
{
    blankBookCommand(BookKind::FamObed);
}

// The stewards' jump heights: entries without an armband are only a question here.
void TMainForm::JumpHeightLists1Click()
{
    if (!settleEntry() || !passes({[&] {
            return offeredGuard(dmod_, OfferedSection::Obedience, OfferedWording::Report);
        }}))
        return;
    // A truthy armbandsGuard means some entries lack armbands; only the Abort answer stops.
    if (armbandsGuard(dmod_) &&
        dialogs().messageDialog("", '!',
                                "There are records with NO ARMBAND # assigned!!!;;Go to "
                                "TASKS\\Assign Armband Numbers to add them.;",
                                "&Continue &Abort") == 'A')
        return;
    if (!passes({[&] { return clubGuard(*settings_); }, [&] { return runOrderGuard(dmod_); }}))
        return;
    runInArmbandOrder([&] {
        TJumpHtsForm2 window(dmod_, this);
        runModal(window);
    });
    // The RunOrder table is closed once the window has run.
    dmod_.RunOrder.Close();
}

}  // namespace vardel
