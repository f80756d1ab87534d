// The entry panel's lookups while typing: registration number, breed, owner, junior handler,
// height division, weight pull fields, automatic capitals.
#include "ShowPanel1.h"

#include "AnsiText.h"
#include "DataSource.h"
#include "DbCheckBox.h"
#include "DbComboBox.h"
#include "DbLineEdit.h"
#include "DerivedFields.h"
#include "Dialogs.h"
#include "DuplicateCheck.h"
#include "EmailSending.h"
#include "Message.h"
#include "ProgramSettings.h"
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
    // Matched case-sensitively against the widget's objectName in eventFilter, so an editor given
    // another object name loses automatic capitals without any warning.
    static const QStringList names = {"DogEdit",     "TitleEdit",   "firstname", "lastname",
                                      "handleredit", "addressEdit", "NotesEdit", "CallNameEdit"};
    return names.contains(name);
}

// Entering these marks the dog master for update.
bool dogField(const QString& name)
{
    // Matching is by object name on any FocusIn, so the two check boxes count as well as the line
    // edits.
    static const QStringList names = {"DogEdit",      "TitleEdit",           "HeightEdit",
                                      "CallNameEdit", "DeepChestTzCheckBox", "GiantTzCheckBox"};
    return names.contains(name);
}

// A mouse click into any of these owner editors runs OwnerInfoChange from eventFilter; tabbing
// into them does not.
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
    // Both callers test for FocusIn or FocusOut before calling this, so the cast always sees a
    // focus event.
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    return reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason;
}

}  // namespace

void ShowPanel1::TzRegEditExit()
{
    // Each exit handler here returns at once when exitToCancel is true, so no lookup, question or
    // focus move happens.
    if (exitToCancel())
        return;
    // The outcome picks the branch below: Blank shows its message and keeps the focus where it is,
    // Duplicates asks about existing entries, FilledFromMaster fills breed and division, and
    // anything else moves on to the dog name.
    RegExitResult result = registrationNumberExit(
        dmod_, markers_, fromQString(control<DbLineEdit>("TzRegEdit")->text()));
    if (result.outcome == RegExit::Blank) {
        showMessage(result.message);
        return;
    }
    if (result.outcome == RegExit::Duplicates) {
        // One question per duplicate record: 'A' stops asking and goes on to a new entry, 'E'
        // jumps to that record and ends the exit, and any other answer moves on to the next
        // duplicate.
        for (uint32_t record : result.duplicates) {
            const char answer = showMessage(kDuplicateQuestion);
            if (answer == 'A')
                break;
            if (answer == 'E') {
                showMessage(kGoingToExistingNotice);
                goToExistingEntry(dmod_.TzDbf1, record);
                showOwnerEditors(true);
                refreshRecord();
                return;
            }
        }
        // Reached when the loop ends or is broken, and the new result is tested by the next
        // branch, so a dog found in the master still fills breed and division.
        result = fillNewEntryFromDogMaster(dmod_, markers_);
    }
    if (result.outcome == RegExit::FilledFromMaster) {
        showOwnerEditors(true);
        showEntryOwner();
        // The breed is right-trimmed first, and MatchContains takes the first item containing it;
        // with no match the combo keeps its current breed.
        int index =
            BreedComboBox->findText(toQString(rightTrimmed(result.breed)), Qt::MatchContains);
        if (index >= 0)
            BreedComboBox->setCurrentIndex(index);
        selectHeightDivision(result.divisionItem);
        control<QWidget>("TitleEdit")->setFocus();
        return;
    }
    // Any other outcome, such as a number not found in the master, sends the typist on to the dog
    // name.
    control<QWidget>("DogEdit")->setFocus();
}

void ShowPanel1::HeightEditExit()
{
    if (exitToCancel())
        return;
    // A blank height leaves the division radio group as it was.
    std::string height = rightTrimmed(fromQString(control<DbLineEdit>("HeightEdit")->text()));
    // Qualified because the member heightDivisionItem() hides the namespace function of the same
    // name inside this class.
    if (!height.empty())
        selectHeightDivision(vardel::heightDivisionItem(heightDivision(height)));
}

void ShowPanel1::RadioGroup1Exit()
{
    // Set before the check, so even an empty selection marks the dog master for update.
    markers_.masterUpdate = true;
    int item = heightDivisionItem();
    // Item 0 writes nothing to ht_div.
    if (item == 0)
        return;
    startEditing();
    dmod_.TzDbf1.PutFieldText("ht_div", std::to_string(item));
}

void ShowPanel1::BreedComboBoxExit()
{
    if (exitToCancel())
        return;
    const std::string typed = fromQString(BreedComboBox->currentText());
    BreedExitResult result = breedExit(dmod_, markers_, typed);
    // Only an unknown breed that the user agrees to add is stored; its giant flag comes from a
    // second question, and the pick lists reload so the breed can be picked at once.
    if (result.unknown && showMessage(kNewBreedQuestion) == 'Y') {
        addBreed(dmod_, typed, showMessage(kGiantQuestion) == 'Y');
        loadPickLists();
        // control may return null, hence the test; refresh lets the box show the giant flag just
        // stored.
        if (auto* giant = control<DbCheckBox>("GiantTzCheckBox"))
            giant->refresh();
    }
    // Kept upper-cased and trimmed, so " Poodle  " is remembered as "POODLE".
    if (result.changed)
        markers_.breed = upperCased(rightTrimmed(fromQString(BreedComboBox->currentText())));
}

