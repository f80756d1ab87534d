#pragma once

#include "DataModuleFixture.h"
#include "FileIo.h"
#include "ResultsMerge.h"
#include "ResultsTransfer.h"
#include "TableDefinition.h"

#include <filesystem>
#include <string>
#include <vector>

namespace vardel::testing {

// The real disk, except that the file `prefix` or the files under it fail: every open for writing
// when `readOnly`, else every write once `budget` bytes have been written there (a full or pulled
// drive).
class FailingDrive : public FileSystem {
public:
    FailingDrive(std::filesystem::path prefix, long long budget, bool readOnly = false)
        : prefix_(prefix.string()), budget_(budget), readOnly_(readOnly)
    {
    }
    std::unique_ptr<RandomAccessFile> open(const std::filesystem::path& path,
                                           OpenMode mode) override
    {
        const std::string name = path.string();
        const bool affected = name == prefix_ || name.rfind(prefix_ + "/", 0) == 0;
        if (affected && readOnly_ && mode != OpenMode::ReadOnly)
            throw IoError{5};
        std::unique_ptr<RandomAccessFile> file = disk_.open(path, mode);
        if (!affected)
            return file;
        return std::make_unique<File>(std::move(file), budget_);
    }
    bool exists(const std::filesystem::path& path) override { return disk_.exists(path); }
    void remove(const std::filesystem::path& path) override { disk_.remove(path); }
    void rename(const std::filesystem::path& from, const std::filesystem::path& to) override
    {
        disk_.rename(from, to);
    }

private:
    class File : public RandomAccessFile {
    public:
        File(std::unique_ptr<RandomAccessFile> file, long long& budget)
            : file_(std::move(file)), budget_(budget)
        {
        }
        std::size_t readAt(uint64_t offset, void* buffer, std::size_t length) override
        {
            return file_->readAt(offset, buffer, length);
        }
        void writeAt(uint64_t offset, const void* buffer, std::size_t length) override
        {
            if (static_cast<long long>(length) > budget_)
                throw IoError{101};
            budget_ -= static_cast<long long>(length);
            file_->writeAt(offset, buffer, length);
        }
        uint64_t size() override { return file_->size(); }
        void truncate(uint64_t length) override { file_->truncate(length); }
        bool lock(bool exclusive) override { return file_->lock(exclusive); }

    private:
        std::unique_ptr<RandomAccessFile> file_;
        long long& budget_;
    };

    DiskFileSystem disk_;
    std::string prefix_;
    long long budget_;
    bool readOnly_;
};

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
            disk.Go(recNo);
            disk.DeleteRec();
        }
        disk.Close();
    }

    static Row resultRow(const std::string& reg, Row more)
    {
        Row row = {
            {"shownum", "38"}, {"day", "1"}, {"trial", "1"}, {"db_key", "A1B2"}, {"reg", reg}};
        row.insert(row.end(), more.begin(), more.end());
        return row;
    }

    // The local results row of that registration (day 1, trial 1, class A1B2), found by REGKEY.
    bool findLocal(const std::string& reg)
    {
        dmod->openResults(38);
        dmod->Results.SetOrderToTag("REGKEY");
        std::string key = "11A1B2" + reg;
        key.resize(16, ' ');
        return dmod->Results.Find(key);
    }

    std::filesystem::path drive;
};

}  // namespace vardel::testing
