#include "AccessibleNames.h"
#include "DbGrid.h"
#include "FieldScan.h"
#include "PreparationFixture.h"
#include "ProgramSettings.h"
#include "TAddArmForm.h"
#include "TableModel.h"
#include "WindowChecks.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include <gtest/gtest.h>

namespace vardel {
namespace {

using Strings = std::vector<std::string>;

// The counters are a fixture member handed to the form by reference, so they can be read after the
// form is gone.
class AddArmFormTest : public testing::PreparationFixture {
protected:
    void SetUp() override
    {
        PreparationFixture::SetUp();
        // Record numbers follow the order of the entry calls: 1 Young, 2 Adams, 3 Baker, 4 Cole, 5
        // Dunn.
        addShow(1, {"d1t1ag", "d1t1ob"});
        openShow();
        // Last name, class list, height division, jump sort, veteran.
        entry("Young", "A1A", "2", "16", false);
        entry("Adams", "NA", "0", "20", false);
        entry("Baker", "A2B", "2", "12", true);
        entry("Cole", "WP", "0", "00", false);
        entry("Dunn", "OB", "0", "18", false);
    }
    void TearDown() override
    {
        // The form is released before the fixture tears down the data module it refers to.
        form.reset();
        PreparationFixture::TearDown();
    }

    void entry(const char* last, const char* classes, const char* division, const char* jump,
               bool veteran)
    {
        // The dog's name is derived from the last name, so Young's entry gets "Young's dog".
        appendRow(dmod->TzDbf1, {{"last", last},
                                 {"dog", std::string(last) + "'s dog"},
                                 {"class_sort", classes},
                                 {"ht_div", division},
                                 {"jmpsort", jump},
                                 {"veteran", veteran ? "T" : "F"}});
    }

    Strings armbands()
    {
        Strings found;
        FieldScan arm(dmod->TzDbf1, "arm");
        // Reads by record number, not in grid order, so index 0 is always Young whatever order the
        // grid shows.
        for (uint32_t n = 1; n <= arm.recordCount(); ++n)
            found.push_back(arm.text(n));
        return found;
    }

    // A dialog came and went: the window lost and regained the activation.
    void dialogClosed()
    {
        QEvent deactivate(QEvent::WindowDeactivate);
        QApplication::sendEvent(form.get(), &deactivate);
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(form.get(), &activate);
    }

    QModelIndex cell(uint32_t recNo, int column)
    {
        TableModel* model = form->grid()->tableModel();
        // The grid's row order follows the current index, so the row holding a record is found
        // through recordOfRow; an invalid index is returned when no row holds it.
        for (int row = 0; row < model->rowCount(); ++row)
            if (model->recordOfRow(row) == recNo)
                return model->index(row, column);
        return {};
    }

