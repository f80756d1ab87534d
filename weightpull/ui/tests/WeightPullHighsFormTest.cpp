/*
 * Tests the weight pull highs window over five day-2 results, each run through postPull as it is
 * stored. It checks which rows are shown for each day, the two orders (most weight pulled, and
 * pulled per body weight), the record fields and status line, and that the order tabs and order
 * menu stay in step. It also checks that closing leaves WpResults open with no filter.
 */
#include "AccessibleNames.h"
#include "DbGrid.h"
#include "DbNavigator.h"
#include "PullPosting.h"
#include "TWeightPullHighsForm.h"
#include "Tdmod.h"
#include "WeightPullWindowFixture.h"
#include "WindowChecks.h"

#include <QAction>
#include <QTabBar>

#include <gtest/gtest.h>

#include <memory>

namespace vardel {
namespace {

class WeightPullHighsFormTest : public testing::WeightPullWindowFixture {
protected:
    void SetUp() override
    {
        WeightPullWindowFixture::SetUp();
        dmod->openWpResults(38);
        addPosted("A", "Reg", "50", "750");    // 15.00
        addPosted("B", "GrCH", "80", "1200");  // 15.00
        addPosted("C", "Reg", "25", "500");    // 20.00
        addPosted("D", "Reg", "50", "h");      // handler withdrew
        addPosted("E", "Reg", "50", "");       // loaded, no result
    }
    void TearDown() override
    {
        form.reset();
        WeightPullWindowFixture::TearDown();
    }

    void addPosted(const std::string& reg, const std::string& section, const std::string& weight,
                   const std::string& pulled)
    {
        // Each row is posted through postPull while in edit, so the fields worked out from the
        // pull are filled as the window will read them.
        const uint32_t recNo = appendRow(dmod->WpResults, {{"day", "2"},
                                                           {"reg", reg},
                                                           {"callname", "Call" + reg},
                                                           {"first", "Ann"},
                                                           {"last", "Owner" + reg},
                                                           {"handler", "Hal"},
                                                           {"regch", section},
                                                           {"wclass", "50"},
                                                           {"bodywt", weight},
                                                           {"maxpulled", pulled}});
        dmod->WpResults.Go(recNo);
        dmod->WpResults.Edit();
        postPull(dmod->WpResults);
        dmod->WpResults.Post();
    }
    std::vector<std::string> shownRegs()
    {
        std::vector<std::string> regs;
        QAbstractItemModel& model = *form->grid()->model();
        for (int row = 0; row < model.rowCount(); ++row)
            regs.push_back(trimmed(model.index(row, 1).data().toString().toStdString()));
        return regs;
    }

    std::unique_ptr<TWeightPullHighsForm> form;
};

TEST_F(WeightPullHighsFormTest, TheChosenDaysHighsInEitherOrderBestFirst)
{
    form = std::make_unique<TWeightPullHighsForm>(*dmod);
    form->show();
    QApplication::processEvents();
    EXPECT_EQ(form->order(), HighOrder::MostPulled);
    EXPECT_EQ(form->statusText(2), QStringLiteral("Current Index = Most Wt Pulled"));
    // All five results are for day 2, so the first tab shows none.
    EXPECT_TRUE(shownRegs().empty());  // nobody pulls on day 1

    form->dayTabs()->setCurrentIndex(1);
    QApplication::processEvents();
    EXPECT_EQ(form->dateText(), "03/08/2026");
    // D, who withdrew, and E, with no result, are left out. The rest come best first: B pulled
    // 1200, A 750 and C 500.
    EXPECT_EQ(shownRegs(), (std::vector<std::string>{"B", "A", "C"}));
    EXPECT_EQ(form->fieldText(QStringLiteral("Most Wt Pulled")), QStringLiteral("1200"));
    EXPECT_EQ(form->fieldText(QStringLiteral("Owner's Name")), QStringLiteral("Ann OwnerB"));
    EXPECT_EQ(form->fieldText(QStringLiteral("Section")), QStringLiteral("GrCH"));
    EXPECT_EQ(form->fieldText(QStringLiteral("Handler")), QStringLiteral("Hal"));
    // B is the second record appended, out of all five rows including the two not shown.
    EXPECT_EQ(form->statusText(1), QStringLiteral("Rec #     2 /     5"));
    form->navigator()->next();
    EXPECT_EQ(form->fieldText(QStringLiteral("QRB #")), QStringLiteral("A"));
    EXPECT_EQ(form->statusText(1), QStringLiteral("Rec #     1 /     5"));

    form->orderTabs()->setCurrentIndex(1);
    QApplication::processEvents();
    // By weight per body weight C leads with 500/25 = 20.00. A and B tie at 15.00, and the test
    // expects A before B.
    EXPECT_EQ(shownRegs(), (std::vector<std::string>{"C", "A", "B"}));
    EXPECT_EQ(form->statusText(2), QStringLiteral("Current Index = High Wt Per Body Wt"));
    EXPECT_EQ(form->fieldText(QStringLiteral("High Wt/Body Wt")), QStringLiteral("20.00"));
    EXPECT_TRUE(form->action("PerBodyWeight1")->isChecked());

    // Choosing the order from the menu also moves the order tabs back to tab 0.
    form->action("MostPulled1")->trigger();
    QApplication::processEvents();
    EXPECT_EQ(form->orderTabs()->currentIndex(), 0);
    EXPECT_EQ(shownRegs(), (std::vector<std::string>{"B", "A", "C"}));
    EXPECT_TRUE(unnamedControls(*form).isEmpty())
        << unnamedControls(*form).join(", ").toStdString();
    EXPECT_TRUE(testing::centredWhollyOnScreen(*form));

    form->reject();
    EXPECT_TRUE(dmod->WpResults.Active());
    EXPECT_FALSE(dmod->WpResults.IsFilterOn());
}

}  // namespace
}  // namespace vardel
