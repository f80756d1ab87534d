/*
 * Builds the preferences dialog from six tab pages of editors, check boxes and radio groups, loads
 * them from the program's settings file and writes them back. Editors are looked up again by
 * object name, so showValues and values depend on the names given in the page builders. Every
 * edit, toggle or radio change calls changed, which enables Apply except while showValues sets
 * loading_. Apply writes all values in one settings batch and then reloads dmod_.preferences; Okay
 * applies only when Apply is on, and Cancel closes without saving.
 */
#include "TDefaultsForm.h"

#include "AnsiText.h"
#include "Dialogs.h"
#include "ProgramSettings.h"
#include "Tdmod.h"
#include "WindowPlaceKeeper.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QVBoxLayout>

namespace vardel {

namespace {

// QPlainTextEdit has no maximum length of its own, so the memo's textChanged handler cuts the text
// to this.
constexpr int kCommentLength = 105;

// The box is not connected here; dataEntryPage connects each toggled signal to changed.
QCheckBox* checkBox(QWidget* parent, const char* caption, const char* name)
{
    auto* box = new QCheckBox(QString::fromLatin1(caption), parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

}  // namespace

TDefaultsForm::TDefaultsForm(Tdmod& dmod, QWidget* parent)
    : QDialog(parent), dmod_(dmod),
      settings_(std::make_unique<ProgramSettings>(dmod.folders().root()))
{
    setObjectName(QStringLiteral("TDefaultsForm"));
    setWindowTitle(QStringLiteral("Vardel -  Default Settings - Preferences"));
    resize(473, 305);
    // The pages are built before apply_ exists, so a change signal fired while building reaches
    // changed with apply_ still null, which changed skips.
    pages_ = new QTabWidget(this);
    pages_->addTab(clubPage(), QStringLiteral("Club Info"));
    pages_->addTab(secretaryPage(), QStringLiteral("Secretary Info"));
    pages_->addTab(dataEntryPage(), QStringLiteral("Data Entry"));
    pages_->addTab(armbandsPage(), QStringLiteral("Armbands"));
    pages_->addTab(slipsPage(), QStringLiteral("Exhibitor Slips"));
    pages_->addTab(hiCombinedPage(), QStringLiteral("Hi Comb Reports"));

    auto* okay = new QPushButton(QStringLiteral("Okay "), this);
    okay->setObjectName(QStringLiteral("OkayBtn"));
    apply_ = new QPushButton(QStringLiteral("Apply"), this);
    apply_->setObjectName(QStringLiteral("ApplyButton1"));
    auto* cancel = new QPushButton(QStringLiteral("Cancel "), this);
    cancel->setObjectName(QStringLiteral("CancelBtn"));
    connect(okay, &QPushButton::clicked, this, &TDefaultsForm::OkayBtnClick);
    connect(apply_, &QPushButton::clicked, this, &TDefaultsForm::ApplyButton1Click);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okay);
    buttons->addWidget(apply_);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages_);
    layout->addLayout(buttons);

