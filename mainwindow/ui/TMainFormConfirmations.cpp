// The main window's confirmation commands: the slips, the confirmation view, the e-mail
// listings and the verify-input listing, which shows each entry's classes as a confirmation does.

#include "TMainForm.h"

#include "EmailListings.h"
#include "MainGuards.h"
#include "ShowOfferings.h"
#include "ShowPanel1.h"
#include "TExhSlipsForm2.h"
#include "TViewSlipsForm.h"
#include "Tdmod.h"
#include "TextListingForm.h"
#include "VerifyListing.h"

namespace vardel {

void TMainForm::ViewEntryConfirmationforCurrentDog1Click()
{
    if (!settleEntry() || !passes({[&] { return entriesGuard(dmod_); },
                                   [&] { return clubAndSecretaryGuard(*settings_); }}))
        return;
    // The view's send writes the answer into the entry shown, so the entry stays where it is.
    TViewSlipsForm view(dmod_, this);
    runModal(view);
    entryPanel_->refreshRecord();
    refreshStatus();
}

void TMainForm::ExhibitorSlips1Click()
{
    if (!settleEntry() ||
        !passes({[&] { return weightPullOffered(dmod_) ? GuardResult{} : armbandsGuard(dmod_); },
                 [&] { return clubAndSecretaryGuard(*settings_); }}))
        return;
    runOverEntries([&] {
        TExhSlipsForm2 slips(dmod_, this);
        runModal(slips);
    });
}

void TMainForm::ListofEmailAddressesinShow1Click()
{
    showEntryListing(QStringLiteral("Email Addresses in Current Show"),
                     [&](Notes&) { return showEmailNames(dmod_); });
}

void TMainForm::EmailAddressesseparatedbycommas1Click()
{
    showEntryListing(QStringLiteral("String of Emails"),
                     [&](Notes&) { return showEmailString(dmod_); });
}

void TMainForm::ListofEmailConfirmationsSent1Click()
{
    showEntryListing(QStringLiteral("Email Confirmation Sent Listing"),
                     [&](Notes&) { return emailSentListing(dmod_.TzDbf1, true); });
}

void TMainForm::ListofEmailConfirmationsNOTSent1Click()
{
    showEntryListing(QStringLiteral("Email Confirmation NOT Sent Listing"),
                     [&](Notes&) { return emailSentListing(dmod_.TzDbf1, false); });
}

void TMainForm::ByInputOrder1Click()
{
    verifyListingCommand(VerifyOrder::InputOrder);
}

void TMainForm::ByOwnersLastName1Click()
{
    verifyListingCommand(VerifyOrder::OwnerName);
}

void TMainForm::verifyListingCommand(VerifyOrder order)
{
    showEntryListing(QStringLiteral("Verify Data Input Listing"),
                     [&](Notes& notes) { return verifyListing(dmod_, order, notes); });
}

// A listing made from the entries, in its window, record tracking suspended meanwhile; what it
// noted is shown before the window.
void TMainForm::showEntryListing(const QString& caption,
                                 const std::function<RichText(Notes&)>& listing)
{
    if (!settleEntry())
        return;
    runOverEntries([&] {
        Notes notes;
        TextListingForm window(caption, this);
        window.setDocument(listing(notes));
        for (const Message& note : notes)
            showMessage(note);
        runModal(window);
    });
}

}  // namespace vardel
