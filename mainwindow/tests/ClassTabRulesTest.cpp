#include "ClassTabRules.h"
#include "CaseName.h"

#include "DataModuleFixture.h"

namespace vardel {
namespace {

constexpr const char* kDayTrials[] = {"d1t1", "d1t2", "d2t1", "d2t2"};

struct OfferCase {
    const char* name;
    Section section;
    const char* suffix;  // the section's own flag of the show dates row
};

class ClassTabRulesTest : public testing::DataModuleFixture,
                          public ::testing::WithParamInterface<OfferCase> {
protected:
    // A show dates row offering the flags given, and nothing else.
    void offer(std::initializer_list<std::string> flags)
    {
        TTzDbf& dates = dmod->ShowDates;
        dates.ClearRecord();
        dates.PutFieldInteger("show_num", 1);
        for (const std::string& flag : flags)
            dates.PutFieldBool(flag, true);
        dates.AppendRec();
        dates.Go(dates.RecordCount());
    }
};

// Each class box follows its own day and trial: offering the section on one day-trial enables
// that column's boxes and no other.
TEST_P(ClassTabRulesTest, BoxesFollowTheirOwnDayAndTrial)
{
    const OfferCase& c = GetParam();
    for (int offered = 0; offered < 4; ++offered) {
        std::string own = std::string(kDayTrials[offered]);
        offer({own + c.suffix, own + "sub", own + "gn", own + "go"});
        for (const ClassCode& code : classCodes(c.section))
            for (int dt = 0; dt < 4; ++dt)
                EXPECT_EQ(classBoxEnabled(dmod->ShowDates, c.section, dt, code.code), dt == offered)
                    << code.code << " on " << kDayTrials[dt] << " offering " << own;
    }
}

INSTANTIATE_TEST_SUITE_P(Sections, ClassTabRulesTest,
                         ::testing::Values(OfferCase{"Agility", Section::Agility, "ag"},
                                           OfferCase{"Obedience", Section::Obedience, "ob"},
                                           OfferCase{"Rally", Section::Rally, "ro"},
                                           OfferCase{"FamObed", Section::FamObed, "fo"}),
                         testing::CaseName());

TEST_F(ClassTabRulesTest, NonRegularObedienceNeedsItsOwnFlagBesideObedience)
{
    offer({"d2t2ob", "d2t2gn", "d1t1sub"});
    EXPECT_TRUE(classBoxEnabled(dmod->ShowDates, Section::Obedience, 3, "GN"));
    EXPECT_FALSE(classBoxEnabled(dmod->ShowDates, Section::Obedience, 3, "GO"));
    EXPECT_FALSE(classBoxEnabled(dmod->ShowDates, Section::Obedience, 3, "S"));
    EXPECT_TRUE(classBoxEnabled(dmod->ShowDates, Section::Obedience, 3, "NB"));
    // Sub-Novice without regular obedience on that day-trial stays off.
    EXPECT_FALSE(classBoxEnabled(dmod->ShowDates, Section::Obedience, 0, "S"));
}

}  // namespace
}  // namespace vardel