    new WindowPlaceKeeper(*this, settings_->file(), "TDefaultsForm");
    // Must come last: showValues uses the comment memo, the check boxes and all four radio groups,
    // and apply_ must exist to be disabled.
    FormActivate();
}

TDefaultsForm::~TDefaultsForm() = default;

// A maxLength of 0 sets no limit; every call here passes 0, so Qt's default applies.
QLineEdit* TDefaultsForm::addEditor(QFormLayout* form, const char* caption, const char* name,
                                    int maxLength)
{
    auto* edit = new QLineEdit(form->parentWidget());
    edit->setObjectName(QString::fromLatin1(name));
    if (maxLength > 0)
        edit->setMaxLength(maxLength);
    form->addRow(QString::fromLatin1(caption), edit);
    connect(edit, &QLineEdit::textChanged, this, &TDefaultsForm::changed);
    return edit;
}

QLineEdit* TDefaultsForm::editor(const QString& objectName) const
{
    // Returns null when no line edit has that name; showValues and values use the result without a
    // check, so every name in their tables must be created by a page builder.
    return findChild<QLineEdit*>(objectName);
}

QWidget* TDefaultsForm::clubPage()
{
    auto* page = new QWidget(this);
    auto* form = new QFormLayout(page);
    addEditor(form, "Club Name", "ClubName", 0);
    addEditor(form, "QRB Club ID", "ClubID", 0);
    form->addRow(new QLabel(QStringLiteral("This info will be printed on the Reports"), page));
    return page;
}

QWidget* TDefaultsForm::secretaryPage()
{
    auto* page = new QWidget(this);
    auto* form = new QFormLayout(page);
    addEditor(form, "Secretary's Name", "SecName", 0);
    QLineEdit* phone = addEditor(form, "Phone Number", "SecPhone", 0);
    // In a Qt input mask 0 allows a digit without requiring one, and the space after ';' is shown
    // in untyped places.
    phone->setInputMask(QStringLiteral("000-000-0000; "));
    addEditor(form, "Email Address", "SecEmail", 0);
    addEditor(form, "Address", "SecAddress", 0);
    addEditor(form, "City", "SecCity", 0);
    for (const char* name : {"SecState", "SecZip"}) {
        // Position 3 tells the two apart: "SecState"[3] is 'S' and "SecZip"[3] is 'Z'.
        QLineEdit* upper = addEditor(form, name[3] == 'S' ? "State" : "Zip", name, 0);
        // textEdited fires only for user edits, not for setText, so upper-casing here does not
        // call itself again; the cursor is put back because setText moves it to the end.
        connect(upper, &QLineEdit::textEdited, upper, [upper](const QString& text) {
            int at = upper->cursorPosition();
            upper->setText(text.toUpper());
            upper->setCursorPosition(at);
        });
    }
    return page;
}

QWidget* TDefaultsForm::dataEntryPage()
{
    auto* page = new QWidget(this);
    auto* group = new QGroupBox(QStringLiteral("Editing"), page);
    auto* layout = new QVBoxLayout(group);
    enterAsTab_ = checkBox(group, "Enter same as Tab", "EnterCheckBox");
    pgdnAsSave_ = checkBox(group, "PageDown Key same as Save", "PgdnCheckBox");
    autoCaps_ = checkBox(group, "Auto Caps", "AutoCapsCheckBox");
    useCallName_ = checkBox(group, "Use Call Name", "CallNameCheckBox");
    for (QCheckBox* box : {enterAsTab_, pgdnAsSave_, autoCaps_, useCallName_}) {
        layout->addWidget(box);
        connect(box, &QCheckBox::toggled, this, &TDefaultsForm::changed);
    }
    // Placed under the four check boxes inside the same group.
    layout->addWidget(new QLabel(QStringLiteral("Used for Gate Sheets only"), group));
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->addWidget(group);
    return page;
}

// Button ids follow the item order from 0, and those ids are what gets stored; the page must
// already have a layout, since page->layout() is used without a check.
QButtonGroup* TDefaultsForm::addRadioGroup(QWidget* page, const char* title, const char* name,
                                           const QStringList& items)
{
    auto* box = new QGroupBox(QString::fromLatin1(title), page);
    box->setObjectName(QString::fromLatin1(name));
    auto* layout = new QVBoxLayout(box);
    auto* group = new QButtonGroup(box);
    for (int i = 0; i < items.size(); ++i) {
        auto* radio = new QRadioButton(items[i], box);
        group->addButton(radio, i);
        layout->addWidget(radio);
    }
    // idToggled fires for both the button unchecked and the one checked, so one click calls
    // changed twice, which is harmless.
    connect(group, &QButtonGroup::idToggled, this, &TDefaultsForm::changed);
    page->layout()->addWidget(box);
    return group;
}

QWidget* TDefaultsForm::armbandsPage()
{
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    // The third item brings back numbering on save, what the program does before anything was
    // chosen here; without it "Manual" could never be undone.
    creation_ =
        addRadioGroup(page, "Armband Creation", "ArmbandCreation",
                      {QStringLiteral("Automatic - By Index After all Entries are inputted"),
                       QStringLiteral("Manual - after all Entries are inputted"),
                       QStringLiteral("Automatic - as each Entry is saved")});
    digits_ =
        addRadioGroup(page, "Armband Numbers", "ArmbandNumbers",
                      {QStringLiteral("3 digits  (104)"), QStringLiteral("4 digits  (1004)")});
    // Added after both radio groups, so the start number appears below them.
    auto* form = new QFormLayout;
    layout->addLayout(form);
    // Made directly rather than with addEditor, but given an object name so that editor() finds it
    // in showValues and values.
    auto* start = new QLineEdit(page);
    start->setObjectName(QStringLiteral("ArmbandStart"));
    form->addRow(QStringLiteral("Start Sequential Armband Numbering with #"), start);
    connect(start, &QLineEdit::textChanged, this, &TDefaultsForm::changed);
    layout->addWidget(new QLabel(
        QStringLiteral("Armband numbers can always be modified manually under any Option."), page));
    layout->addWidget(new QLabel(
        QStringLiteral("The letter 'V' will be added to Armband Numbers automatically when the "
                       "VETERAN Jump Height Option is selected."),
        page));
    return page;
}

QWidget* TDefaultsForm::slipsPage()
{
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    auto* caption = new QLabel(QStringLiteral("Comment Line"), page);
    layout->addWidget(caption);
    comment_ = new QPlainTextEdit(page);
    comment_->setObjectName(QStringLiteral("CommentLine"));
    caption->setBuddy(comment_);
    // Entering the memo counts as a change, as typing in it does.
    comment_->installEventFilter(this);
    connect(comment_, &QPlainTextEdit::textChanged, this, [this] {
        // The memo holds one line of at most 105 characters.
        QString text = comment_->toPlainText();
        // Pasting 120 characters keeps the first 105; setPlainText fires textChanged once more,
        // and that call finds the text within the limit.
        if (text.size() > kCommentLength) {
            comment_->setPlainText(text.left(kCommentLength));
            // setPlainText puts the cursor at the start, so it is moved to the end for typing to
            // go on.
            comment_->moveCursor(QTextCursor::End);
        }
        changed();
    });
    layout->addWidget(comment_);
    auto* reset = new QPushButton(QStringLiteral("Reset Default"), page);
    reset->setObjectName(QStringLiteral("Button1"));
    connect(reset, &QPushButton::clicked, this, &TDefaultsForm::Button1Click);
    layout->addWidget(reset);
    layout->addWidget(
        new QLabel(QStringLiteral("This line is printed at the bottom of every exhibitor slip. "
                                  "Feel free to modify here."),
                   page));
    return page;
}

QWidget* TDefaultsForm::hiCombinedPage()
{
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(new QLabel(
        QStringLiteral("Select the classes to be included in the High Combined Reports"), page));
    obedience_ =
        addRadioGroup(page, "Obedience Classes   ", "ObedClasses",
                      {QStringLiteral("Open B   and  Utility B"),
                       QStringLiteral("Open B   and   Utility A or Utility B"),
                       QStringLiteral("Open A or Open B   and    Utility A or Utility B")});
    agility_ = addRadioGroup(page, "Agility Classes  ", "AgilClasses",
                             {QStringLiteral("Ag-I B   and   Ag-II B"),
                              QStringLiteral("Ag-I B   and   Ag-II A  or  Ag-II B"),
                              QStringLiteral("Ag-I A  or  Ag-I B    and    Ag-II A  or  Ag-II B")});
    return page;
}

bool TDefaultsForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == comment_ && event->type() == QEvent::FocusIn)
        changed();
    // The base filter's answer is returned, so focus still reaches the memo normally.
    return QDialog::eventFilter(watched, event);
}

