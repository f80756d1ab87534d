// The entry panel's lookups while typing: registration number, breed, owner, junior handler,
// height division, weight pull fields, automatic capitals.
#include "ShowPanel1.h"

#include "AnsiText.h"
#include "DataSource.h"
#include "DbComboBox.h"
#include "DbLineEdit.h"
#include "DerivedFields.h"
#include "Dialogs.h"
#include "Tdmod.h"
#include "TextRules.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace vardel {

namespace {

// Fields whose typing gets automatic capitals.
bool capitalised(const QString& name)
{
    static const QStringList names = {"DogEdit",     "TitleEdit",   "firstname", "lastname",
                                      "handleredit", "addressEdit", "NotesEdit", "CallNameEdit"};
    return names.contains(name);
}

// Entering these marks the dog master for update.
bool dogField(const QString& name)
{
    static const QStringList names = {"DogEdit",      "TitleEdit",           "HeightEdit",
                                      "CallNameEdit", "DeepChestTzCheckBox", "GiantTzCheckBox"};
    return names.contains(name);
}

bool ownerField(const QString& name)
{
    static const QStringList names = {"firstname", "lastname",    "PhoneEdit", "celledit",
                                      "emailedit", "addressEdit", "CityEdit",  "StateEdit",
                                      "ZipEdit",   "CountryEdit"};
    return names.contains(name);
}

// Opening a drop-down or switching to another window is not leaving a field.
bool movesWithinWindow(QEvent* event)
{
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    return reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason;
}

}  // namespace

void ShowPanel1::TzRegEditExit()
{
    if (exitToCancel())
        return;
    RegExitResult result = registrationNumberExit(
        dmod_, markers_, control<DbLineEdit>("TzRegEdit")->text().toStdString());
    if (result.outcome == RegExit::Blank)
        return;
    if (result.outcome == RegExit::MovedToExisting) {
        showOwnerEditors(true);
        refreshRecord();
        return;
    }
    if (result.outcome == RegExit::FilledFromMaster) {
        showOwnerEditors(true);
        showOwner();
        int index =
            BreedComboBox->findText(toQString(rightTrimmed(result.breed)), Qt::MatchContains);
        if (index >= 0)
            BreedComboBox->setCurrentIndex(index);
        selectHeightDivision(result.divisionItem);
        control<QWidget>("TitleEdit")->setFocus();
        return;
    }
    control<QWidget>("DogEdit")->setFocus();
}

void ShowPanel1::HeightEditExit()
{
    if (exitToCancel())
        return;
    std::string height = rightTrimmed(control<DbLineEdit>("HeightEdit")->text().toStdString());
    if (!height.empty())
        selectHeightDivision(vardel::heightDivisionItem(heightDivision(height)));
}

void ShowPanel1::RadioGroup1Exit()
{
    markers_.masterUpdate = true;
    int item = heightDivisionItem();
    if (item == 0)
        return;
    startEditing();
    dmod_.TzDbf1.PutFieldText("ht_div", std::to_string(item));
}

void ShowPanel1::BreedComboBoxExit()
{
    if (exitToCancel())
        return;
    BreedExitResult result = breedExit(dmod_, markers_, fromQString(BreedComboBox->currentText()));
    if (result.added) {
        loadPickLists();
        if (auto* giant = control<QWidget>("GiantTzCheckBox"))
            giant->update();
    }
    if (result.changed)
        markers_.breed = upperCased(rightTrimmed(fromQString(BreedComboBox->currentText())));
}

void ShowPanel1::OwnerdxPickEdit1Exit()
{
    if (exitToCancel())
        return;
    std::string typed = fromQString(OwnerdxPickEdit1->currentText());
    bool wasNew = std::none_of(ownerItems_.begin(), ownerItems_.end(),
                               [&](const OwnerItem& i) { return i.text == rightTrimmed(typed); });
    bool set = ownerPickExit(dmod_, markers_, typed, ownerItems_, ownerWindow_);
    if (set && wasNew)
        loadPickLists();
    showOwnerEditors(true);
    showOwner();
    control<QWidget>("NotesEdit")->setFocus();
}

void ShowPanel1::OwnerInfoChange()
{
    if (!dmod_.TzDbf1.Active() || dmod_.TzDbf1.RecordCount() == 0)
        return;
    ownerInfoChange(dmod_, markers_, ownerWindow_);
    showOwner();
}

void ShowPanel1::ChangeOwnerButtonClick()
{
    showOwnerEditors(false);
    OwnerdxPickEdit1->setCurrentIndex(-1);
    clearOwnerDisplay();
    startEditing();
    OwnerdxPickEdit1->setFocus();
}

void ShowPanel1::StateEditExit()
{
    if (exitToCancel())
        return;
    stateExit(dmod_, control<DbLineEdit>("StateEdit")->text().toStdString());
}

void ShowPanel1::JuniorTzEdit1Exit()
{
    if (exitToCancel())
        return;
    juniorExit(dmod_, control<DbLineEdit>("JuniorTzEdit1")->text().toStdString(), juniorWindow_);
}

bool ShowPanel1::eventFilter(QObject* watched, QEvent* event)
{
    QString name = watched->objectName();
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
        radioGroupFocus(watched, event);
    if (event->type() == QEvent::KeyPress &&
        pickListKeyPress(watched, static_cast<QKeyEvent*>(event)))
        return true;
    if (event->type() == QEvent::FocusIn) {
        if (dogField(name))
            markers_.masterUpdate = true;
        if (watched->property("automatic").toBool())
            dialogs().messageDialog(
                {}, 'I',
                ";This is automatically calculated by the program;based on "
                "the dog's weight and Class Section;and cannot be changed here.",
                {});
        if (name == "BreedComboBox")
            startEditing();
    } else if (event->type() == QEvent::FocusOut && movesWithinWindow(event)) {
        if (name == "TzRegEdit")
            TzRegEditExit();
        else if (name == "HeightEdit")
            HeightEditExit();
        else if (name == "BreedComboBox")
            BreedComboBoxExit();
        else if (name == "OwnerdxPickEdit1" && ownerPickShowing())
            OwnerdxPickEdit1Exit();
        else if (name == "JuniorTzEdit1")
            JuniorTzEdit1Exit();
        else if (name == "StateEdit")
            StateEditExit();
        else if (name == "dxDBEdit1" || name == "dxDBEdit2")
            bodyWeightExit(name.back() == QLatin1Char('1') ? 1 : 2);
    } else if (event->type() == QEvent::KeyPress && dmod_.preferences.autoCaps &&
               capitalised(name)) {
        auto* key = static_cast<QKeyEvent*>(event);
        auto* edit = qobject_cast<QLineEdit*>(watched);
        QString text = key->text();
        if (edit && text.size() == 1 && text[0].isLower() &&
            capitaliseTypedKey(edit->text().left(edit->cursorPosition()).toStdString(),
                               edit->hasSelectedText() && edit->selectedText() == edit->text(),
                               edit->cursorPosition())) {
            QKeyEvent upper(QEvent::KeyPress, key->key(), key->modifiers(), text.toUpper());
            return QWidget::eventFilter(watched, &upper) || (edit->event(&upper), true);
        }
    }
    if (event->type() == QEvent::FocusIn && ownerField(name) &&
        static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason)
        OwnerInfoChange();
    return QWidget::eventFilter(watched, event);
}

}  // namespace vardel
