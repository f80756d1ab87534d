#pragma once

#include "DataModuleFixture.h"
#include "TScoresForm.h"
#include "TextRules.h"
#include "TypedGrid.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

namespace vardel::testing {

// Show 38, one day (Saturday 03/07/2026) offering every section in trial 1, with a running order
// and entries added by the test. The score window is shown on the offscreen screen and typed into
// as the secretary types: a cell is opened, filled and left with Enter.
class ScoreWindowFixture : public DataModuleFixture {
protected:
    void SetUp() override
    {
        DataModuleFixture::SetUp();
        openShow();
        appendRow(dmod->ShowDates, {{"show_num", "38"},
                                    {"num_days", "1"},
                                    {"show_date", "03/07/2026"},
                                    {"location", "Fairgrounds"},
                                    {"d1t1ag", "T"},
                                    {"d1t1ob", "T"},
                                    {"d1t1ro", "T"},
                                    {"d1t1fo", "T"}});
        dmod->openRunOrder(38);
    }
    void TearDown() override
    {
        form.reset();
        DataModuleFixture::TearDown();
    }

    void addClass(const std::string& section, const std::string& name, const std::string& div,
                  const std::string& dbKey)
    {
        appendRow(dmod->RunOrder, {{"day_num", "1"},
                                   {"trial_num", "1"},
                                   {"section", section},
                                   {"classname", name},
                                   {"div", div},
                                   {"db_key", dbKey},
                                   {"ring", "1"}});
    }

    void addDog(const std::string& armband, const std::string& htDiv, Row more)
    {
        Row row = {{"reg", "R" + armband}, {"dog", "Dog " + armband}, {"breed", "Beagle"},
                   {"arm", armband},       {"ht_div", htDiv},         {"shownum", "38"}};
        row.insert(row.end(), more.begin(), more.end());
        appendRow(dmod->TzDbf1, row);
    }

    // Shows the window, answers its notice, and loads the class at `index` of the drop-down.
    template <typename Window>
    void open(int classIndex)
    {
        form = std::make_unique<Window>(*dmod);
        form->setModalRunner(
            [this](QDialog& window) { childWindows.push_back(window.objectName()); });
        form->show();
        QApplication::processEvents();
        form->ClassChange(classIndex);
        form->LoadEntriesClick();
    }

    // Opens the current cell's editor, types the text and presses Enter in it.
    void type(const QString& text)
    {
        QApplication::processEvents();  // the rows as the grid shows them by now
        TypedGrid& grid = *form->grid();
        const QModelIndex at = grid.currentIndex();
        grid.edit(at);
        auto* editor = qobject_cast<QLineEdit*>(grid.indexWidget(at));
        ASSERT_NE(editor, nullptr) << "no editor for column " << at.column();
        editor->setText(text);
        QTest::keyClick(editor, Qt::Key_Return);
        QApplication::processEvents();
    }
    // Enter on a cell without typing.
    void enter()
    {
        QTest::keyClick(form->grid(), Qt::Key_Return);
        QApplication::processEvents();
    }
    std::string currentField() const
    {
        return form->grid()->fieldOf(form->grid()->currentIndex().column());
    }

    // A stored results field of the row with this armband (right-trimmed), whatever the filter.
    std::string stored(const std::string& armband, const std::string& field)
    {
        TTzDbf& results = dmod->Results;
        for (uint32_t recNo = 1; recNo <= results.RecordCount(); ++recNo) {
            results.Go(recNo);
            if (results.GetFieldString("armband") == armband)
                return trimmed(results.GetFieldString(field));
        }
        return "<no row>";
    }
    std::vector<std::string> messages() const
    {
        std::vector<std::string> texts;
        for (const auto& call : scripted.calls())
            texts.push_back(call.text);
        return texts;
    }

    std::unique_ptr<TScoresForm> form;
    QStringList childWindows;
};

}  // namespace vardel::testing
