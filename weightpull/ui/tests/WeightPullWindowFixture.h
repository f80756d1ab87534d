#pragma once

#include "DataModuleFixture.h"
#include "TextRules.h"
#include "TypedGrid.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <string>
#include <vector>

namespace vardel::testing {

// Show 38 over two days (Saturday 03/07/2026 and Sunday 03/08/2026) with weight pull on day 2
// only, and pullers added by the test. The windows are shown on the offscreen screen and typed
// into as the secretary types: a cell is opened, filled and left with Enter.
class WeightPullWindowFixture : public DataModuleFixture {
protected:
    void SetUp() override
    {
        DataModuleFixture::SetUp();
        openShow();
        appendRow(dmod->ShowDates, {{"show_num", "38"},
                                    {"num_days", "2"},
                                    {"show_date", "03/07/2026"},
                                    {"location", "Fairgrounds"},
                                    {"d1t1ob", "T"},
                                    {"d2wp", "T"}});
    }

    // An entry pulling on day 2, with the body weight fields given.
    uint32_t addPuller(const std::string& reg, const std::string& last, Row more = {})
    {
        Row row = {{"reg", reg},      {"dog", "DOG " + reg}, {"callname", "Call" + reg},
                   {"last", last},    {"first", "Ann"},      {"breed", "Husky"},
                   {"shownum", "38"}, {"d2wtpull", "T"}};
        row.insert(row.end(), more.begin(), more.end());
        return appendRow(dmod->TzDbf1, row);
    }

    // Opens the current cell's editor, types the text and presses Enter in it.
    static void type(TypedGrid& grid, const QString& text)
    {
        QApplication::processEvents();
        const QModelIndex at = grid.currentIndex();
        grid.edit(at);
        auto* editor = qobject_cast<QLineEdit*>(grid.indexWidget(at));
        ASSERT_NE(editor, nullptr) << "no editor for column " << at.column();
        editor->setText(text);
        QTest::keyClick(editor, Qt::Key_Return);
        QApplication::processEvents();
    }

    // A stored field of a record (right-trimmed), whatever the filter.
    static std::string stored(TTzDbf& table, uint32_t recNo, const std::string& field)
    {
        const uint32_t at = table.RecNo();
        table.Go(recNo);
        std::string text = trimmed(table.GetFieldString(field));
        table.Go(at);
        return text;
    }

    std::vector<std::string> messages() const
    {
        std::vector<std::string> texts;
        for (const auto& call : scripted.calls())
            texts.push_back(call.text);
        return texts;
    }
};

}  // namespace vardel::testing
