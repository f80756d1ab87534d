/*
 * Checks classBoxMarks, which turns a class's db key into the set of boxes to mark on the book's
 * class grid, along with renamed captions and hidden boxes. Agility and rally 3 keys also mark a
 * division from their last digit, rally 1 does not, and an empty key marks nothing.
 */
#include "JudgeBookMarks.h"

#include <gtest/gtest.h>

namespace vardel {
namespace {

TEST(JudgeBookMarksTest, TheClassKeyMarksItsBoxes)
{
    struct Case {
        BookKind kind;
        const char* dbKey;
        std::set<std::string> marked;
    };
    const Case cases[] = {
        {BookKind::Agility, "A2A3", {"Agility II A", "Division 3"}},
        {BookKind::Agility, "A31", {"Agility III", "Division 1"}},
        {BookKind::Rally, "R3B2", {"Rally 3 B", "Division 2"}},
        {BookKind::Rally, "R1A", {"Rally 1 A"}},
        {BookKind::Obedience, "OB", {"Open B"}},
        {BookKind::Obedience, "GO", {"Open B"}},
        {BookKind::FamObed, "FO", {"Family Obedience"}},
        {BookKind::Agility, "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dbKey);
        EXPECT_EQ(classBoxMarks(c.kind, c.dbKey).marked, c.marked);
    }
    // GO marks Open B, retitles only the Open caption and hides the Open A box.
    const ClassBoxMarks gradOpen = classBoxMarks(BookKind::Obedience, "GO");
    EXPECT_EQ(gradOpen.caption("Open"), "Grad-Open");
    EXPECT_EQ(gradOpen.caption("Novice"), "Novice");
    EXPECT_TRUE(gradOpen.isHidden("Open A"));
    EXPECT_EQ(classBoxMarks(BookKind::Obedience, "GN").caption("Novice"), "Grad-Novice");
}

}  // namespace
}  // namespace vardel
