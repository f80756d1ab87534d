/*
 * Runs the owner dialog over the data module's Owners table, with editors from OwnerEditors bound
 * through a DataSource. Each showing runs FormActivate, which loads the key and capitalisation
 * preferences and then either puts the positioned owner into edit or fills a cleared record with
 * the next owner id and the split name. Save applies the state and country rules, then appends or
 * replaces the record directly, flushes it and publishes its id in currentOwnerId. Cancel undoes a
 * pending edit. closing_ lets done() tell these two paths from a frame close, which it sends
 * through Cancel, and handleKey serves both the child event filter and keyPressEvent.
 */
#include "TOwnerEditForm.h"

#include "AutoCapitals.h"
#include "DataSource.h"
#include "DbLineEdit.h"
#include "EntryLookups.h"
#include "OwnerFieldRules.h"
#include "OwnerRules.h"
#include "ProgramSettings.h"
#include "Tdmod.h"
#include "WindowPlaceKeeper.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace vardel {

namespace {

constexpr const char* kClassName = "TOwnerEditForm";

}  // namespace

TOwnerEditForm::TOwnerEditForm(Tdmod& dmod, QWidget* parent) : QDialog(parent), dmod_(dmod)
{
    setObjectName(QString::fromLatin1(kClassName));
    setWindowTitle(QStringLiteral("Owner Information"));
    source_ = new DataSource(&dmod_.Owners, this);
    auto* layout = new QVBoxLayout(this);
    auto* panel = new QWidget(this);
    editors_ = OwnerEditors::build(panel, source_, false);
    layout->addWidget(panel);
    auto* buttons = new QHBoxLayout;
    save_ = new QPushButton(QStringLiteral("Save"), this);
    save_->setObjectName(QStringLiteral("SaveButton"));
    save_->setDefault(true);
    cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    cancel_->setObjectName(QStringLiteral("CancelButton"));
    cancel_->setAutoDefault(false);
    buttons->addStretch(1);
    buttons->addWidget(save_);
    buttons->addWidget(cancel_);
    layout->addLayout(buttons);
    connect(save_, &QPushButton::clicked, this, &TOwnerEditForm::SaveButtonClick);
    connect(cancel_, &QPushButton::clicked, this, &TOwnerEditForm::CancelButtonClick);
    // These rules also run at Save, because a save started by a key may never take the focus out
    // of these editors.
    connect(editors_.state, &QLineEdit::editingFinished, this, &TOwnerEditForm::StateExit);
    connect(editors_.country, &QLineEdit::editingFinished, this, &TOwnerEditForm::CountryExit);
    // The lambda reads autoCaps_ when it is called, so it sees the value FormActivate loads at
    // each showing rather than the false the constructor starts with.
    capitals_ = new AutoCapitals([this] { return autoCaps_; }, this);
    editors_.watchCapitals(*capitals_);
    // The filter sees a key before the child widget does, so Enter, PageUp and the arrows can be
    // taken over. It covers only the children that exist at this point.
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
    new WindowPlaceKeeper(*this, ProgramSettings(dmod_.folders().root()).file(), kClassName);
}

TOwnerEditForm::~TOwnerEditForm() = default;

void TOwnerEditForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormActivate();
}

void TOwnerEditForm::FormActivate()
{
    // This is reset at every activation, so a dialog shown again and then closed by its frame
    // still goes through Cancel.
    closing_ = false;
    ProgramSettings settings(dmod_.folders().root());
    keys_.enterAsTab = settings.enterAsTab(kEditingKeysDefaultInOwnerDialog);
    keys_.pgdnAsSave = settings.pgdnAsSave(kEditingKeysDefaultInOwnerDialog);
    autoCaps_ = settings.autoCaps(kEditingKeysDefaultInOwnerDialog);
    TTzDbf& owners = dmod_.Owners;
    // For an existing owner the caller has already positioned the table, so the record only needs
    // to go into edit.
    if (!newOwner) {
        owners.Edit();
        editors_.first->setFocus();
        return;
    }
    // For a new owner the id is worked out before the record buffer is cleared, and then written
    // into the blank record.
    const std::string id = nextOwnerId(dmod_);
    owners.ClearRecord();
    owners.PutFieldText("owner_id", id);
    // The first name is stored only when hadComma is set. In that case both name fields are
    // filled, so the focus skips past them to the address.
    OwnerRules::Name name = OwnerRules::splitName(ownerName);
    owners.PutFieldText("last", name.last);
    if (name.hadComma)
        owners.PutFieldText("first", name.first);
    (name.hadComma ? editors_.address : editors_.first)->setFocus();
}

