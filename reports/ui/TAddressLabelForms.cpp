/*
 * Four label windows built on TLabelForm, each giving its setup and answering makeJob with the
 * layout and the rows or the number of labels to print. The entry-address window reads its labels
 * once at construction and puts the entries' and owners' orders back on close. The mailing window
 * counts and reads the mailing list in NAME order. The judge window keeps a check list whose rows
 * map to judge record numbers, and the return-address window reads the secretary's address from
 * the settings and checks the start row and column against the chosen sheet before printing.
 */
#include "TAddressLabelForms.h"

#include "AnsiText.h"
#include "CheckedList.h"
#include "Dialogs.h"
#include "ProgramSettings.h"
#include "Tdmod.h"

#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vardel {

// --- Entry addresses ---------------------------------------------------------------------------

namespace {

LabelWindowSetup entryAddressSetup()
{
    // Only the class name and caption differ from LabelWindowSetup's defaults.
    LabelWindowSetup setup;
    setup.className = "TAddressLabelsForm";
    setup.caption = "Address Mailing Labels";
    return setup;
}

}  // namespace

TAddressLabelsForm::TAddressLabelsForm(Tdmod& dmod, QWidget* parent)
    : TLabelForm(dmod, entryAddressSetup(), parent), entriesOrder_(dmod.TzDbf1.CurrentTag()),
      ownersOrder_(dmod.Owners.CurrentTag())
{
    // The labels are read once; makeJob reuses labels_.rows, so the count shown and the labels
    // printed come from the same reading.
    labels_ = entryAddressLabels(dmod);
    const int count = static_cast<int>(labels_.rows.size());
    std::vector<std::string> lines{"Your Database contains  " + std::to_string(count) +
                                   "  unique Records"};
    // The sheet lines are reckoned on kSheet30's labels per sheet.
    for (std::string& line : sheetCountLines(count, kSheet30.perSheet(), "You will need  "))
        lines.push_back(std::move(line));
    // This line is shown only when some entry's owner had no owner record.
    if (labels_.missingOwners > 0)
        lines.push_back("Owners without a label (Owner ID not in the Owners database):  " +
                        std::to_string(labels_.missingOwners));
    setInfoTexts(lines);
}

TAddressLabelsForm::~TAddressLabelsForm() = default;

std::optional<LabelJob> TAddressLabelsForm::makeJob()
{
    LabelJob job;
    job.layout = entryAddressTemplate();
    job.rows = labels_.rows;
    job.notes = labels_.notes;
    return job;
}

void TAddressLabelsForm::done(int result)
{
    // Each table goes back to its saved tag and its first record before the base class closes the
    // window.
    dmod().TzDbf1.SetOrderToTag(entriesOrder_);
    dmod().TzDbf1.First();
    dmod().Owners.SetOrderToTag(ownersOrder_);
    dmod().Owners.First();
    TLabelForm::done(result);
}

// --- Mailing list ------------------------------------------------------------------------------

namespace {

LabelWindowSetup mailSetup()
{
    LabelWindowSetup setup;
    setup.className = "TMailLabelsForm";
    setup.caption = "Mailing Labels";
    return setup;
}

}  // namespace

TMailLabelsForm::TMailLabelsForm(Tdmod& dmod, MailingChoice choice, QWidget* parent)
    : TLabelForm(dmod, mailSetup(), parent), choice_(choice)
{
    // NAME is set here and again in makeJob, so the count and the print see the rows in the same
    // order.
    dmod.Mail.SetOrderToTag("NAME");
    // The rows are read here only to be counted; makeJob reads them again, so a change in between
    // shows in the print but not in the count.
    const int count = static_cast<int>(mailingLabelRows(dmod.Mail, choice_).size());
    std::vector<std::string> lines{"You have  " + std::to_string(count) + "  records to print"};
    for (std::string& line : sheetCountLines(count, kSheet30.perSheet(), "You will need  "))
        lines.push_back(std::move(line));
    setInfoTexts(lines);
}

TMailLabelsForm::~TMailLabelsForm() = default;

std::optional<LabelJob> TMailLabelsForm::makeJob()
{
    dmod().Mail.SetOrderToTag("NAME");
    LabelJob job;
    job.layout = mailingLabelTemplate();
    job.rows = mailingLabelRows(dmod().Mail, choice_);
    // Of these four windows only the mailing labels centre their lines.
    job.centre = true;
    return job;
}

// --- Judges ------------------------------------------------------------------------------------

