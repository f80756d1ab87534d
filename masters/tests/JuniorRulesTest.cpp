/*
 * Tests the junior handler rules: the order status text and the find subject picked from an index
 * tag, and the new-junior flow. In that flow beginNewJunior starts a record with a given number,
 * and finishNewJunior posts it or cancels it. The fixture opens the juniors table with two
 * juniors, and rows() reads every record in record-number order.
 */
#include "JuniorRules.h"

#include "DataModuleFixture.h"

namespace vardel {
namespace {

TEST(JuniorRulesTest, OrderTextAndFindSubjectFollowTheTagsFirstLetter)
{
    struct Case {
        const char* tag;
        const char* order;
        const char* subject;
    };
    const Case cases[] = {
        {"NAME", "Current Index = Name", "Last Name"},
        {"JRNUM", "Current Index = Jr ID #", "Jr ID #"},
        {"", "Current Index = Input Order", "Record #"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(juniorOrderText(c.tag), c.order) << c.tag;
        EXPECT_EQ(juniorFindSubject(c.tag), c.subject) << c.tag;
    }
}

class NewJuniorTest : public testing::DataModuleFixture {
protected:
    void SetUp() override
    {
        DataModuleFixture::SetUp();
        dmod->openJuniors();
        appendRow(dmod->Juniors, {{"jrnum", "J100"}, {"jrfirst", "Amy"}, {"jrlast", "Ross"}});
        appendRow(dmod->Juniors, {{"jrnum", "J200"}, {"jrfirst", "Ben"}, {"jrlast", "Hall"}});
    }

    std::vector<std::string> rows()
    {
        std::vector<std::string> all;
        TTzDbf& juniors = dmod->Juniors;
        // Record numbers run from 1 to RecordCount, and Go moves the table's current record.
        for (uint32_t n = 1; n <= juniors.RecordCount(); ++n) {
            juniors.Go(n);
            all.push_back(juniors.GetFieldString("jrnum") + "|" +
                          juniors.GetFieldString("jrfirst") + "|" +
                          juniors.GetFieldString("jrlast"));
        }
        return all;
    }
};

TEST_F(NewJuniorTest, SavingAddsExactlyOneJunior)
{
    TTzDbf& juniors = dmod->Juniors;
    // Even when starting from record 1, the new junior is appended rather than written over that
    // record.
    juniors.Go(1);
    beginNewJunior(juniors, "J300");
    EXPECT_EQ(juniors.GetFieldString("jrnum"), "J300");
    // Fields other than the number begin blank.
    EXPECT_EQ(juniors.GetFieldString("jrfirst"), "");
    juniors.PutFieldText("jrfirst", "Cleo");
    juniors.PutFieldText("jrlast", "Marsh");
    EXPECT_EQ(finishNewJunior(juniors, true), "J300");
    EXPECT_EQ(rows(),
              (std::vector<std::string>{"J100|Amy|Ross", "J200|Ben|Hall", "J300|Cleo|Marsh"}));
}

TEST_F(NewJuniorTest, CancellingStoresNothing)
{
    TTzDbf& juniors = dmod->Juniors;
    beginNewJunior(juniors, "J300");
    juniors.PutFieldText("jrfirst", "Cleo");
    // A cancel returns an empty number and leaves the table browsing.
    EXPECT_EQ(finishNewJunior(juniors, false), "");
    EXPECT_EQ(juniors.State(), DataSetState::Browse);
    EXPECT_EQ(rows(), (std::vector<std::string>{"J100|Amy|Ross", "J200|Ben|Hall"}));
    EXPECT_EQ(finishNewJunior(juniors, true), "");  // nothing pending: nothing posted
    EXPECT_EQ(juniors.RecordCount(), 2u);
}

}  // namespace
}  // namespace vardel
