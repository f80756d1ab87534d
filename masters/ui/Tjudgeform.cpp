/*
 * Keeps the judges table in a master window: the constructor opens the table through openedJudges
 * before the base class is built on it, lays out fourteen field editors in two columns of seven,
 * adds a Reports menu and then calls start(). Each editor is registered with addTextEditor and
 * stored by field name for editor(). adding_ follows an Add that has not yet been saved or
 * cancelled, and closing the window in that state first asks whether to save or cancel.
 */
#include "Tjudgeform.h"

#include "DbLineEdit.h"
#include "Dialogs.h"
#include "TAddressLabelForms.h"
#include "TJlistForm.h"
#include "Tdmod.h"

#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpressionValidator>

namespace vardel {

namespace {
constexpr const char* kPhoneMask = "999-999-9999;1; ";

struct JudgeEditor {
    const char* field;
    const char* caption;
    int maxLength;  // 0: the field's width
    bool upperCase;
    bool phone;
};

// Two columns of editors, filled top to bottom.
constexpr JudgeEditor kEditors[] = {
    {"first", "First Name", 25, false, false},
    {"last", "Last Name", 20, false, false},
    {"address", "Address", 30, false, false},
    {"city", "City", 20, false, false},
    {"state", "State / Province", 12, true, false},
    {"zip", "Zip Code", 10, true, false},
    {"country", "Country", 20, false, false},
    {"phone", "Phone Number", 0, false, true},
    {"workphone", "Work Phone ", 0, false, true},
    {"fax", "Fax #", 0, false, true},
    {"cellphone", "Cell #", 0, false, true},
    {"email", "E-Mail", 60, false, false},
    {"notes", "Notes", 60, false, false},
    {"judge_id", "QRB Judge ID #", 10, false, false},
};
// With fourteen editors this gives two columns of label and editor pairs.
constexpr int kRowsPerColumn = 7;
}  // namespace

Tjudgeform::Tjudgeform(Tdmod& dmod, QWidget* parent)
    : TMasterForm(dmod, openedJudges(dmod), judgeSetup(), parent)
{
    // The editors and the menu must exist before start() runs.
    buildEditors();
    buildReportsMenu();
    start();
    adding_ = false;
}

Tjudgeform::~Tjudgeform() = default;

TTzDbf& Tjudgeform::openedJudges(Tdmod& dmod)
{
    // This is static and returns the table only after opening it, because it runs in the
    // initialiser list before the base class receives the table.
    dmod.openJudges();
    return dmod.Judges;
}

MasterSetup Tjudgeform::judgeSetup()
{
    MasterSetup setup;
    setup.className = "Tjudgeform";
    setup.caption = "Judges Data Base";
    setup.buttons = {{
        {"Find ", "Find Record by current index"},
        {"Add ", "Add a New Record"},
        {"Edit", "Edit Current Record"},
        {"Delete", "Delete or UnDelete current record"},
        {"Save", "Save Changes"},
        {"Cancel", "Cancel Changes"},
        {"Close", ""},
    }};
    setup.orders = {{"Last Name", "NAME", "", "Current Index is Last Name"},
                    {"State", "STATE", "", "Current Index is State"}};
    // The choice depends only on the tag's first letter: "NAME" gives Last Name, "STATE" gives
    // State Code, and an empty or any other tag gives Record #.
    setup.findWhat = [](const std::string& tag) -> std::string {
        if (tag.empty())
            return "Record #";
        return tag.front() == 'N' ? "Last Name" : tag.front() == 'S' ? "State Code" : "Record #";
    };
    setup.badRecordNumber = BadRecordNumber::CouldNotFind;
    setup.fileMenu = true;
    setup.packItem = "Pack / Remove Deletes";
    setup.removeAllItem = "Remove All Records From Database";
    setup.removeAllQuestion = "Are you sure you want to permanently remove all Judges?";
    setup.saveKeys = SaveKeys::ClickAlways;
    setup.confirmDelete = true;
    return setup;
}

void Tjudgeform::buildEditors()
{
    auto* grid = new QGridLayout(editorPanel());
    int at = 0;
    for (const JudgeEditor& editor : kEditors) {
        auto* edit = new DbLineEdit(editorPanel());
        edit->setObjectName(QString::fromLatin1(editor.field));
        edit->bind(dataSource(), editor.field);
        edit->setUpperCase(editor.upperCase);
        // Phone fields take the mask and no length limit, which is why their maxLength is 0.
        if (editor.phone)
            edit->setEditMask(kPhoneMask);
        else if (editor.maxLength > 0)
            // The editor refreshes its maximum to the field's width, so a narrower limit is
            // kept by a validator.
            edit->setValidator(new QRegularExpressionValidator(
                QRegularExpression(QStringLiteral("^.{0,%1}$").arg(editor.maxLength)), edit));
        auto* label = new QLabel(QString::fromLatin1(editor.caption), editorPanel());
        label->setBuddy(edit);
        // For example the fax editor, at index 9, goes to row 9 % 7 = 2 and column (9 / 7) * 2 =
        // 2, with its label in column 2 and its editor in column 3.
        const int row = at % kRowsPerColumn;
        const int column = (at / kRowsPerColumn) * 2;
        grid->addWidget(label, row, column);
        grid->addWidget(edit, row, column + 1);
        // Once registered, the editor is part of the base window's editing handling.
        addTextEditor(edit);
        editors_[editor.field] = edit;
        ++at;
    }
}

void Tjudgeform::buildReportsMenu()
{
    QMenu* reports = menuBar()->addMenu(QStringLiteral("Reports"));
    ListbyCurrentIndex1 = reports->addAction(QStringLiteral("List by Current Index"), this,
                                             &Tjudgeform::ListbyCurrentIndex1Click);
    ListbyCurrentIndex1->setObjectName(QStringLiteral("ListbyCurrentIndex1"));
    AddressLabels1 = reports->addAction(QStringLiteral("Address Labels"), this,
                                        &Tjudgeform::AddressLabels1Click);
    AddressLabels1->setObjectName(QStringLiteral("AddressLabels1"));
}

DbLineEdit* Tjudgeform::editor(const std::string& field) const
{
    auto found = editors_.find(field);
    return found == editors_.end() ? nullptr : found->second;
}

void Tjudgeform::AddButtonClick()
{
    TMasterForm::AddButtonClick();
    adding_ = true;
    // "first" is always in kEditors, so this lookup always finds an editor.
    editor("first")->setFocus();
}

void Tjudgeform::SaveButtonClick()
{
    // adding_ is cleared once the base Save returns, whatever it did.
    TMasterForm::SaveButtonClick();
    adding_ = false;
}

void Tjudgeform::CancelButtonClick()
{
    TMasterForm::CancelButtonClick();
    adding_ = false;
}

void Tjudgeform::ListbyCurrentIndex1Click()
{
    // The list form runs with exec(), while the labels form goes through runModal from
    // ModalRunning.
    TJlistForm list(dmod(), this);
    list.exec();
}

void Tjudgeform::AddressLabels1Click()
{
    TJudgeLabelsForm labels(dmod(), this);
    runModal(labels);
}

void Tjudgeform::positionAtStart()
{
    table().First();
}

void Tjudgeform::done(int result)
{
    // The question comes only during an unsaved Add. The answer 'S' saves, and any other answer
    // cancels before the window closes.
    if (adding_) {
        const char answer = dialogs().messageDialog(
            "", '?', "You were in the process of adding a judge - Save or Cancel the data?",
            "Save Cancel");
        if (answer == 'S')
            SaveButtonClick();
        else
            CancelButtonClick();
    }
    TMasterForm::done(result);
}

}  // namespace vardel