    ArmbandCounters counters;
    std::unique_ptr<TAddArmForm> form;
};

TEST_F(AddArmFormTest, SecretaryNumbersTypesAndFindsArmbands)
{
    // Three digits make the default start number 101, checked below.
    ProgramSettings(root).setArmbandDigits(3);
    // Turned on before the form opens, to show that the form turns it off.
    dmod->TzDbf1.SetHideDeletedRecs(true);
    form = std::make_unique<TAddArmForm>(*dmod, counters);
    form->show();
    QApplication::processEvents();
    EXPECT_TRUE(testing::centredWhollyOnScreen(*form));
    EXPECT_EQ(unnamedControls(*form).join(", ").toStdString(), "");
    // The armband, the only column typed into, is in sight without scrolling.
    DbGrid* grid = form->grid();
    // Column 12 is the armband column.
    EXPECT_LE(grid->columnViewportPosition(12) + grid->columnWidth(12), grid->viewport()->width());
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Add Armband Numbers"));
    EXPECT_FALSE(dmod->TzDbf1.HideDeletedRecs());
    EXPECT_EQ(form->statusText(1), QStringLiteral("Show #    38"));
    EXPECT_EQ(form->statusText(2), QStringLiteral("Rec #     4 /     5"));  // lowest division first
    EXPECT_EQ(form->statusText(3), QStringLiteral("Current Index = Ascending Heights"));
    EXPECT_EQ(form->startBox()->text(), QStringLiteral("101"));
    EXPECT_TRUE(form->digitsOption(3)->isChecked());

    // Only the armband is typed into.
    TableModel* model = form->grid()->tableModel();
    EXPECT_FALSE(model->flags(cell(1, 2)) & Qt::ItemIsEditable);
    EXPECT_TRUE(model->flags(cell(1, 12)) & Qt::ItemIsEditable);

    form->orderAction(2)->trigger();  // Last Name
    EXPECT_EQ(form->statusText(3), QStringLiteral("Current Index = Last Name"));

    // The panel takes the grid's place while it is open.
    form->autoAssignButton()->click();
    EXPECT_TRUE(form->autoAssignPanel()->isVisible());
    EXPECT_FALSE(form->grid()->isVisible());
    EXPECT_EQ(unnamedControls(*form).join(", ").toStdString(), "");
    QApplication::processEvents();
    EXPECT_TRUE(form->screen()->availableGeometry().contains(form->frameGeometry()));
    // Of all the grouping choices, only "agility and obedience or rally" is open for a show
    // holding only agility and obedience.
    for (int c = 0; c < kArmbandGroupChoices; ++c) {
        const auto choice = static_cast<ArmbandGroupChoice>(c);
        EXPECT_EQ(form->choiceGroup(choice)->isEnabled(),
                  choice == ArmbandGroupChoice::AgilityAndObedienceOrRally)
            << c;
    }
    EXPECT_EQ(form->choiceGroup(ArmbandGroupChoice::AgilityAndObedienceOrRally)->title(),
              QStringLiteral("Agility   AND  (Obedience   OR   Rally)   (with/without FamObed) "));
    form->choiceOption(ArmbandGroupChoice::AgilityAndObedienceOrRally, 0)->click();
    form->findChild<QPushButton*>(QStringLiteral("StartButton"))->click();
    EXPECT_FALSE(form->autoAssignPanel()->isVisible());
    EXPECT_TRUE(form->grid()->isVisible());
    QApplication::processEvents();
    EXPECT_TRUE(form->screen()->availableGeometry().contains(form->frameGeometry()))
        << form->frameGeometry().height();
    // By last name: Adams, Baker, Cole (weight pull only), Dunn, Young.
    EXPECT_EQ(armbands(), (Strings{"201", "400", "200V", "", "500"}));
    EXPECT_EQ(dmod->TzDbf1.RecNo(), 2u);  // Adams, the first by last name
    EXPECT_TRUE(scripted.calls().empty());

    // A number typed by hand replaces the one given; the grid posts it.
    ASSERT_TRUE(model->setData(cell(5, 12), QStringLiteral("123"), Qt::EditRole));
    EXPECT_EQ(armbands()[4], "123");

    form->orderAction(4)->trigger();  // Armband #
    // The answer is queued before the click, since FindButtonClick asks for it during the call.
    scripted.answerText("123");
    form->FindButtonClick();
    dialogClosed();
    EXPECT_EQ(dmod->TzDbf1.RecNo(), 5u);
    ASSERT_EQ(scripted.calls().size(), 1u);
    EXPECT_EQ(scripted.calls()[0].caption, "Find Record");
    EXPECT_EQ(scripted.calls()[0].text, "Enter Armband # to find: ");

    scripted.answerText("999");
    form->FindButtonClick();
    // A failed find leaves the position on the record found before.
    EXPECT_EQ(dmod->TzDbf1.RecNo(), 5u);
    EXPECT_EQ(scripted.lastText(), "Could not find Armband # 999");

    form->orderAction(0)->trigger();
    form->FindButtonClick();
    EXPECT_EQ(scripted.lastText(), "Sorry, can't find by Height");

    // Typing without leaving the cell, then closing, keeps the number.
    dmod->TzDbf1.Go(1);
    dmod->TzDbf1.Edit();
    dmod->TzDbf1.PutFieldText("arm", "250");
    form->CloseButtonClick();
    EXPECT_EQ(armbands()[0], "250");
    EXPECT_EQ(counters.given[2], 2);  // the counters outlive the window
}

TEST_F(AddArmFormTest, ClearAllAndHideDeletes)
{
    form = std::make_unique<TAddArmForm>(*dmod, counters);
    form->AutoAssignClick();
    // Called directly without picking an option, so the panel's preselected choice is what numbers
    // the entries; the result matches the first run.
    form->StartNumberingClick();  // the panel's default: numbering by groups, by heights
    EXPECT_EQ(armbands(), (Strings{"201", "400", "200V", "", "500"}));
    form->ClearAllNumbers1Click();
    EXPECT_EQ(armbands(), Strings(5, ""));
    // Clearing resets the counters as well as the table.
    EXPECT_EQ(counters.given[2], 0);

    dmod->TzDbf1.Go(1);
    // A deleted record in the table gives hiding something to act on; the menu caption then names
    // the opposite action.
    dmod->TzDbf1.DeleteRec();
    form->HideDeletes1Click();
    EXPECT_TRUE(dmod->TzDbf1.HideDeletedRecs());
    EXPECT_EQ(form->hideDeletesItem()->text(), QStringLiteral("Show Deletes"));
    form->HideDeletes1Click();
    EXPECT_EQ(form->hideDeletesItem()->text(), QStringLiteral("Hide Deletes"));
}

}  // namespace
}  // namespace vardel
