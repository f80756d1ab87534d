/*
 * Checks that appending and posting a record on each table the data module opens updates the
 * record count in the file header on disk at once, not only in memory. The count is read from the
 * raw file bytes, so the check does not go through the table object.
 */
#include "DataModuleTestSupport.h"
#include "Tdmod.h"

namespace vardel {
namespace {

namespace fs = std::filesystem;
using testing::ProgramFolderTest;

class TdmodAfterPostTest : public ProgramFolderTest {
protected:
    // The record count in the header as it stands on disk.
    static uint32_t countOnDisk(const TTzDbf& table)
    {
        std::vector<unsigned char> bytes = fileBytes(table.DbfFileName());
        // A file too short to hold the count gives the all-ones value instead of reading past the
        // end of the buffer.
        if (bytes.size() < 8)
            return 0xFFFFFFFF;
        // The count is a little-endian 32-bit value starting at byte 4. The top byte is widened
        // first so that shifting it by 24 cannot overflow a signed int.
        return bytes[4] | bytes[5] << 8 | bytes[6] << 16 | static_cast<uint32_t>(bytes[7]) << 24;
    }
};

TEST_F(TdmodAfterPostTest, EditedTablesReachTheDiskAtEveryPost)
{
    installPgmdata();
    Tdmod dmod(root);
    dmod.dmodCreate();
    dmod.openMail();
    dmod.openJudges();
    dmod.openHitWinners();
    dmod.openRunOrder(38);
    dmod.openShowJudges(38);
    dmod.openMiniCatalog(38);
    dmod.openWorkTables();
    fs::path showFile = root / "shows" / "QRB-00038-10-03-2009.dbf";
    dmod.Show.CopyStruTo(showFile.string());
    dmod.openShowTable(showFile);

    for (TTzDbf* table : {&dmod.Dogs, &dmod.TzDbf1, &dmod.ShowDates, &dmod.Owners, &dmod.Mail,
                          &dmod.RunOrder, &dmod.ShowClasses, &dmod.Judges, &dmod.ShwJudges,
                          &dmod.MinCat, &dmod.HIT, &dmod.vRunOrd}) {
        SCOPED_TRACE(table->Name());
        uint32_t before = table->RecordCount();
        table->Append();
        table->Post();
        EXPECT_EQ(countOnDisk(*table), before + 1);
    }
}

}  // namespace
}  // namespace vardel