void TDefaultsForm::changed()
{
    // Building the pages sets texts too; only the user's changes count.
    if (!loading_ && apply_)
        apply_->setEnabled(true);
}

void TDefaultsForm::showValues(const PreferencesValues& v)
{
    // Held true while the fields are filled, so their change signals do not enable Apply.
    loading_ = true;
    const std::pair<const char*, const std::string*> texts[] = {
        {"ClubName", &v.clubName},
        {"ClubID", &v.clubId},
        {"SecName", &v.secretaryName},
        {"SecPhone", &v.phone},
        {"SecEmail", &v.email},
        {"SecAddress", &v.address},
        {"SecCity", &v.city},
        {"SecState", &v.state},
        {"SecZip", &v.zip},
        {"ArmbandStart", &v.armbandStart},
    };
    // Kept for values(), which returns it when the phone field holds no digits.
    loadedPhone_ = v.phone;
    for (const auto& [name, value] : texts)
        editor(QString::fromLatin1(name))->setText(toQString(*value));
    comment_->setPlainText(toQString(v.commentLine));
    comment_->moveCursor(QTextCursor::End);  // typing adds to the line
    enterAsTab_->setChecked(v.enterAsTab);
    pgdnAsSave_->setChecked(v.pgdnAsSave);
    autoCaps_->setChecked(v.autoCaps);
    useCallName_->setChecked(v.useCallName);
    // The stored number is the button id, so armbandCreation 2 checks "Automatic - as each Entry
    // is saved".
    creation_->button(v.armbandCreation)->setChecked(true);
    digits_->button(v.armbandDigits)->setChecked(true);
    obedience_->button(v.obedienceClasses)->setChecked(true);
    agility_->button(v.agilityClasses)->setChecked(true);
    loading_ = false;
}