namespace {

LabelWindowSetup judgeSetup()
{
    LabelWindowSetup setup;
    setup.className = "TJudgeLabelsForm";
    setup.caption = "Judge Labels";
    setup.startPrompt = "Select Label to start printing with";
    setup.printCaption = "Print";
    setup.closeCaption = "Cancel ";
    // Judge labels skip the print dialog, and the window stays open after printing for another
    // run.
    setup.printDialogFirst = false;
    setup.doneMessage = "All done";
    setup.closeAfterPrint = false;
    return setup;
}

}  // namespace

TJudgeLabelsForm::TJudgeLabelsForm(Tdmod& dmod, QWidget* parent)
    : TLabelForm(dmod, judgeSetup(), parent)
{
    menus_ = new QMenuBar(this);
    QMenu* file = menus_->addMenu(QStringLiteral("File"));
    file->addAction(QStringLiteral("Exit"), this, &QDialog::reject);
    QMenu* index = menus_->addMenu(QStringLiteral("Index"));
    index->addAction(QStringLiteral("Last Name"), this, [this] { chooseOrder(false); });
    index->addAction(QStringLiteral("State"), this, [this] { chooseOrder(true); });
    layout()->setMenuBar(menus_);

    judges_ = new CheckedList(this, QStringLiteral("Judges"));
    bodyLayout()->addWidget(judges_->list(), 1);
    auto* row = new QHBoxLayout;
    row->addWidget(judges_->selectAllButton());
    row->addWidget(judges_->oppositeButton());
    row->addWidget(judges_->counterLabel(), 1);
    bodyLayout()->addLayout(row);
    // A fixed-pitch font keeps the characters of the list items lined up in columns.
    QFont fixed(QStringLiteral("Liberation Mono"));
    fixed.setStyleHint(QFont::Monospace);
    judges_->list()->setFont(fixed);
    resize(720, 640);

    // The judges table is opened before its tag is read; byState_ follows the order the table
    // already has.
    dmod.openJudges();
    byState_ = dmod.Judges.CurrentTag() == "STATE";
    fillList();
}

TJudgeLabelsForm::~TJudgeLabelsForm() = default;

void TJudgeLabelsForm::chooseOrder(bool byState)
{
    byState_ = byState;
    dmod().Judges.SetOrderToTag(byState ? "STATE" : "NAME");
    fillList();
}

void TJudgeLabelsForm::fillList()
{
    TTzDbf& table = dmod().Judges;
    std::vector<std::string> items;
    // records_ is rebuilt in step with the items: list row i is record records_[i].
    records_.clear();
    for (table.First(); !table.Eof(); table.Next()) {
        items.push_back(judgeListItem(table, byState_));
        records_.push_back(table.RecNo());
    }
    // Back to the first record so the table is not left at its end.
    table.First();
    judges_->setItems(items);
}

std::optional<LabelJob> TJudgeLabelsForm::makeJob()
{
    std::set<uint32_t> ticked;
    // Checked rows become record numbers, which is why records_ must match the list as last
    // filled; the set drops duplicates.
    for (int row : judges_->checkedRows())
        ticked.insert(records_[static_cast<std::size_t>(row)]);
    LabelJob job;
    job.layout = judgeLabelTemplate();
    job.rows = judgeLabelRows(dmod().Judges, ticked);
    return job;
}

// --- Return address ----------------------------------------------------------------------------

namespace {

constexpr const char* kMaxExceeded = "Max Rows exceeded - Try again";

LabelWindowSetup returnSetup()
{
    LabelWindowSetup setup;
    setup.className = "TReturnLabelsForm";
    setup.caption = "Return Address Labels";
    setup.sheet = &kSheet80;
    setup.startStyle = LabelStartChooser::Style::boxes;
    setup.startPrompt = "Where to start on the first sheet";
    setup.printCaption = "Print";
    setup.printDialogFirst = false;
    setup.doneMessage.clear();
    setup.closeAfterPrint = false;
    return setup;
}

// Combo index 1 is the 30-label sheet and any other index the 80-label one, in the order the
// combo's items are added.
const LabelSheet& sheetOfSize(int index)
{
    return index == 1 ? kSheet30 : kSheet80;
}

int number(const QLineEdit* box)
{
    // Unlike the chooser's start, a box without a number reads as 0 here, so an empty box is never
    // refused.
    return box->text().trimmed().toInt();
}

}  // namespace

