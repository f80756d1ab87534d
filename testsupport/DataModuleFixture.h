#pragma once

#include "DataModuleTestSupport.h"
#include "ScriptedDialogs.h"
#include "Tdmod.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace vardel::testing {

// A started data module on a fresh program folder, with scripted dialogs recording every
// message.
class DataModuleFixture : public ProgramFolderTest {
protected:
    using Row = std::vector<std::pair<std::string, std::string>>;

    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        installPgmdata();
        dmod = std::make_unique<Tdmod>(root);
        dmod->dmodCreate();
        setDialogs(&scripted);
    }
    void TearDown() override
    {
        setDialogs(nullptr);
        dmod.reset();
        ProgramFolderTest::TearDown();
    }

    // Opens a new, empty show entry table for show 38 and makes it the current show.
    void openShow()
    {
        std::filesystem::path file = root / "shows" / "QRB-00038-03-07-2025.dbf";
        dmod->Show.CopyStruTo(file.string());
        dmod->openShowTable(file);
        dmod->currentShowNumber = 38;
    }

    // Appends a record with these field texts (logical fields take "T"); returns its number.
    static uint32_t appendRow(TTzDbf& table, const Row& fields)
    {
        table.ClearRecord();
        for (const auto& [name, value] : fields)
            table.PutFieldText(name, value);
        table.AppendRec();
        return table.RecNo();
    }

    std::unique_ptr<Tdmod> dmod;
    ScriptedDialogs scripted;
};

}  // namespace vardel::testing
