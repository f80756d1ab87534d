/*
 * Edits the data module's ShowClasses table in the grid window, with five columns and a View menu
 * item that hides or shows deleted records. While the window is open, the table's BeforePost
 * handler is replaced by one that upper-cases the class key and repaints the grid if it is
 * visible. The former handler and the former hide-deleted flag are saved first. detachFromTable
 * puts them back exactly once, whether it is reached from done() or from the destructor.
 */
#include "Tclassform.h"

#include "AnsiText.h"
#include "DbGrid.h"
#include "ReferenceTables.h"
#include "Tdmod.h"

#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

namespace vardel {

Tclassform::Tclassform(Tdmod& dmod, QWidget* parent)
    : TMasterGridForm(dmod, dmod.ShowClasses, classSetup(), "Classes",
                      {{"SECTION", "section"},
                       {"CLASSNAME", "classname"},
                       {"DIV", "div"},
                       {"SRTCODE", "srtcode"},
                       {"DB_KEY", "db_key"}},
                      parent)
{
    // The post button shows a check mark, which no ANSI caption holds.
    button(MasterButtonId::Save)->setText(QString::fromUtf8("\xE2\x9C\x93"));
    QMenu* view = menuBar()->addMenu(QStringLiteral("View"));
    HideDeletes1 =
        view->addAction(QStringLiteral("Hide Deletes"), this, &Tclassform::HideDeletes1Click);
    HideDeletes1->setObjectName(QStringLiteral("HideDeletes1"));

    TTzDbf& classes = table();
    // Both values are saved before anything is changed, so detachFromTable can hand the table back
    // as it was found.
    previousBeforePost_ = classes.BeforePost;
    previousHidden_ = classes.HideDeletedRecs();
    // While the window is attached, this handler runs in place of the saved one.
    classes.BeforePost = [this](TTzDbf& posted) {
        upperCaseClassKey(posted);
        if (grid()->isVisible())
            grid()->viewport()->update();
    };
    // The flag is set only once the handler has been swapped, so detaching restores nothing that
    // was not saved.
    attached_ = true;
    start();
    HideDeletes1->setText(toQString(deletedClassesCaption(false)));
    classes.First();
    deletedLabel()->hide();
}

Tclassform::~Tclassform()
{
    detachFromTable();
}

MasterSetup Tclassform::classSetup()
{
    MasterSetup setup;
    setup.className = "Tclassform";
    setup.caption = "Classes Database";
    setup.fileMenu = true;
    // Each order from kClassOrders gives its caption, tag and status text, and leaves the third
    // entry empty.
    for (const ClassOrder& order : kClassOrders)
        setup.orders.push_back({order.menuCaption, order.tag, "", order.statusText});
    // The navigator offers no insert, edit, post or cancel buttons; these stand beside it.
    setup.buttons = {{
        {"Find", ""},
        {"+", "Insert record", "Insert record"},
        {"^", "Edit record", "Edit record"},
        {"Delete", ""},
        {"", "Post edit", "Post edit"},
        {"x", "Cancel edit", "Cancel edit"},
        {"Close", ""},
        {"Pack", ""},
    }};
    setup.buttonOrder = {MasterButtonId::Add, MasterButtonId::Edit, MasterButtonId::Save,
                         MasterButtonId::Cancel, MasterButtonId::Close};
    setup.navigatorButtons = {DbNavigator::Button::First,  DbNavigator::Button::Prior,
                              DbNavigator::Button::Next,   DbNavigator::Button::Last,
                              DbNavigator::Button::Delete, DbNavigator::Button::Refresh};
    setup.positionText = shortRecordPositionText;
    setup.packItem.clear();
    setup.removeAllItem.clear();
    return setup;
}

void Tclassform::HideDeletes1Click()
{
    TTzDbf& classes = table();
    // Each click flips the table's current setting, and the menu caption follows the new state.
    const bool hide = !classes.HideDeletedRecs();
    classes.SetHideDeletedRecs(hide);
    HideDeletes1->setText(toQString(deletedClassesCaption(hide)));
    // The refresh makes the grid apply the new filter at once.
    classes.Refresh();
}

void Tclassform::Exit1Click()
{
    CloseButtonClick();
}

void Tclassform::detachFromTable()
{
    // Both done() and the destructor call this; the flag makes sure only the first call restores
    // anything.
    if (!attached_)
        return;
    attached_ = false;
    TTzDbf& classes = table();
    classes.BeforePost = previousBeforePost_;
    // Other windows read the class table as they found it.
    if (classes.Active() && classes.State() == DataSetState::Browse)
        classes.SetHideDeletedRecs(previousHidden_);
}

void Tclassform::done(int result)
{
    // The base close runs first, and the table is detached only after it.
    TMasterGridForm::done(result);
    detachFromTable();
}

}  // namespace vardel