TReturnLabelsForm::TReturnLabelsForm(Tdmod& dmod, QWidget* parent)
    : TLabelForm(dmod, returnSetup(), parent)
{
    const ProgramSettings settings(dmod.folders().root());
    address_ = returnAddress(settings);

    auto* form = new QFormLayout;
    size_ = new QComboBox(this);
    size_->setObjectName(QStringLiteral("SizeBox"));
    size_->addItem(QStringLiteral("Return Address Labels ( 80 Labels Per page)"));
    size_->addItem(QStringLiteral("Address Labels ( 30 Labels Per page)"));
    form->addRow(QStringLiteral("Select Your Label Size   "), size_);
    sheetName_ = new QLabel(this);
    sheetName_->setObjectName(QStringLiteral("SheetName"));
    form->addRow(sheetName_);
    count_ = new QLineEdit(this);
    count_->setObjectName(QStringLiteral("CountBox"));
    count_->setValidator(new QIntValidator(0, 9999, count_));
    count_->setMaximumWidth(80);
    form->addRow(QStringLiteral("How many Labels?"), count_);
    maxRows_ = new QLabel(this);
    maxRows_->setObjectName(QStringLiteral("MaxRows"));
    maxColumns_ = new QLabel(this);
    maxColumns_->setObjectName(QStringLiteral("MaxColumns"));
    form->addRow(maxRows_, maxColumns_);
    bodyLayout()->addLayout(form);

    sample_ = new QPlainTextEdit(this);
    sample_->setObjectName(QStringLiteral("Sample"));
    sample_->setAccessibleName(QStringLiteral("Sample label"));
    sample_->setReadOnly(true);
    sample_->setPlainText(
        toQString(address_.line1 + "\n" + address_.line2 + "\n" + address_.line3));
    sample_->setMaximumHeight(80);
    bodyLayout()->addWidget(sample_);

    // Both start boxes are watched, so leaving one by Tab or the mouse checks its value at once.
    for (QLineEdit* box : {chooser()->rowBox(), chooser()->columnBox()})
        box->installEventFilter(this);
    connect(size_, &QComboBox::currentIndexChanged, this, &TReturnLabelsForm::SizeChange);
    // The items were added before the connect, so the change for item 0 was never reported; this
    // call fills the sheet fields by hand.
    SizeChange(0);
}

TReturnLabelsForm::~TReturnLabelsForm() = default;

void TReturnLabelsForm::SizeChange(int index)
{
    const LabelSheet& sheet = sheetOfSize(index);
    // setSheet also puts both start boxes back to 1, and the count box gets one full sheet of
    // labels.
    chooser()->setSheet(sheet);
    sheetName_->setText(index == 1 ? QStringLiteral("Avery Labels #  5160")
                                   : QStringLiteral("Avery Labels #  5267"));
    count_->setText(QString::number(sheet.perSheet()));
    maxRows_->setText(QStringLiteral("Max Rows = %1").arg(sheet.down));
    maxColumns_->setText(QStringLiteral("Max Clumns = %1").arg(sheet.across));
}

bool TReturnLabelsForm::refuseAboveLimit(int value, int limit)
{
    // A value equal to the limit passes: on a sheet 20 rows down, 20 is taken and 21 refused.
    if (value <= limit)
        return false;
    dialogs().messageDialog("", 0, kMaxExceeded, "");
    chooser()->rowBox()->setFocus();
    chooser()->rowBox()->selectAll();
    return true;
}

bool TReturnLabelsForm::RowExit()
{
    return !refuseAboveLimit(number(chooser()->rowBox()), chooser()->sheet().down);
}

bool TReturnLabelsForm::ColumnExit()
{
    if (refuseAboveLimit(number(chooser()->columnBox()), chooser()->sheet().across))
        return false;
    button("PrintButton")->setFocus();
    return true;
}

bool TReturnLabelsForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut) {
        // A message box taking the focus is not the secretary leaving the box.
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
            reason == Qt::MouseFocusReason) {
            if (watched == chooser()->rowBox())
                RowExit();
            else if (watched == chooser()->columnBox())
                ColumnExit();
        }
    }
    // The event always goes on to the base, whether or not the value was refused.
    return TLabelForm::eventFilter(watched, event);
}

std::optional<LabelJob> TReturnLabelsForm::makeJob()
{
    // The row is checked first; a refused row stops before the column is looked at, and a column
    // that passes moves the focus to Print.
    if (!RowExit() || !ColumnExit())
        return std::nullopt;
    LabelJob job;
    job.layout = returnAddressTemplate(chooser()->sheet(), address_);
    job.fromRows = false;
    // No data rows are given; the count box's number goes in as fixedLabels, and a blank box reads
    // as 0.
    job.fixedLabels = number(count_);
    return job;
}

}  // namespace vardel
