/*
 * Gives each exchange test show 38 open, with its results and course-time tables, and an empty
 * drive folder under the test root. A test builds a disk as another PC would with writeDisk, which
 * writes the log through transferLogText and fills results.dbf and sctinfo.dbf with the Results
 * and SCT field layouts. It then checks this PC's table with findLocal.
 */
#pragma once

#include "DataModuleFixture.h"
#include "FailingDrive.h"
#include "ResultsMerge.h"
#include "ResultsTransfer.h"
#include "TableDefinition.h"

#include <filesystem>
#include <string>
#include <vector>

namespace vardel::testing {

// Show 38 open on this PC, and a drive folder for the disks.
class ExchangeFixture : public DataModuleFixture {
protected:
    void SetUp() override
    {
        DataModuleFixture::SetUp();
        openShow();
        dmod->openResults(38);
        dmod->openCourseTimes(38);
        drive = root / "drive";
        std::filesystem::create_directories(drive);
    }
    void TearDown() override
    {
        // Clearing the installed file system before the base teardown keeps one a test set up,
        // such as a failing drive, from reaching the next test.
        FileSystem::install(nullptr);
        DataModuleFixture::TearDown();
    }

    std::filesystem::path transferFolder() const { return drive / "qrbdata"; }
    std::filesystem::path localFile(const std::string& name) const
    {
        return root / "catdata" / "cat00038" / name;
    }

    // A disk as another PC writes it: the log, and the two tables with these rows.
    void writeDisk(int logShow, const std::vector<Row>& results, const std::vector<Row>& times,
                   const std::vector<uint32_t>& deletedResults = {})
    {
        std::filesystem::create_directories(transferFolder());
        writeFile(transferFolder() / "transinfo.txt",
                  transferLogText(logShow, "03/07/2025", kProgramVersionText));
        fillDiskTable("Results", transferFolder() / "results.dbf", results, deletedResults);
        fillDiskTable("SCT", transferFolder() / "sctinfo.dbf", times, {});
    }

    static void fillDiskTable(const std::string& component, const std::filesystem::path& file,
                              const std::vector<Row>& rows, const std::vector<uint32_t>& deleted)
    {
        TTzDbf disk("Disk");
        disk.DbfFields = tableDefinition(component).fields;
        disk.SetDbfFileName(file.string());
        disk.Open();
        for (const Row& row : rows)
            appendRow(disk, row);
        for (uint32_t recNo : deleted) {
            // Record numbers count from 1 in append order, so {2} marks the second row given as
            // deleted.
            disk.Go(recNo);
            disk.DeleteRec();
        }
        disk.Close();
    }

    static Row resultRow(const std::string& reg, Row more)
    {
        Row row = {
            {"shownum", "38"}, {"day", "1"}, {"trial", "1"}, {"db_key", "A1B2"}, {"reg", reg}};
        // The extra fields follow the fixed day, trial, class and reg that findLocal searches on.
        row.insert(row.end(), more.begin(), more.end());
        return row;
    }

    // The local results row of that registration (day 1, trial 1, class A1B2), found by REGKEY.
    bool findLocal(const std::string& reg)
    {
        dmod->openResults(38);
        dmod->Results.SetOrderToTag("REGKEY");
        std::string key = "11A1B2" + reg;
        // The key is day, trial, class and registration run together and padded with blanks to 16:
        // reg "R7" gives "11A1B2R7" and eight blanks.
        key.resize(16, ' ');
        return dmod->Results.Find(key);
    }

    std::filesystem::path drive;
};

}  // namespace vardel::testing