PreferencesValues TDefaultsForm::values() const
{
    PreferencesValues v;
    auto text = [this](const char* name) {
        return fromQString(editor(QString::fromLatin1(name))->text());
    };
    v.clubName = text("ClubName");
    v.clubId = text("ClubID");
    v.secretaryName = text("SecName");
    v.phone = text("SecPhone");
    // The mask leaves its dashes in an empty field: an untyped phone keeps what was stored.
    if (v.phone.find_first_of("0123456789") == std::string::npos)
        v.phone = loadedPhone_;
    v.email = text("SecEmail");
    v.address = text("SecAddress");
    v.city = text("SecCity");
    v.state = text("SecState");
    v.zip = text("SecZip");
    v.armbandStart = text("ArmbandStart");
    v.commentLine = fromQString(comment_->toPlainText());
    v.enterAsTab = enterAsTab_->isChecked();
    v.pgdnAsSave = pgdnAsSave_->isChecked();
    v.autoCaps = autoCaps_->isChecked();
    v.useCallName = useCallName_->isChecked();
    // checkedId is -1 when no button is checked; that is stored as 0, the first item.
    v.armbandCreation = std::max(0, creation_->checkedId());
    v.armbandDigits = std::max(0, digits_->checkedId());
    v.obedienceClasses = std::max(0, obedience_->checkedId());
    v.agilityClasses = std::max(0, agility_->checkedId());
    return v;
}

void TDefaultsForm::FormActivate()
{
    // Loads the stored settings and disables Apply, since the fields now match the file.
    showValues(PreferencesValues::load(*settings_));
    apply_->setEnabled(false);
}

bool TDefaultsForm::ApplyButton1Click()
{
    PreferencesValues v = values();
    try {
        SettingsFile::Batch batch(settings_->file());
        v.save(*settings_);
        // commit is reached only when save did not throw.
        batch.commit();
    } catch (const std::exception&) {
        // What was typed stays in the window, and Apply stays on, so it can be saved once the
        // folder is writable again.
        dialogs().messageDialog(
            {}, 'H',
            "The settings could not be saved in;" + settings_->file().path().string() +
                ";;Check that the program folder may be written to and the disk is not full.",
            {});
        return false;
    }
    // The running program reads its options from dmod_.preferences, for example autoCaps in the
    // entry panel, so it is reloaded from the file just written.
    dmod_.preferences.load(*settings_);
    apply_->setEnabled(false);
    return true;
}

void TDefaultsForm::OkayBtnClick()
{
    // Saves only when Apply is on; a failed save keeps the dialog open, and untouched settings
    // close it with no write.
    if (apply_->isEnabled() && !ApplyButton1Click())
        return;
    accept();
}

void TDefaultsForm::Button1Click()
{
    // Setting the text also runs the memo's textChanged handler; Apply is enabled here as well and
    // given the focus, so Enter or a click saves the default.
    comment_->setPlainText(QString::fromLatin1(kDefaultCommentLine));
    apply_->setEnabled(true);
    apply_->setFocus();
}

}  // namespace vardel