void ShowPanel1::OwnerdxPickEdit1Exit()
{
    if (exitToCancel())
        return;
    std::string typed = fromQString(OwnerdxPickEdit1->currentText());
    // Worked out before ownerPickExit, which is given ownerItems_, so the test sees the list as it
    // was when the name was typed; the lists reload only when a new owner was really set.
    bool wasNew = std::none_of(ownerItems_.begin(), ownerItems_.end(),
                               [&](const OwnerItem& i) { return i.text == rightTrimmed(typed); });
    bool set = ownerPickExit(dmod_, markers_, typed, ownerItems_, ownerWindow_);
    if (set && wasNew)
        loadPickLists();
    showOwnerEditors(true);
    showEntryOwner();
    control<QWidget>("NotesEdit")->setFocus();
}

void ShowPanel1::OwnerInfoChange()
{
    TTzDbf& entries = dmod_.TzDbf1;
    // Skipped when the table is closed, or when it is empty and no entry is being edited, as in a
    // new show before anything is typed.
    if (!entries.Active() || (entries.RecordCount() == 0 && !entries_->editing()))
        return;
    ownerInfoChange(dmod_, markers_, ownerWindow_);
    showEntryOwner();
    if (entries_->editing())
        control<QWidget>("NotesEdit")->setFocus();
    else if (focusFind)
        focusFind();
}

void ShowPanel1::ChangeOwnerButtonClick()
{
    showOwnerEditors(false);
    // Index -1 leaves the pick list empty, so the next exit sees only what is typed.
    OwnerdxPickEdit1->setCurrentIndex(-1);
    clearOwnerDisplay();
    startEditing();
    OwnerdxPickEdit1->setFocus();
}

void ShowPanel1::OwnerHelpButtonClick()
{
    if (showHelp)
        showHelp("ownerhelp.rtf");
}

void ShowPanel1::StateEditExit()
{
    if (exitToCancel())
        return;
    stateExit(dmod_, fromQString(control<DbLineEdit>("StateEdit")->text()));
}

void ShowPanel1::JuniorTzEdit1Exit()
{
    if (exitToCancel())
        return;
    JuniorExitResult result =
        juniorExit(dmod_, fromQString(control<DbLineEdit>("JuniorTzEdit1")->text()));
    // The junior name window is opened only when juniorExit asks for it, and its answer is passed
    // straight on.
    if (result.needsNameWindow)
        afterJuniorNameWindow(dmod_, juniorWindow_());
}

// The weight class and division editors explain that they are calculated: on every click, and
// when tabbed into. The focus stays in the editor after the note closes, so a later click brings
// no new focus event; the click itself is what counts then.
void ShowPanel1::showAutomaticNote(QObject* watched, QEvent* event)
{
    if (!watched->property("automatic").toBool())
        return;
    // Excluding mouse focus keeps one click from showing the note twice, once for the press and
    // again for the focus it brings.
    bool clicked = event->type() == QEvent::MouseButtonPress;
    bool tabbedIn = event->type() == QEvent::FocusIn &&
                    static_cast<QFocusEvent*>(event)->reason() != Qt::MouseFocusReason &&
                    movesWithinWindow(event);
    if (clicked || tabbedIn)
        dialogs().messageDialog({}, 'I',
                                ";This is automatically calculated by the program;based on "
                                "the dog's weight and Class Section;and cannot be changed here.",
                                {});
}

bool ShowPanel1::eventFilter(QObject* watched, QEvent* event)
{
    QString name = watched->objectName();
    // Runs before any early return, so the radio groups see every focus change.
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
        radioGroupFocus(watched, event);
    // True means the key was already resent upper-cased, so the original key is swallowed.
    if (event->type() == QEvent::KeyPress &&
        pickListKeyPress(watched, static_cast<QKeyEvent*>(event)))
        return true;
    showAutomaticNote(watched, event);
    if (event->type() == QEvent::FocusIn) {
        if (dogField(name))
            markers_.masterUpdate = true;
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
        // Capitals are weighed on the text before the cursor, whether the whole text is selected
        // and will be replaced, and the cursor position.
        if (edit && text.size() == 1 && text[0].isLower() &&
            capitaliseTypedKey(fromQString(edit->text().left(edit->cursorPosition())),
                               edit->hasSelectedText() && edit->selectedText() == edit->text(),
                               edit->cursorPosition())) {
            QKeyEvent upper(QEvent::KeyPress, key->key(), key->modifiers(), text.toUpper());
            // Always true: if the base filter does not take the upper-case key, the edit receives
            // it directly, and the lower-case original is dropped either way.
            return QWidget::eventFilter(watched, &upper) || (edit->event(&upper), true);
        }
    }
    // Runs after the branches above, so a click into an owner field still reaches the base filter
    // at the end.
    if (event->type() == QEvent::FocusIn && ownerField(name) &&
        static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason)
        OwnerInfoChange();
    return QWidget::eventFilter(watched, event);
}

// The confirmation e-mail of the entry shown; the answer goes into its "Sent" box.
void ShowPanel1::BitBtn1Click()
{
    const std::string shownEmail = fromQString(control<DbLineEdit>("emailedit")->text());
    // A refusal message is built from the e-mail as shown on screen, not as stored; when there is
    // one, nothing is sent.
    if (const std::optional<Message> refusal = entryPanelSendRefusal(
            shownEmail, senderInfo(ProgramSettings(dmod_.folders().root())))) {
        showMessage(*refusal);
        return;
    }
    // No answer from the send window leaves the "Sent" box untouched.
    if (const std::optional<bool> sent = sendWindow_())
        recordEmailSent(dmod_.TzDbf1, *sent);
}

}  // namespace vardel
