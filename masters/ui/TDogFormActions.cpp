/*
 * Carries out the dog window's record moves and button actions, keeping the owner pick, owner
 * displays and order marks in step with the current dog. Add and Edit show the owner pick and Save
 * and Cancel hide it, and OwnerPickExit writes a newly picked owner into the dog record while
 * editing. The event filter routes focus and breed key events into these actions before handing
 * the event to the base class.
 */
#include "TDogForm.h"

#include "AnsiText.h"
#include "Clock.h"
#include "DataSource.h"
#include "DbCheckBox.h"
#include "DbComboBox.h"
#include "Dialogs.h"
#include "DogRules.h"
#include "Tdmod.h"
#include "TextRules.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>

namespace vardel {

void TDogForm::positionAtStart()
{
    TTzDbf& dogs = table();
    // Trailing blanks are removed, so a blank registration opens on the first dog.
    const std::string reg = rightTrimmed(registration_);
    if (!reg.empty())
        dogs.Find(reg);
    else
        dogs.First();
}

void TDogForm::recordChanged()
{
    showOwner();
    selectOwnerItem();
    // Only the popup item for the current order is checked.
    for (std::size_t i = 0; i < popupOrders_.size(); ++i)
        popupOrders_[i]->setChecked(static_cast<int>(i) == currentOrder());
}

void TDogForm::showOwner()
{
    TTzDbf& owners = dmod().Owners;
    // When the dog's owner_id matches no owner, the address line says so and phone and e-mail are
    // emptied.
    if (!owners.Find(table().GetFieldText("owner_id"))) {
        address_->setText(QStringLiteral("Owner_ID Not Found"));
        phone_->clear();
        email_->clear();
        return;
    }
    address_->setText(toQString(DogRules::addressLine(
        owners.GetFieldText("address"), owners.GetFieldText("city"), owners.GetFieldText("state"),
        owners.GetFieldText("zip"), owners.GetFieldText("country"))));
    phone_->setText(toQString(owners.GetFieldString("phone")));
    email_->setText(toQString(owners.GetFieldString("email")));
}

void TDogForm::selectOwnerItem()
{
    const QString item =
        toQString(DogRules::ownerItem(table().GetFieldText("last"), table().GetFieldText("first")));
    // Matches on the dog's own last and first names, not its owner id. With no match, findText
    // gives -1, which leaves the pick with no selection.
    ownerPick_->setCurrentIndex(ownerPick_->findText(item, Qt::MatchExactly));
}

void TDogForm::clearOwnerDisplays()
{
    phone_->clear();
    email_->clear();
}

void TDogForm::setOwnerPickShown(bool shown)
{
    ownerPick_->setVisible(shown);
    if (shown)
        ownerPick_->raise();
}

void TDogForm::AddButtonClick()
{
    TMasterForm::AddButtonClick();
    table().PutFieldDate("lastdate", Clock::today());
    // An empty remembered id makes any owner picked for the new dog count as a change.
    rememberedOwnerId_.clear();
    setOwnerPickShown(true);
    clearOwnerDisplays();
}

void TDogForm::EditButtonClick()
{
    // The id is taken before the base call, so OwnerPickExit can tell whether the pick changed it.
    rememberedOwnerId_ = table().GetFieldText("owner_id");
    TMasterForm::EditButtonClick();
    // If the base class did not start editing, the owner pick stays hidden.
    if (!editing())
        return;
    setOwnerPickShown(true);
    selectOwnerItem();
}

void TDogForm::SaveButtonClick()
{
    TMasterForm::SaveButtonClick();
    setOwnerPickShown(false);
}

void TDogForm::CancelButtonClick()
{
    TMasterForm::CancelButtonClick();
    setOwnerPickShown(false);
}

void TDogForm::OwnerPickExit()
{
    // Nothing happens when no owner is picked or no edit is under way.
    if (ownerPick_->currentIndex() < 0 || !editing())
        return;
    const std::string id = DogRules::ownerIdText(ownerPick_->currentData().toInt());
    // Leaving the pick on the owner the dog already had writes nothing.
    if (id == rememberedOwnerId_)
        return;
    TTzDbf& dogs = table();
    dogs.PutFieldText("owner_id", id);
    TTzDbf& owners = dmod().Owners;
    // A found owner's names, phone and e-mail are copied into the dog and the displays.
    if (owners.Find(id)) {
        dogs.PutFieldText("first", owners.GetFieldText("first"));
        dogs.PutFieldText("last", owners.GetFieldText("last"));
        phone_->setText(toQString(owners.GetFieldString("phone")));
        email_->setText(toQString(owners.GetFieldString("email")));
        return;
    }
    // An unknown id is still stored, but the names are blanked and the displays cleared.
    dialogs().messageDialog("", '!', "Owner_ID Not Found", "");
    dogs.PutFieldText("first", "");
    dogs.PutFieldText("last", "");
    clearOwnerDisplays();
}

void TDogForm::CheckBoxEnter()
{
    // Focusing a check box starts an edit, but only on an actual record that is not past the end.
    if (!editing() && table().RecNo() != 0 && !table().Eof())
        table().Edit();
}

bool TDogForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ownerPick_ && event->type() == QEvent::FocusOut)
        OwnerPickExit();
    if ((watched == deepChest_ || watched == giant_) && event->type() == QEvent::FocusIn)
        CheckBoxEnter();
    // Automatic capitals apply to the breed text only while the preference is on, and only for
    // ASCII characters. A capital is sent in place of the key and the original is swallowed.
    if (watched == breed_->lineEdit() && event->type() == QEvent::KeyPress &&
        dmod().preferences.autoCaps) {
        auto* key = static_cast<QKeyEvent*>(event);
        const QString typed = key->text();
        auto* line = breed_->lineEdit();
        if (typed.size() == 1 && typed.front().unicode() < 128 &&
            DogRules::breedCapitalizes(fromQString(line->text()),
                                       static_cast<char>(typed.front().unicode()))) {
            QKeyEvent capital(QEvent::KeyPress, key->key(), key->modifiers(), typed.toUpper());
            QCoreApplication::sendEvent(line, &capital);
            return true;
        }
    }
    // All other events, and events already handled above, still reach the base filter.
    return TMasterForm::eventFilter(watched, event);
}

}  // namespace vardel
