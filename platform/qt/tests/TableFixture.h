#pragma once

#include "DataSource.h"
#include "TTzDbf.h"
#include "TemporaryFolderTest.h"

#include <string>

namespace vardel::testing {

// A small owners table in a temporary folder, indexed by name, bound to a data source.
// Records in file order: Cobb, Able, Baker; so NAME order is Able (2), Baker (3), Cobb (1).
class TableFixture : public TemporaryFolderTest {
protected:
    void SetUp() override
    {
        TemporaryFolderTest::SetUp();
        table.DbfFields = {"name, C, 10, 0", "phone, C, 14, 0", "paid, L, 1, 0",
                           "born, D, 8, 0",  "amount, N, 4, 0", "breed, C, 12, 0"};
        table.SetDbfFileName(path("owners.dbf"));
        table.SetExclusive(true);
        ASSERT_TRUE(table.Open());
        add("Cobb", true, "03/15/2009", 7);
        add("Able", false, "", 25);
        add("Baker", true, "12/01/2010", 3);
        ASSERT_TRUE(table.MakeIndex({{"NAME", "upper(name)+str(recno(),5)", "", false, false}},
                                    path("owners.mdx")));
        ASSERT_TRUE(table.SetIndexTo(path("owners.mdx")));
        table.SetOrderToTag("NAME");
        table.First();
        source.setTable(&table);
    }

    void TearDown() override
    {
        source.setTable(nullptr);
        table.Close();
        TemporaryFolderTest::TearDown();
    }

    std::string path(const std::string& name) const { return (root / name).string(); }

    void add(const std::string& name, bool paid, const std::string& born, int amount)
    {
        table.ClearRecord();
        table.PutFieldText("name", name);
        table.PutFieldBool("paid", paid);
        table.PutFieldText("born", born);
        table.PutFieldInteger("amount", amount);
        table.AppendRec();
    }

    // The stored name of a record, read from the file past the record buffer.
    std::string storedName(uint32_t recNo)
    {
        std::string stored = table.Peek(1, recNo);
        return stored.substr(0, stored.find_last_not_of(' ') + 1);
    }

    TTzDbf table{"Owners"};
    DataSource source;
};

}  // namespace vardel::testing
