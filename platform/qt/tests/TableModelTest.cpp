/*
 * Tests TableModel and DbGrid over TableFixture's owners table, where the NAME tag puts records in
 * the row order 2, 3, 1. QAbstractItemModelTester runs in Warning mode and only logs problems, so
 * a message handler collects its "qt.modeltest" reports and TearDown fails the test if any
 * arrived. Changes made through the table (appends, cancels, order changes, closing) reach the
 * model only after QCoreApplication::processEvents, which is why the tests call it before reading
 * rows.
 */
#include "DbGrid.h"
#include "TableFixture.h"

#include <QAccessible>

#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QSignalSpy>
#include <QTest>

namespace vardel {
namespace {

// What the model tester reports; it only warns, so the fixture turns its reports into failures.
std::vector<std::string> g_modelTestReports;
// Holds the handler that was in place before, so that other log messages still reach it.
QtMessageHandler g_previousHandler = nullptr;

// Only messages in the "qt.modeltest" category are captured; everything else goes on to the
// previous handler, if there is one.
void recordModelTestReports(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (context.category && std::string(context.category) == "qt.modeltest")
        g_modelTestReports.push_back(text.toStdString());
    else if (g_previousHandler)
        g_previousHandler(type, context, text);
}

class TableModelTest : public testing::TableFixture {
protected:
    void SetUp() override
    {
        g_modelTestReports.clear();
        // Installed before the data source is bound, so reports raised while the model first loads
        // are caught too.
        g_previousHandler = qInstallMessageHandler(recordModelTestReports);
        TableFixture::SetUp();
        model.setDataSource(&source);
    }

    void TearDown() override
    {
        // The table is closed first, while the handler is still installed, so reports raised while
        // the rows are removed are also collected.
        TableFixture::TearDown();
        qInstallMessageHandler(g_previousHandler);
        // gtest streams the message only when the check fails, so front() is read only when the
        // list is not empty.
        EXPECT_TRUE(g_modelTestReports.empty()) << g_modelTestReports.front();
    }

    std::vector<uint32_t> recordsInRowOrder() const
    {
        std::vector<uint32_t> records;
        for (int row = 0; row < model.rowCount(); ++row)
            records.push_back(model.recordOfRow(row));
        return records;
    }

    // Finds the column by its field name, in the upper case the model reports (e.g. "NAME"). If
    // there is none, it records a failure and returns an invalid QVariant.
    QVariant cell(int row, const std::string& field, int role = Qt::DisplayRole) const
    {
        for (int column = 0; column < model.columnCount(); ++column)
            if (model.columns()[static_cast<std::size_t>(column)].field == field)
                return model.data(model.index(row, column), role);
        ADD_FAILURE() << "no column " << field;
        return QVariant();
    }

