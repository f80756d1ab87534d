/*
 * Checks the verify listing's exact paragraphs in input order: record 1 (R2) first even though R1
 * was not entered first by name. A short trial 1 or trial 2 column leaves an empty cell beside the
 * other. A day with no classes prints only its header. The entry with only an obedience class
 * shows the shoulder height instead of the division. Neither owner id exists in Owners, so names
 * come from the entry records. Sorted by owner name, record 2 moves to the first entry line, at
 * index 4.
 */
#include "VerifyListing.h"

#include "ConfirmationFixture.h"

#include <gtest/gtest.h>

namespace vardel {
namespace {

using testing::ConfirmationFixture;

class VerifyListingTest : public ConfirmationFixture {};

TEST_F(VerifyListingTest, EachEntryWithItsDetailsAndItsTrialsSideBySide)
{
    addEntry("R2", "00002",
             {{"titles", "CH"},
              {"D1T1A1A", "T"},
              {"D1T1UA", "T"},
              {"D1T2R1A", "T"},
              {"veteran", "T"},
              {"handler", "Jo Kid"}},
             "Zed");
    addEntry("R1", "00001", {{"D2T2NA", "T"}}, "Able");
    Notes notes;
    const std::vector<std::string> lines =
        linesOf(verifyListing(*dmod, VerifyOrder::InputOrder, notes));
    EXPECT_TRUE(notes.empty());
    const std::vector<std::string> expected = {
        "Verify Data Input of Entries - Sort Order is by Input Record #",
        " ",
        "Rec #\tReg #\tDog Info\tBreed\tOwner ID# and Name",
        " ",
        "    1\tR2\tCH Dog R2\tCollie\t00002 \tPat Zed                       ",
        "\t\tHeight Division = 2     VETERAN \tHandler: Jo Kid",
        "\t\t \tDay1        Trial # 1\tTrial # 2",
        "\t\t\t     Agility I-A\tRally 1-A",
        "\t\t\t     Utility A\t",
        "\t\t \tDay2        Trial # 1",
        "",
        "    2\tR1\tDog R1\tCollie\t00001 \tPat Able                      ",
        "\t\tShoulder Height = 18",
        "\t\t \tDay1        Trial # 1",
        "\t\t \tDay2        Trial # 1\tTrial # 2",
        "\t\t\t     \tNovice A",
        "",
    };
    EXPECT_EQ(lines, expected);

    const std::vector<std::string> byName =
        linesOf(verifyListing(*dmod, VerifyOrder::OwnerName, notes));
    EXPECT_EQ(byName[0], "Verify Data Input of Entries - Sort Order is by Owner's Last Name");
    EXPECT_TRUE(byName[4].starts_with("    2\tR1")) << byName[4];
}

}  // namespace
}  // namespace vardel
