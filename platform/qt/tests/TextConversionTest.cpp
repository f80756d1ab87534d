/*
 * Tests the small converters the Qt front end uses between stored data and Qt types. Text moves
 * between Windows-1252 bytes and QString, and a character that has no byte becomes '?'. Dates move
 * between DbfDate and QDate, with an empty date and an invalid QDate standing for each other.
 * Pipe-separated file filters become Qt filter strings, and edit masks become Qt input masks along
 * with the text they store.
 */
#include "AnsiText.h"
#include "CaseName.h"
#include "EditMask.h"
#include "FileFilter.h"
#include "QtDate.h"

#include <gtest/gtest.h>

namespace vardel {
namespace {

TEST(AnsiText, CarriesWindows1252BothWaysAndMarksWhatItCannotHold)
{
    const std::string ansi = "Caf\xE9 \x80 5";
    EXPECT_EQ(toQString(ansi), QString::fromUtf8("Café € 5"));
    EXPECT_EQ(fromQString(toQString(ansi)), ansi);
    // A character that Windows-1252 cannot hold becomes '?'; the rest of the text is kept.
    EXPECT_EQ(fromQString(QString::fromUtf8("Ω x")), "? x");
}

TEST(QtDate, CarriesDatesBothWaysAndEmptyAsInvalid)
{
    EXPECT_EQ(toQDate(DbfDate::fromYmd(2024, 2, 29)), QDate(2024, 2, 29));
    EXPECT_EQ(fromQDate(QDate(1999, 12, 31)), DbfDate::fromYmd(1999, 12, 31));
    EXPECT_FALSE(toQDate(DbfDate()).isValid());
    EXPECT_TRUE(fromQDate(QDate()).isEmpty());
}

TEST(FileFilter, PipePairsBecomeQtFilters)
{
    // A description that already shows its pattern keeps it without repeating it. ';' between
    // patterns becomes a space, "|" pairs are joined with ";;", and text with no pipe is passed
    // through unchanged.
    EXPECT_EQ(qtFileFilter("Show Databases  (*.dbf)|*.dbf"), "Show Databases  (*.dbf)");
    EXPECT_EQ(qtFileFilter("Rich text|*.rtf|All files|*.*"), "Rich text (*.rtf);;All files (*.*)");
    EXPECT_EQ(qtFileFilter("Tables|*.dbf;*.mdx"), "Tables (*.dbf *.mdx)");
    EXPECT_EQ(qtFileFilter("Table files (*.dbf)"), "Table files (*.dbf)");
}

// One mask case: the source mask, the Qt mask it must translate to, the text as it is displayed,
// and the text expected to be stored for it.
struct MaskCase {
    const char* name;
    std::string mask;
    QString qtMask;
    QString display;
    QString stored;
};

void PrintTo(const MaskCase& c, std::ostream* out)
{
    *out << c.name;
}

class EditMaskCases : public ::testing::TestWithParam<MaskCase> {};

TEST_P(EditMaskCases, TranslatesTheMaskAndTheStoredText)
{
    const MaskCase& c = GetParam();
    EditMask mask(c.mask);
    EXPECT_EQ(mask.qtMask(), c.qtMask);
    EXPECT_EQ(mask.stored(c.display), c.stored);
}

// ";1" keeps the literals in the stored text, but an untouched mask is stored empty. ";0" drops
// the literals, and each unfilled blank becomes a space: "555-123-45__" is stored as eight digits
// and two spaces, ten characters in all. L maps to A, 0 to 9, and an escaped literal is kept.
INSTANTIATE_TEST_SUITE_P(
    EditMask, EditMaskCases,
    ::testing::Values(MaskCase{"PhoneKeepsLiterals", "999-999-9999;1; ", "000-000-0000; ",
                               "555-12 -    ", "555-12 -    "},
                      MaskCase{"UntypedPhoneIsEmpty", "999-999-9999;1; ", "000-000-0000; ",
                               "   -   -    ", ""},
                      MaskCase{"LiteralsDropped", "999-999-9999;0;_", "000-000-0000;_",
                               "555-123-45__", "55512345  "},
                      MaskCase{"LettersAndEscapes", ">LL\\A0", ">AA\\A9; ", "NYA7", "NYA7"}),
    testing::CaseName());

}  // namespace
}  // namespace vardel