    TableModel model;
    QAbstractItemModelTester tester{&model,
                                    QAbstractItemModelTester::FailureReportingMode::Warning};
};

TEST_F(TableModelTest, RowsFollowTheTagOrderWithLogicalFieldsAsCheckStates)
{
    EXPECT_EQ(model.columnCount(), 6);
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), "NAME");
    // The rows follow the NAME tag: Able (2), Baker (3), Cobb (1).
    EXPECT_EQ(recordsInRowOrder(), (std::vector<uint32_t>{2, 3, 1}));
    EXPECT_EQ(cell(0, "NAME").toString(), "Able");
    // A logical field is shown as a check state only; its DisplayRole value is invalid.
    EXPECT_EQ(cell(0, "PAID", Qt::CheckStateRole).toInt(), Qt::Unchecked);
    EXPECT_EQ(cell(1, "PAID", Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_FALSE(cell(1, "PAID").isValid());
    EXPECT_EQ(cell(1, "BORN").toString(), "12/01/2010");
    EXPECT_EQ(cell(0, "BORN").toString(), "");
    // Numeric fields are aligned right and centred vertically.
    EXPECT_EQ(cell(0, "AMOUNT", Qt::TextAlignmentRole).toInt(),
              static_cast<int>(Qt::AlignRight | Qt::AlignVCenter));

    // An empty tag name switches to record-number order, and the model shows it after the queued
    // change is processed.
    table.SetOrderToTag("");
    table.First();
    QCoreApplication::processEvents();
    EXPECT_EQ(recordsInRowOrder(), (std::vector<uint32_t>{1, 2, 3}));
    EXPECT_EQ(table.RecNo(), 1u);
}

TEST_F(TableModelTest, EditingACellWritesTheFieldAndPosts)
{
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // Row 2 is Cobb (record 1) and column 2 is paid, the third field in DbfFields.
    const QModelIndex paid = model.index(2, 2);
    ASSERT_TRUE(model.flags(paid) & Qt::ItemIsUserCheckable);
    // setData posts at once: the table is back in Browse and the file already holds "F".
    ASSERT_TRUE(model.setData(paid, Qt::Unchecked, Qt::CheckStateRole));
    EXPECT_EQ(table.State(), DataSetState::Browse);
    EXPECT_EQ(table.RecNo(), 1u);
    EXPECT_EQ(table.Peek(3, 1), "F");
    EXPECT_EQ(model.data(paid, Qt::CheckStateRole).toInt(), Qt::Unchecked);
    EXPECT_GE(changed.count(), 1);

    // Renaming Cobb to "Aaron" moves record 1 to the top of the NAME order once events are
    // processed.
    ASSERT_TRUE(model.setData(model.index(2, 0), "Aaron"));
    EXPECT_EQ(storedName(1), "Aaron");
    QCoreApplication::processEvents();
    EXPECT_EQ(recordsInRowOrder(), (std::vector<uint32_t>{1, 2, 3}));
}

TEST_F(TableModelTest, ChosenColumnsAndReadOnlyCellsAreNotEditable)
{
    // The fifth member of each column is its read-only flag, so name (true) cannot be edited while
    // paid can.
    model.setColumns(
        {{"paid", "Paid?", 0, Qt::AlignCenter, false}, {"name", "Owner", 0, Qt::AlignLeft, true}});
    EXPECT_EQ(model.columnCount(), 2);
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), "Owner");
    EXPECT_FALSE(model.flags(model.index(0, 1)) & Qt::ItemIsEditable);
    EXPECT_FALSE(model.setData(model.index(0, 1), "X"));
    // The refused setData left Able's stored name unchanged.
    EXPECT_EQ(storedName(2), "Able");
    model.setReadOnly(true);
    // A read-only model no longer offers check boxes, even in columns that allow editing.
    EXPECT_FALSE(model.flags(model.index(0, 0)) & Qt::ItemIsUserCheckable);
}

TEST_F(TableModelTest, PostedAppendsAndClosingChangeTheRows)
{
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    // The appended record 4 sorts first under NAME and produces exactly one rowsInserted signal.
    add("Aardvark", false, "", 1);
    QCoreApplication::processEvents();
    EXPECT_EQ(recordsInRowOrder(), (std::vector<uint32_t>{4, 2, 3, 1}));
    EXPECT_EQ(inserted.count(), 1);

    table.Go(3);
    // An edit that has not been posted already shows in the cell; Cancel brings back the stored
    // value.
    table.PutFieldText("name", "Bakerman");
    EXPECT_EQ(cell(2, "NAME").toString(), "Bakerman");
    table.Cancel();
    QCoreApplication::processEvents();
    EXPECT_EQ(cell(2, "NAME").toString(), "Baker");

    // Closing the table empties the model: no rows and no columns.
    table.Close();
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(model.columnCount(), 0);
}

TEST_F(TableModelTest, InsertRowShowsTheNewRecordUntilItIsPostedOrCancelled)
{
    // Inserting adds no row until setInsertRowShown(true) is called.
    table.Insert();
    EXPECT_EQ(model.rowCount(), 3) << "no insert row unless asked for";
    table.Cancel();
    QCoreApplication::processEvents();

    model.setInsertRowShown(true);
    table.Insert();
    // The insert row comes after the last record, at index 3 of 0–3.
    ASSERT_EQ(model.insertRow(), 3);
    const QModelIndex name = model.index(3, 0);
    ASSERT_TRUE(model.flags(name) & Qt::ItemIsEditable);
    ASSERT_TRUE(model.setData(name, "Zed"));
    EXPECT_EQ(table.State(), DataSetState::Insert) << "typing does not post";
    EXPECT_EQ(table.GetFieldString("name"), "Zed");
    EXPECT_EQ(model.data(name).toString(), "Zed");
    table.Cancel();
    QCoreApplication::processEvents();
    // Cancel removes the insert row (-1) and adds no record.
    EXPECT_EQ(model.insertRow(), -1);
    EXPECT_EQ(table.RecordCount(), 3u);

    table.Insert();
    ASSERT_TRUE(model.setData(model.index(model.insertRow(), 0), "Zed"));
    table.Post();
    QCoreApplication::processEvents();
    EXPECT_EQ(model.insertRow(), -1);
    // Once posted, "Zed" becomes record 4 and sorts last under NAME.
    EXPECT_EQ(recordsInRowOrder(), (std::vector<uint32_t>{2, 3, 1, 4}));
}

