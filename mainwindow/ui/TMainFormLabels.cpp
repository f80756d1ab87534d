// The main window's label commands.

#include "TMainForm.h"

#include "MainGuards.h"
#include "ShowPanel1.h"
#include "TAddressLabelForms.h"
#include "TScoreSheetLabelsForm1.h"
#include "TShowLabelForms.h"
#include "TWpJudgeLabsForm1.h"
#include "Tdmod.h"

namespace vardel {

// The labels walk the entries from the first; the record on screen comes back afterwards.
void TMainForm::MailingAddressLabels1Click()
{
    if (!settleEntry())
        return;
    runOverEntries([&] {
        TAddressLabelsForm labels(dmod_, this);
        runModal(labels);
    });
}

void TMainForm::ReturnAddressLabels1Click()
{
    TReturnLabelsForm labels(dmod_, this);
    runModal(labels);
}

void TMainForm::CheckInEnvelopes1Click()
{
    if (!settleEntry())
        return;
    runOverEntries([&] {
        TCheckInEnvelopesForm labels(dmod_, this);
        runModal(labels);
    });
}

void TMainForm::Armbands1Click()
{
    if (!settleEntry() || !passes({[&] { return armbandsGuard(dmod_); }}))
        return;
    showReadinessBeforePrinting();
    runOverEntries([&] {
        TArmbandLabelsForm labels(dmod_, this);
        runModal(labels);
    });
}

// The score sheet labels of a section, of every entry or of the day-of-show entries only.
void TMainForm::scoreSheetLabelsCommand(Section section, bool dayOfShowOnly)
{
    if (!settleEntry() ||
        !passes({[&] {
                     return offeredGuard(dmod_, offeredSectionOf(section),
                                         OfferedWording::ScoreLabels);
                 },
                 [&] { return armbandsGuard(dmod_); }, [&] { return clubGuard(*settings_); },
                 [&] { return runOrderGuard(dmod_); }}))
        return;
    runOverEntries([&] {
        TScoreSheetLabelsForm1 labels(dmod_, section, dayOfShowOnly, this);
        runModal(labels);
    });
}

// Weight pullers need no armband; the judge's book labels ask only that a running order was made
// (classes left without a ring do not matter to them).
void TMainForm::weightPullLabelsCommand(bool dayOfShowOnly)
{
    if (!settleEntry() ||
        !passes({[&] {
                     return offeredGuard(dmod_, OfferedSection::WeightPull,
                                         OfferedWording::ScoreLabels);
                 },
                 [&] { return clubGuard(*settings_); }, [&] { return runOrderMadeGuard(dmod_); }}))
        return;
    runOverEntries([&] {
        TWpJudgeLabsForm1 labels(dmod_, dayOfShowOnly, this);
        runModal(labels);
    });
}

void TMainForm::ScoreSheetLabels10Click()
{
    scoreSheetLabelsCommand(Section::Agility, false);
}
void TMainForm::ScoreSheetLabels11Click()
{
    scoreSheetLabelsCommand(Section::Obedience, false);
}
void TMainForm::ScoreSheetLabels12Click()
{
    scoreSheetLabelsCommand(Section::Rally, false);
}
void TMainForm::ScoreSheetLabels13Click()
{
    scoreSheetLabelsCommand(Section::FamObed, false);
}
void TMainForm::ScoreSheetLabels20Click()
{
    scoreSheetLabelsCommand(Section::Agility, true);
}
void TMainForm::ScoreSheetLabels21Click()
{
    scoreSheetLabelsCommand(Section::Obedience, true);
}
void TMainForm::ScoreSheetLabels22Click()
{
    scoreSheetLabelsCommand(Section::Rally, true);
}
void TMainForm::ScoreSheetLabels23Click()
{
    scoreSheetLabelsCommand(Section::FamObed, true);
}
void TMainForm::ScoreSheetLabels14Click()
{
    weightPullLabelsCommand(false);
}
void TMainForm::ScoreSheetLabels24Click()
{
    weightPullLabelsCommand(true);
}

}  // namespace vardel
