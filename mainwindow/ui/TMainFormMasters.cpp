// The main window's Databases commands that open the master tables' windows.

#include "TMainForm.h"

#include "ShowPanel1.h"
#include "TBreedForm.h"
#include "TDogForm.h"
#include "TJuniorsGridForm.h"
#include "TMailForm.h"
#include "TOwnerForm.h"
#include "Tclassform.h"
#include "Tdmod.h"
#include "Tjudgeform.h"

namespace vardel {

void TMainForm::Owners1Click()
{
    {
        TOwnerForm owners(dmod_, this);
        owners.exec();
    }
    // The owner window moved the owner table: back to the owner of the entry on screen.
    if (dmod_.TzDbf1.Active())
        entryPanel_->showEntryOwner();
    refreshStatus();
}

void TMainForm::DogMaster1Click()
{
    // The dog master opens on the dog of the entry on screen.
    std::string registration;
    if (dmod_.TzDbf1.Active() && dmod_.TzDbf1.RecNo() != 0 && !dmod_.TzDbf1.Eof())
        registration = dmod_.TzDbf1.GetFieldString("reg");
    {
        TDogForm dogs(dmod_, registration, this);
        dogs.exec();
    }
    if (dmod_.TzDbf1.Active())
        entryPanel_->showEntryOwner();
    refreshStatus();
}

void TMainForm::Judges1Click()
{
    Tjudgeform judges(dmod_, this);
    judges.exec();
}

void TMainForm::Juniors1Click()
{
    TJuniorsGridForm juniors(dmod_, this);
    juniors.exec();
}

void TMainForm::Mailing1Click()
{
    if (!settleEntry())
        return;
    TTzDbf& entries = dmod_.TzDbf1;
    const bool showWasOpen = entries.Active();
    const std::string order = showWasOpen ? entries.CurrentTag() : std::string();
    const uint32_t record = showWasOpen ? entries.RecNo() : 0;
    detachRecordTracking();
    {
        TMailForm mail(dmod_, this);
        mail.setHelpHandler([this](const std::string& file) { showHelpFile(file); });
        runModal(mail);
    }
    // Processing the open show itself leaves its table closed: the window then has no show,
    // as after Close Show. Otherwise the show is back (maybe reopened): its order and entry too.
    if (!entries.Active()) {
        if (showWasOpen)
            closeShow();
        return;
    }
    putEntriesBack(order, record);
}

void TMainForm::BreedDatabase1Click()
{
    TBreedForm breeds(dmod_, this);
    breeds.exec();
}

void TMainForm::Classes1Click()
{
    Tclassform classes(dmod_, this);
    classes.exec();
}

}  // namespace vardel