void TOwnerEditForm::SaveButtonClick()
{
    TTzDbf& owners = dmod_.Owners;
    // Both rules run again because PageUp or PageDown can save while the focus is still inside the
    // state or country editor.
    StateExit();
    CountryExit();
    // Direct commands: the data module's before-post stamp does not run on this path.
    if (newOwner)
        owners.AppendRec();
    else
        owners.ReplaceRec();
    // Direct commands skip the data module's after-post flush too.
    owners.FlushDbf();
    // The id is read back from the written record, and this is how the caller learns which owner
    // was saved.
    dmod_.currentOwnerId = owners.GetFieldText("owner_id");
    newOwner = false;
    result = true;
    // This must be set before accept(), otherwise done() would treat the close as a frame close
    // and cancel the record.
    closing_ = true;
    accept();
}

void TOwnerEditForm::CancelButtonClick()
{
    // A cancelled new owner leaves no id behind, so the caller sees that no owner was chosen.
    if (newOwner)
        dmod_.currentOwnerId.clear();
    TTzDbf& owners = dmod_.Owners;
    // The record is cancelled only when the table is in edit or insert; in any other state it is
    // left untouched.
    if (owners.State() == DataSetState::Edit || owners.State() == DataSetState::Insert)
        owners.Cancel();
    result = false;
    closing_ = true;
    reject();
}

void TOwnerEditForm::StateExit()
{
    applyStateRule(dmod_.Owners);
}

void TOwnerEditForm::CountryExit()
{
    applyCountryRule(dmod_.Owners);
}

bool TOwnerEditForm::handleKey(QKeyEvent* event)
{
    const int key = event->key();
    // Enter-as-Tab is checked on its own, so it works whether or not pgdnAsSave is set.
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && keys_.enterAsTab) {
        focusNextChild();
        return true;
    }
    if (!keys_.pgdnAsSave)
        return false;
    // When the matching button is disabled, the key is still consumed and does nothing.
    if (key == Qt::Key_Escape) {
        if (cancel_->isEnabled())
            CancelButtonClick();
        return true;
    }
    if (key == Qt::Key_PageUp || key == Qt::Key_PageDown) {
        if (save_->isEnabled())
            SaveButtonClick();
        return true;
    }
    // The arrows move between fields and are consumed, so a line editor never receives them.
    if (key == Qt::Key_Up || key == Qt::Key_Down) {
        key == Qt::Key_Up ? focusNextChild() : focusPreviousChild();
        return true;
    }
    return false;
}

bool TOwnerEditForm::eventFilter(QObject* watched, QEvent* event)
{
    // A key that handleKey takes stops here and never reaches the child it was sent to.
    if (event->type() == QEvent::KeyPress && handleKey(static_cast<QKeyEvent*>(event)))
        return true;
    return QDialog::eventFilter(watched, event);
}

void TOwnerEditForm::keyPressEvent(QKeyEvent* event)
{
    if (handleKey(event))
        return;
    QDialog::keyPressEvent(event);
}

void TOwnerEditForm::done(int code)
{
    // Closing by the window frame or Esc counts as Cancel.
    if (!closing_) {
        // CancelButtonClick sets closing_ and calls reject(), which comes back into done() and
        // this time passes through to QDialog.
        CancelButtonClick();
        return;
    }
    QDialog::done(code);
}

}  // namespace vardel