TEST_F(TableModelTest, RowStyleColoursDeletedRows)
{
    // Deletes Baker (record 3), row 1 in NAME order, so only that row gets the red background.
    table.Go(3);
    table.DeleteRec();
    table.Refresh();
    model.setRowStyle([](const TableRow& row) {
        return row.deleted() ? RowColours{Qt::red, Qt::white} : RowColours{};
    });
    EXPECT_EQ(cell(1, "NAME", Qt::BackgroundRole).value<QColor>(), QColor(Qt::red));
    EXPECT_FALSE(cell(0, "NAME", Qt::BackgroundRole).isValid());
}

class DbGridTest : public testing::TableFixture {
protected:
    void SetUp() override
    {
        TableFixture::SetUp();
        grid.bind(&source);
    }

    DbGrid grid;
};

TEST_F(DbGridTest, CurrentRowAndCurrentRecordFollowEachOther)
{
    // The grid starts on the table's first row in tag order.
    EXPECT_EQ(grid.currentIndex().row(), 0);
    table.Last();
    EXPECT_EQ(grid.currentIndex().row(), 2);
    grid.setCurrentIndex(grid.model()->index(1, 0));
    // Row 1 is Baker, so selecting it moves the table to record 3.
    EXPECT_EQ(table.RecNo(), 3u);
}

TEST_F(DbGridTest, DraggedColumnsAreSignalledAndReportedInDisplayOrder)
{
    grid.setColumns({{"name", "Owner", 120, Qt::AlignLeft, false},
                     {"amount", "Paid $", 60, Qt::AlignRight, false},
                     {"paid", "", 0, Qt::AlignCenter, false}});
    EXPECT_TRUE(grid.horizontalHeader()->sectionsMovable());
    QSignalSpy moved(&grid, &DbGrid::columnMoved);
    // Moving the first section to the end emits columnMoved once, with the arguments 0, 0 and 2.
    grid.horizontalHeader()->moveSection(0, 2);
    ASSERT_EQ(moved.count(), 1);
    EXPECT_EQ(moved[0][0].toInt(), 0);
    EXPECT_EQ(moved[0][1].toInt(), 0);
    EXPECT_EQ(moved[0][2].toInt(), 2);

    // shownColumns gives the columns in display order, and each keeps its own title and width.
    std::vector<TableColumn> shown = grid.shownColumns();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].field, "amount");
    EXPECT_EQ(shown[0].width, 60);
    EXPECT_EQ(shown[2].title, "Owner");
    EXPECT_EQ(shown[2].width, 120);

    table.PutFieldText("name", "Abner");
    table.Post();
    QCoreApplication::processEvents();
    // Posting an edit reloads the rows but keeps the dragged column order.
    EXPECT_EQ(grid.shownColumns()[0].field, "amount");
}

TEST_F(DbGridTest, TheGridAndItsCellsHaveAccessibleNames)
{
    grid.setColumns({{"name", "Owner", 120, Qt::AlignLeft, false},
                     {"paid", "Paid", 40, Qt::AlignCenter, false},
                     {"breed", "", 80, Qt::AlignLeft, false}});
    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(&grid);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->text(QAccessible::Name), QStringLiteral("Records"));
    QAccessibleTableInterface* cells = view->tableInterface();
    ASSERT_NE(cells, nullptr);
    struct Cell {
        int row, column;
        const char* name;
    };
    // A cell's accessible name is "title: value", with a logical field reading Yes or No; a column
    // with an empty title uses its field name.
    for (const Cell& c : {Cell{0, 0, "Owner: Able"}, Cell{0, 1, "Paid: No"},
                          Cell{1, 1, "Paid: Yes"}, Cell{2, 0, "Owner: Cobb"},
                          Cell{2, 2, "breed"}}) {  // empty: the column title (the field name)
        SCOPED_TRACE(c.name);
        QAccessibleInterface* cell = cells->cellAt(c.row, c.column);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->text(QAccessible::Name), QString::fromLatin1(c.name));
    }
    EXPECT_EQ(grid.model()->headerData(1, Qt::Horizontal, Qt::AccessibleTextRole),
              QVariant(QStringLiteral("Paid")));
}

}  // namespace
}  // namespace vardel
