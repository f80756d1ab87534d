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
    if (!settleEntry())
        return;
    runOverEntries([&] {
        TextListingForm listing(QStringLiteral("Email Addresses in Current Show"), this);
        listing.setDocument(showEmailNames(dmod_));
        runModal(listing);
    });
}

void TMainForm::EmailAddressesseparatedbycommas1Click()
{
    if (!settleEntry())
        return;
    runOverEntries([&] {
        TextListingForm listing(QStringLiteral("String of Emails"), this);
        listing.setDocument(showEmailString(dmod_));
        runModal(listing);
    });
}

void TMainForm::ListofEmailConfirmationsSent1Click()
{
    if (!settleEntry())
        return;
    runOverEntries([&] {
        TextListingForm listing(QStringLiteral("Email Confirmation Sent Listing"), this);
        listing.setDocument(emailSentListing(dmod_.TzDbf1, true));
        runModal(listing);
    });
}

void TMainForm::ListofEmailConfirmationsNOTSent1Click()
{
    if (!settleEntry())
        return;
    runOverEntries([&] {
        TextListingForm listing(QStringLiteral("Email Confirmation NOT Sent Listing"), this);
        listing.setDocument(emailSentListing(dmod_.TzDbf1, false));
        runModal(listing);
    });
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
    if (!settleEntry())
        return;
    runOverEntries([&] {
        Notes notes;
        TextListingForm listing(QStringLiteral("Verify Data Input Listing"), this);
        listing.setDocument(verifyListing(dmod_, order, notes));
        for (const Message& note : notes)
            showMessage(note);
        runModal(listing);
    });
}

}  // namespace vardel
