/*
 * Builds the dog master window: a grid of bound editors, breed and check-box controls, owner
 * displays, a grid of all dogs and an order popup. It also fills the owner and breed pick lists.
 * The constructor order matters, because the pick lists are filled only after buildEditors and
 * buildDisplays create them. The owner table is moved back to the OWNERID tag afterwards, since
 * the owner fill leaves it on NAME.
 */
#include "TDogForm.h"

#include "AnsiText.h"
#include "DataSource.h"
#include "DbCheckBox.h"
#include "DbComboBox.h"
#include "DbGrid.h"
#include "DbLabel.h"
#include "DbLineEdit.h"
#include "DogRules.h"
#include "NumberRules.h"
#include "Tdmod.h"

#include <QCompleter>
#include <QContextMenuEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QVBoxLayout>

#include <tuple>

namespace vardel {

namespace {

// Grid place of one bound editor: the caption goes at (row, column) and the editor at column + 1.
struct EditorLayout {
    const char* field;
    const char* caption;
    int row;
    int column;
};

// Row 1 is left free for the breed box and the two check boxes, and rows 5 to 8 are filled by
// buildDisplays.
constexpr EditorLayout kEditors[] = {
    {"reg", "QRB Number", 0, 0},   {"dog", "Dog's Registered Name", 0, 2},
    {"ht", "Shldr Ht", 2, 0},      {"ht_div", "HT Div", 2, 2},
    {"titles", "Titles", 3, 0},    {"callname", "Call Name", 3, 2},
    {"first", "First Name", 4, 0}, {"last", "Last Name", 4, 2},
};

}  // namespace

// The buttons are listed in one order but laid out in buttonOrder.
MasterSetup TDogForm::dogSetup()
{
    MasterSetup setup;
    setup.className = "TDogForm";
    setup.caption = "Dog Master Database";
    setup.buttons = {{
        {"Find", "Find by the current index"},
        {"&Add", "Add a new Entry"},
        {"&Edit", "Edit the current Entry"},
        {"Delete", "Delete or UnDelete the current record"},
        {"&Save", "Save the current data"},
        {"&Cancel", "Cancel the current edits"},
        {"Close", ""},
    }};
    setup.buttonOrder = {MasterButtonId::Find, MasterButtonId::Delete, MasterButtonId::Add,
                         MasterButtonId::Edit, MasterButtonId::Cancel, MasterButtonId::Save,
                         MasterButtonId::Close};
    // Each order pairs a caption with an index tag. "Input Order" has no tag.
    setup.orders = {
        {"QRB #", "REGNUM", {}, {}},       {"Last Name", "OWNERNAME", {}, {}},
        {"Dog's Name", "DOGNAME", {}, {}}, {"Owner ID", "OWNERID", {}, {}},
        {"Input Order", {}, {}, {}},
    };
    // The find prompt comes from the dog rules rather than fixed text.
    setup.findWhat = &DogRules::findWhat;
    setup.fileMenu = true;
    setup.removeAllQuestion = "Are you sure you want to permanently remove all Dogs?";
    setup.saveKeys = SaveKeys::PostDirectly;
    return setup;
}

// The constructor creates the editors before the grid and popup. Owner and breed picks are filled
// next, then the owner pick is hidden until Add or Edit, and start() comes last.
TDogForm::TDogForm(Tdmod& dmod, const std::string& registration, QWidget* parent)
    : TMasterForm(dmod, dmod.Dogs, dogSetup(), parent), registration_(registration)
{
    resize(820, 640);
    buildEditors();
    buildGrid();
    buildPopup();
    fillOwnerPicks();
    fillBreedPicks();
    // fillOwnerPicks leaves the owner table on the NAME tag, so it is set back to OWNERID here.
    dmod.Owners.SetOrderToTag("OWNERID");
    dmod.Owners.First();
    setOwnerPickShown(false);
    start();
}

TDogForm::~TDogForm() = default;

// Each editor is named from its field plus "Edit", labelled through a buddy and registered as a
// text editor. Each is also kept in editors_ so editor() can find it by field.
void TDogForm::buildEditors()
{
    auto* grid = new QGridLayout(editorPanel());
    for (const EditorLayout& layout : kEditors) {
        auto* editor = new DbLineEdit(editorPanel());
        editor->setObjectName(QString::fromLatin1(layout.field) + QStringLiteral("Edit"));
        editor->bind(dataSource(), layout.field);
        auto* label = new QLabel(QString::fromLatin1(layout.caption), editorPanel());
        label->setBuddy(editor);
        grid->addWidget(label, layout.row, layout.column);
        grid->addWidget(editor, layout.row, layout.column + 1);
        addTextEditor(editor);
        editors_.push_back(editor);
    }
    breed_ = new DbComboBox(editorPanel());
    breed_->setObjectName(QStringLiteral("BreedCombo"));
    // The breed box is editable and limited to 25 characters, with popup completion from the breed
    // picks.
    breed_->setEditable(true);
    breed_->bind(dataSource(), "breed");
    breed_->lineEdit()->setMaxLength(25);
    breed_->completer()->setCompletionMode(QCompleter::PopupCompletion);
    // The breed text is filtered here for automatic capitals.
    breed_->lineEdit()->installEventFilter(this);
    grid->addWidget(new QLabel(QStringLiteral("Breed"), editorPanel()), 1, 0);
    grid->addWidget(breed_, 1, 1);
    addTextEditor(breed_);
    deepChest_ = new DbCheckBox(QStringLiteral("Deep Chest"), editorPanel());
    deepChest_->setObjectName(QStringLiteral("DeepChestBox"));
    deepChest_->bind(dataSource(), "deepchest");
    giant_ = new DbCheckBox(QStringLiteral("Giant Breed"), editorPanel());
    giant_->setObjectName(QStringLiteral("GiantBox"));
    giant_->bind(dataSource(), "giant");
    grid->addWidget(deepChest_, 1, 2);
    grid->addWidget(giant_, 1, 3);
    // Filtering both check boxes lets focus-in start an edit through CheckBoxEnter.
    for (QWidget* box : {static_cast<QWidget*>(deepChest_), static_cast<QWidget*>(giant_)})
        box->installEventFilter(this);
    buildDisplays(editorPanel());
}

void TDogForm::buildDisplays(QWidget* panel)
{
    // The static_cast relies on buildEditors having already given the panel its QGridLayout.
    auto* grid = static_cast<QGridLayout*>(panel->layout());
    ownerId_ = new DbLabel(panel);
    ownerId_->setObjectName(QStringLiteral("OwnerIdLabel"));
    ownerId_->bind(dataSource(), "owner_id");
    lastDate_ = new DbLabel(panel);
    lastDate_->setObjectName(QStringLiteral("LastDateLabel"));
    lastDate_->bind(dataSource(), "lastdate");
    grid->addWidget(new QLabel(QStringLiteral("Owner ID#"), panel), 5, 0);
    grid->addWidget(ownerId_, 5, 1);
    grid->addWidget(new QLabel(QStringLiteral("Last Date Used"), panel), 5, 2);
    grid->addWidget(lastDate_, 5, 3);
    ownerPick_ = new QComboBox(panel);
    ownerPick_->setObjectName(QStringLiteral("OwnerPick"));
    // Focus leaving the owner pick is caught by eventFilter and runs OwnerPickExit.
    ownerPick_->installEventFilter(this);
    // The owner pick and address line each span all four grid columns.
    grid->addWidget(ownerPick_, 6, 0, 1, 4);
    address_ = new QLabel(panel);
    address_->setObjectName(QStringLiteral("AddressLabel"));
    grid->addWidget(address_, 7, 0, 1, 4);
    phone_ = new QLineEdit(panel);
    phone_->setObjectName(QStringLiteral("PhoneDisplay"));
    phone_->setReadOnly(true);
    email_ = new QLineEdit(panel);
    email_->setObjectName(QStringLiteral("EmailDisplay"));
    email_->setReadOnly(true);
    // The phone and e-mail displays are read-only, with captions in columns 0 and 2 of row 8.
    for (auto [caption, display, column] :
         {std::tuple{"Phone Number", phone_, 0}, std::tuple{"Email Address", email_, 2}}) {
        auto* label = new QLabel(QString::fromLatin1(caption), panel);
        label->setBuddy(display);
        grid->addWidget(label, 8, column);
        grid->addWidget(display, 8, column + 1);
    }
}

void TDogForm::buildGrid()
{
    bodyLayout()->addWidget(new QLabel(QStringLiteral("Drag a Column Header in the grid left or "
                                                      "right to re-arrange the displayed order of "
                                                      "fields"),
                                       this));
    grid_ = new DbGrid(this);
    grid_->setObjectName(QStringLiteral("DBGrid1"));
    grid_->setAccessibleName(QStringLiteral("Dogs"));
    grid_->bind(dataSource());
    std::vector<TableColumn> columns;
    for (const char* field :
         {"REG", "DOG", "BREED", "HT", "OWNER_ID", "FIRST", "LAST", "CALLNAME", "LASTDATE"}) {
        // Each column's title is its field name in lower case, for example "owner_id".
        const std::string title = QString::fromLatin1(field).toLower().toStdString();
        columns.push_back(
            TableColumn{field, title, 0, Qt::AlignLeft, std::string(field) == "LAST"});
    }
    grid_->setColumns(std::move(columns));
    bodyLayout()->addWidget(grid_, 1);
}

// The order numbers 0 to 4 match the positions in setup.orders.
void TDogForm::buildPopup()
{
    popup_ = new QMenu(this);
    popup_->setObjectName(QStringLiteral("PopupMenu"));
    auto addOrder = [this](const char* caption, int order) {
        QAction* item = popup_->addAction(QString::fromLatin1(caption));
        item->setCheckable(true);
        connect(item, &QAction::triggered, this, [this, order] { selectOrder(order); });
        // popupOrders_ holds only the order items, so index i equals order i when recordChanged
        // sets the check marks.
        popupOrders_.push_back(item);
    };
    addOrder("Index on QRB #", 0);
    addOrder("Index on Last Name", 1);
    addOrder("Index on Dog's Name", 2);
    // The delete item sits between the third and fourth order items but is not an order.
    popup_->addAction(QStringLiteral("Delete/Un-Delete Highlighted Record"), this,
                      [this] { DeleteButtonClick(); });
    addOrder("Index on Owner ID", 3);
    addOrder("Input Order Index", 4);
}

void TDogForm::contextMenuEvent(QContextMenuEvent* event)
{
    popup_->popup(event->globalPos());
}

// Items come in NAME order, each carrying its owner id as an integer in the item data. The table
// is left on its first record.
void TDogForm::fillOwnerPicks()
{
    TTzDbf& owners = dmod().Owners;
    owners.SetOrderToTag("NAME");
    ownerPick_->clear();
    for (owners.First(); !owners.Eof(); owners.Next())
        ownerPick_->addItem(toQString(DogRules::ownerItem(owners.GetFieldText("last"),
                                                          owners.GetFieldText("first"))),
                            ownerIdFromText(owners.GetFieldText("owner_id")));
    owners.First();
}

void TDogForm::fillBreedPicks()
{
    TTzDbf& breeds = dmod().Breeds;
    // An inactive breed table leaves the breed picks as they were.
    if (!breeds.Active())
        return;
    breeds.SetOrderToTag("BREEDNAME");
    breed_->clearPicks();
    for (breeds.First(); !breeds.Eof(); breeds.Next()) {
        const std::string name = breeds.GetFieldString("breed_name");
        // Breeds with blank names are never offered, and each pick is added with 0.
        if (!name.empty())
            breed_->addPick(name, 0);
    }
}

// A linear search over the bound line editors. The breed box, check boxes and unknown fields give
// nullptr.
DbLineEdit* TDogForm::editor(const std::string& field) const
{
    for (DbLineEdit* e : editors_)
        if (e->fieldName() == field)
            return e;
    return nullptr;
}

}  // namespace vardel
