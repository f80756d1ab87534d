/*
 * Builds and drives the entry panel. The constructor lays out the dog, owner and entry group
 * boxes, then the class tabs, and installs default lookup windows that tests can replace. Each
 * editor is bound to a DataSource field, kept in textEditors_ and routed through this widget's
 * event filter. The main window calls refreshRecord after each move, beginAdd or beginEdit to
 * start a change, and save or cancelEdit to end it. These keep markers_, the owner fields, the
 * pick list versus the name editors, and the radio groups matched to the current TzDbf1 record.
 */
#include "ShowPanel1.h"

#include "AnsiText.h"
#include "DataSource.h"
#include "DbCheckBox.h"
#include "DbComboBox.h"
#include "DbLineEdit.h"
#include "DeletedDisplay.h"
#include "DerivedFields.h"
#include "Dialogs.h"
#include "Message.h"
#include "NumberEditing.h"
#include "TJrNameForm1.h"
#include "TOwnerEditForm.h"
#include "TSendEmailForm1.h"
#include "Tdmod.h"
#include "TextRules.h"
#include "WeightPullEntry.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace vardel {

ShowPanel1::ShowPanel1(Tdmod& dmod, DataSource* entries, QWidget* parent)
    : QWidget(parent), dmod_(dmod), entries_(entries), owners_(new DataSource(&dmod.Owners, this))
{
    setObjectName(QStringLiteral("ShowPanel1"));
    owners_->setAutoEdit(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    auto* top = new QHBoxLayout;
    auto* left = new QWidget(this);
    auto* right = new QWidget(this);
    // A layout built with a widget parent installs itself as that widget's layout. This is how the
    // builders and the loop below get these grids back through layout().
    new QGridLayout(left);
    new QGridLayout(right);
    top->addWidget(left);
    top->addWidget(right);
    layout->addLayout(top);
    buildDogFields();
    buildOwnerFields();
    buildEntryFields();
    // Dog fields go left, owner and entry fields right (see the builders).
    auto* leftGrid = static_cast<QGridLayout*>(left->layout());
    auto* rightGrid = static_cast<QGridLayout*>(right->layout());
    int row = 0;
    // Only direct children are taken, so the nested "Height Division" group box, whose parent is
    // the dog box, is not moved. Boxes come in creation order. The dog box, marked "left", fills
    // rows 0, 1, … of the left grid. The owner and entry boxes are each appended after the right
    // grid's last row, in that order.
    for (auto* box : findChildren<QGroupBox*>(QString(), Qt::FindDirectChildrenOnly)) {
        bool isLeft = box->property("left").toBool();
        (isLeft ? leftGrid : rightGrid)->addWidget(box, isLeft ? row++ : rightGrid->rowCount(), 0);
    }
    buildClassPages();
    layout->addWidget(PageControl1, 1);
    setUpPickListTyping();

    // Each lookup builds a fresh modal dialog on the stack, so nothing is kept between calls. The
    // owner form's result member is returned after exec ends.
    ownerWindow_ = [this](bool newOwner, const std::string& name) {
        TOwnerEditForm form(dmod_, this);
        form.newOwner = newOwner;
        form.ownerName = name;
        form.exec();
        return form.result;
    };
    // Reports true only when the junior name dialog was accepted.
    juniorWindow_ = [this] {
        TJrNameForm1 form(dmod_, this);
        return form.exec() == QDialog::Accepted;
    };
    // Returns the form's answer(); the SendEmailWindow type lets that be empty when nothing was
    // sent.
    sendWindow_ = [this] {
        TSendEmailForm1 form(dmod_, this);
        form.exec();
        return form.answer();
    };
}

ShowPanel1::~ShowPanel1() = default;

// Puts the caption in the given column and the editor in the next one. The label is named after
// the editor plus "Label", which lets showOwnerEditors and refreshRecord find labels such as
// "firstnameLabel". Every editor made here goes into textEditors_, the list attachButtons hands to
// DeletedDisplay.
DbLineEdit* ShowPanel1::addEdit(QWidget* box, int row, int column, const char* caption,
                                const char* name, DataSource* source, const char* field, bool upper)
{
    auto* grid = static_cast<QGridLayout*>(box->layout());
    auto* label = new QLabel(QString::fromLatin1(caption), box);
    auto* edit = new DbLineEdit(box);
    edit->setObjectName(QString::fromLatin1(name));
    label->setObjectName(QString::fromLatin1(name) + QStringLiteral("Label"));
    label->setBuddy(edit);
    edit->bind(source, field);
    edit->setUpperCase(upper);
    grid->addWidget(label, row, column);
    grid->addWidget(edit, row, column + 1);
    textEditors_.append(edit);
    watch(edit);
    return edit;
}

// Routes the widget's events through this panel's eventFilter before the widget handles them.
void ShowPanel1::watch(QWidget* widget)
{
    widget->installEventFilter(this);
}

void ShowPanel1::buildDogFields()
{
    auto* box = new QGroupBox(this);
    // Read back by the constructor's loop to place this box in the left column.
    box->setProperty("left", true);
    new QGridLayout(box);
    auto* grid = static_cast<QGridLayout*>(box->layout());
    addEdit(box, 0, 0, "QRB Number", "TzRegEdit", entries_, "reg", true);
    grid->addWidget(new QLabel(QStringLiteral("Format  =  R101-200  or  LP101-200"), box), 1, 1);
    addEdit(box, 2, 0, "Dog's  Registered Name (without titles)", "DogEdit", entries_, "dog");
    addEdit(box, 3, 0, "QRB Titles", "TitleEdit", entries_, "titles", true);
    auto* breedLabel = new QLabel(QStringLiteral("Breed"), box);
    grid->addWidget(breedLabel, 4, 0);
    BreedComboBox = new DbComboBox(box);
    breedLabel->setBuddy(BreedComboBox);
    BreedComboBox->setObjectName(QStringLiteral("BreedComboBox"));
    BreedComboBox->setEditable(true);
    BreedComboBox->bind(entries_, "breed");
    watch(BreedComboBox);
    grid->addWidget(BreedComboBox, 4, 1);
    acceptOnlyNumbers(*addEdit(box, 5, 0, "Shlder Ht", "HeightEdit", entries_, "ht"), 5, 2);
    auto* division = new QGroupBox(QStringLiteral("Height Division"), box);
    division->setObjectName(QStringLiteral("RadioGroup1"));
    auto* divisionLayout = new QHBoxLayout(division);
    // Button ids 1 to 3 match the captions. heightDivisionItem and selectItem depend on these ids.
    RadioGroup1 = new QButtonGroup(division);
    for (int item = 1; item <= 3; ++item) {
        auto* radio = new QRadioButton(QString::number(item), division);
        radio->setObjectName(QStringLiteral("RadioGroup1Item%1").arg(item));
        radio->setAccessibleName(QStringLiteral("Height Division %1").arg(item));
        RadioGroup1->addButton(radio, item);
        divisionLayout->addWidget(radio);
        watch(radio);
    }
    // startEditing runs first so the record is out of Browse before RadioGroup1Exit stores the
    // choice.
    connect(RadioGroup1, &QButtonGroup::idClicked, this, [this] {
        startEditing();
        RadioGroup1Exit();
    });
    grid->addWidget(division, 6, 0, 1, 2);
    auto* checks = new QHBoxLayout;
    // boxes and captions are parallel arrays: entry i gives the object name and field of the box
    // that shows caption i. The loop count of 4 must match both.
    const std::pair<const char*, const char*> boxes[] = {{"VetHtdxDBCheckEdit", "veteran"},
                                                         {"DeepChestTzCheckBox", "deepchest"},
                                                         {"GiantTzCheckBox", "giant"},
                                                         {"HDCPdxDBCheckEdit6", "handicap"}};
    const char* captions[] = {"Veteran Jump Ht", "Deep Chest", "Giant Breed",
                              "Handicapped Handler"};
    for (std::size_t i = 0; i < 4; ++i) {
        auto* check = new DbCheckBox(QString::fromLatin1(captions[i]), box);
        check->setObjectName(QString::fromLatin1(boxes[i].first));
        check->bind(entries_, boxes[i].second);
        watch(check);
        checks->addWidget(check);
    }
    grid->addLayout(checks, 7, 0, 1, 2);
    addEdit(box, 8, 0, "Call Name", "CallNameEdit", entries_, "callname");
    addEdit(box, 9, 0, "Junior Handler ID #", "JuniorTzEdit1", entries_, "juniorid");
    addEdit(box, 10, 0, "Handler (other than owner)", "handleredit", entries_, "handler");
}

void ShowPanel1::buildOwnerFields()
{
    auto* box = new QGroupBox(this);
    new QGridLayout(box);
    auto* grid = static_cast<QGridLayout*>(box->layout());
    addEdit(box, 0, 0, "Owner ID", "OwnerIDEdit", entries_, "owner_id")->setFieldReadOnly(true);
    addEdit(box, 1, 0, "First Name", "firstname", entries_, "first");
    addEdit(box, 1, 2, "Last Name", "lastname", entries_, "last");
    auto* pickLabel = new QLabel(QStringLiteral("Select Owner"), box);
    pickLabel->setObjectName(QStringLiteral("OwnerdxPickEdit1Label"));
    OwnerdxPickEdit1 = new QComboBox(box);
    OwnerdxPickEdit1->setObjectName(QStringLiteral("OwnerdxPickEdit1"));
    OwnerdxPickEdit1->setEditable(true);
    OwnerdxPickEdit1->setInsertPolicy(QComboBox::NoInsert);
    pickLabel->setBuddy(OwnerdxPickEdit1);
    watch(OwnerdxPickEdit1);
    grid->addWidget(pickLabel, 2, 0);
    grid->addWidget(OwnerdxPickEdit1, 2, 1, 1, 3);
    // From here on the details bind to owners_ rather than entries_. That is why showEntryOwner
    // and refreshRecord refresh only the editors whose source is owners_.
    addEdit(box, 3, 0, "Address", "addressEdit", owners_, "address");
    addEdit(box, 3, 2, "City", "CityEdit", owners_, "city");
    addEdit(box, 4, 0, "State", "StateEdit", owners_, "state", true);
    addEdit(box, 4, 2, "Zip", "ZipEdit", owners_, "zip", true);
    addEdit(box, 5, 0, "Country", "CountryEdit", owners_, "country");
    addEdit(box, 5, 2, "Phone ", "PhoneEdit", owners_, "phone")->setEditMask("999-999-9999;1; ");
    addEdit(box, 6, 0, "Cell #", "celledit", owners_, "cellphone")->setEditMask("999-999-9999;1; ");
    addEdit(box, 6, 2, "Email Address", "emailedit", owners_, "email");
    auto* change = new QPushButton(QStringLiteral("Change Owner"), box);
    change->setObjectName(QStringLiteral("ChangeOwnerButton"));
    // A click does not take the focus: leaving the field before it may ask a question (a new
    // breed), and a question shown during the press would swallow the click.
    change->setFocusPolicy(Qt::TabFocus);
    connect(change, &QPushButton::clicked, this, &ShowPanel1::ChangeOwnerButtonClick);
    grid->addWidget(change, 7, 0);
    auto* help = new QPushButton(QStringLiteral("Owner Help"), box);
    help->setObjectName(QStringLiteral("OwnerHelpButton"));
    // Same focus policy as Change Owner, for the same reason.
    help->setFocusPolicy(Qt::TabFocus);
    connect(help, &QPushButton::clicked, this, &ShowPanel1::OwnerHelpButtonClick);
    grid->addWidget(help, 7, 1);
    // The panel starts with the owner name editors showing and the pick list hidden.
    showOwnerEditors(true);
}

void ShowPanel1::buildEntryFields()
{
    auto* box = new QGroupBox(this);
    new QGridLayout(box);
    auto* grid = static_cast<QGridLayout*>(box->layout());
    addEdit(box, 0, 0, "Armband #", "armbandedit", entries_, "arm");
    acceptOnlyNumbers(*addEdit(box, 0, 2, "Amount Paid $", "TzEdit2", entries_, "amount"), 4, 0);
    addEdit(box, 1, 0, "Special Notes", "NotesEdit", entries_, "notes");
    const std::pair<const char*, const char*> boxes[] = {
        {"PrintItCheckBox", "printit"}, {"DOS1dxDBCheckEdit1", "dos1"},
        {"DOS2dxDBCheckEdit2", "dos2"}, {"dxDBCheckEdit4", "check"},
        {"dxDBCheckEdit5", "cash"},     {"SentdxDBCheckEdit3", "emailsent"}};
    const char* captions[] = {"Print this Special Note on their Exhibitor Slip",
                              "Day Of Show Entry Day 1",
                              "Day 2",
                              "Check",
                              "Cash",
                              "Email Confirmation Sent"};
    auto* checks = new QGridLayout;
    // Lays the six boxes out in 2 rows of 3. For example, i = 4 ("cash") goes to row 4/3 = 1,
    // column 4%3 = 1.
    for (std::size_t i = 0; i < 6; ++i) {
        auto* check = new DbCheckBox(QString::fromLatin1(captions[i]), box);
        check->setObjectName(QString::fromLatin1(boxes[i].first));
        check->bind(entries_, boxes[i].second);
        checks->addWidget(check, static_cast<int>(i / 3), static_cast<int>(i % 3));
    }
    grid->addLayout(checks, 2, 0, 1, 4);
    auto* send = new QPushButton(QStringLiteral("Send"), box);
    send->setObjectName(QStringLiteral("BitBtn1"));
    send->setToolTip(QStringLiteral("Send Email"));
    connect(send, &QPushButton::clicked, this, &ShowPanel1::BitBtn1Click);
    // Two spaces hold the label's place until DeletedDisplay drives it.
    DeleteLabel = new QLabel(QStringLiteral("  "), box);
    DeleteLabel->setObjectName(QStringLiteral("DeleteLabel"));
    DeleteLabel->setStyleSheet(QStringLiteral("color: red; font-weight: bold"));
    grid->addWidget(send, 3, 0);
    grid->addWidget(DeleteLabel, 3, 1);
}

// Deleting the old display first means a second call replaces it instead of adding another. On the
// first call deletedDisplay_ is null and delete does nothing. It must run after construction so
// textEditors_ already holds every editor.
void ShowPanel1::attachButtons(QAbstractButton* deleteButton, QWidget* cancelButton)
{
    cancelButton_ = cancelButton;
    delete deletedDisplay_;
    deletedDisplay_ = new DeletedDisplay(DeleteLabel, deleteButton, textEditors_, this);
}

// checkedId is -1 when no button is checked; that case, and any id outside 1 to 3, becomes 0.
int ShowPanel1::heightDivisionItem() const
{
    int id = RadioGroup1->checkedId();
    return id >= 1 && id <= 3 ? id : 0;
}

void ShowPanel1::selectHeightDivision(int item)
{
    selectItem(RadioGroup1, item);
}

// An exclusive group cannot be left with no button checked, so exclusivity is lifted while the
// buttons are set. An item with no matching id, such as 0, then clears them all. setChecked does
// not emit clicked, so no exit handler runs.
void ShowPanel1::selectItem(QButtonGroup* group, int item)
{
    group->setExclusive(false);
    for (QAbstractButton* button : group->buttons())
        button->setChecked(group->id(button) == item);
    group->setExclusive(true);
}

// isHidden is true only after an explicit hide, so this works even before the panel itself is
// shown.
bool ShowPanel1::ownerPickShowing() const
{
    return !OwnerdxPickEdit1->isHidden();
}

void ShowPanel1::showOwnerEditors(bool showEditors)
{
    // Name editors and labels are found by the names addEdit gave them. Missing ones are skipped,
    // but the pick list label below is used without a check.
    for (const char* name : {"firstname", "lastname", "firstnameLabel", "lastnameLabel"})
        if (auto* w = control<QWidget>(name))
            w->setVisible(showEditors);
    OwnerdxPickEdit1->setVisible(!showEditors);
    control<QWidget>("OwnerdxPickEdit1Label")->setVisible(!showEditors);
}

void ShowPanel1::clearOwnerDisplay()
{
    for (const char* name : {"addressEdit", "StateEdit", "ZipEdit", "CityEdit", "PhoneEdit",
                             "celledit", "emailedit", "CountryEdit"})
        if (auto* edit = control<DbLineEdit>(name))
            edit->clear();
}

void ShowPanel1::showEntryOwner()
{
    // When showOwnerOfEntry reports an owner, only the owner-bound editors are reloaded. Otherwise
    // the owner details are blanked.
    if (showOwnerOfEntry(dmod_, markers_)) {
        for (auto* edit : findChildren<DbLineEdit*>())
            if (edit->dataSource() == owners_)
                edit->refresh();
    } else {
        clearOwnerDisplay();
    }
}

void ShowPanel1::setRadioGroupsFromRecord()
{
    TTzDbf& entries = dmod_.TzDbf1;
    // With the table closed or empty, every group is cleared (item 0).
    bool onRecord = entries.Active() && entries.RecordCount() > 0;
    selectItem(RadioGroup1,
               onRecord ? vardel::heightDivisionItem(entries.GetFieldString("ht_div")) : 0);
    for (int day = 1; day <= 2; ++day)
        selectItem(sectionGroups_[day - 1],
                   onRecord ? classSectionItem(entries.GetFieldString(dayField(day, "wpsec"))) : 0);
}

void ShowPanel1::refreshRecord()
{
    if (!dmod_.TzDbf1.Active())
        return;
    rememberEntry(dmod_, markers_);
    // A new owner has no row in owners_ to show yet, so the details are blanked instead of
    // refreshed.
    if (!markers_.newOwner) {
        for (auto* edit : findChildren<DbLineEdit*>())
            if (edit->dataSource() == owners_)
                edit->refresh();
    } else {
        clearOwnerDisplay();
    }
    if (deletedDisplay_)
        deletedDisplay_->show(dmod_.TzDbf1.RecordCount() > 0 && dmod_.TzDbf1.Deleted());
    setRadioGroupsFromRecord();
    bool callName = dmod_.preferences.useCallName;
    // The preference both hides and disables the call name editor and its label, so it cannot be
    // reached by tabbing.
    for (const char* name : {"CallNameEdit", "CallNameEditLabel"}) {
        control<QWidget>(name)->setVisible(callName);
        control<QWidget>(name)->setEnabled(callName);
    }
}

void ShowPanel1::loadPickLists()
{
    // Each owner's id is stored as the combo item's data, and the list is kept in ownerItems_.
    ownerItems_ = ownerPickList(dmod_);
    OwnerdxPickEdit1->clear();
    for (const OwnerItem& item : ownerItems_)
        OwnerdxPickEdit1->addItem(toQString(item.text), item.id);
    BreedComboBox->clearPicks();
    // Breed picks get ids 0, 1, 2, … in list order.
    int n = 0;
    for (const std::string& breed : breedPickList(dmod_))
        BreedComboBox->addPick(breed, n++);
    BreedComboBox->refresh();
}

void ShowPanel1::startEditing()
{
    // Only a record in Browse is switched to Edit. An edit or insert already under way is left
    // alone, so repeated calls do nothing more.
    if (dmod_.TzDbf1.Active() && dmod_.TzDbf1.State() == DataSetState::Browse)
        dmod_.TzDbf1.Edit();
}

void ShowPanel1::beginAdd()
{
    // The remembered registration is cleared before Append, so the new record does not inherit the
    // previous entry's marker.
    markers_.reg.clear();
    dmod_.TzDbf1.Append();
    // A new entry picks its owner from the list instead of typing names. save and cancelEdit
    // switch the name editors back.
    showOwnerEditors(false);
    // Clearing both the index and the edit text empties an editable combo; the index alone would
    // leave typed text behind.
    OwnerdxPickEdit1->setCurrentIndex(-1);
    OwnerdxPickEdit1->setEditText(QString());
    clearOwnerDisplay();
    selectItem(RadioGroup1, 0);
    BreedComboBox->setCurrentIndex(-1);
    markers_.masterUpdate = false;
    markers_.newDog = false;
    control<QWidget>("TzRegEdit")->setFocus();
}

void ShowPanel1::beginEdit()
{
    markers_.masterUpdate = false;
    startEditing();
}

void ShowPanel1::cancelEdit()
{
    TTzDbf& entries = dmod_.TzDbf1;
    // Each table is cancelled only if it is being edited or inserted.
    if (entries.State() == DataSetState::Edit || entries.State() == DataSetState::Insert)
        entries.Cancel();
    if (dmod_.Owners.State() == DataSetState::Edit || dmod_.Owners.State() == DataSetState::Insert)
        dmod_.Owners.Cancel();
    if (ownerPickShowing())
        showOwnerEditors(true);
    showEntryOwner();
    setRadioGroupsFromRecord();
}

EntrySaveResult ShowPanel1::save()
{
    EntrySaveResult result = saveEntry(dmod_, markers_, heightDivisionItem());
    // On refusal only the first message is shown and focus returns to the registration number. The
    // counts and radio groups are left untouched.
    if (!result.refusal.empty()) {
        showMessage(result.messages.front());
        control<QWidget>("TzRegEdit")->setFocus();
        return result;
    }
    // The counts come back with the save result instead of being recounted from the table.
    counts_ = result.counts;
    showCounts();
    for (const Message& message : result.messages)
        showMessage(message);
    if (ownerPickShowing())
        showOwnerEditors(true);
    setRadioGroupsFromRecord();
    return result;
}

void ShowPanel1::afterDeleteToggle()
{
    if (deletedDisplay_)
        deletedDisplay_->show(dmod_.TzDbf1.Deleted());
    refreshEntryCounts();
}

bool ShowPanel1::exitToCancel() const
{
    // True when focus has already moved to the Cancel button. It is false until attachButtons has
    // supplied that button.
    return cancelButton_ && QApplication::focusWidget() == cancelButton_;
}

}  // namespace vardel
