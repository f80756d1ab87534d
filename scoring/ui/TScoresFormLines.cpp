// The score window: the lines typed into the grid, posted through the section's rule, placed.

#include "TScoresForm.h"

#include "AnsiText.h"
#include "DataSource.h"
#include "DayTrialTabs.h"
#include "DbNavigator.h"
#include "Dialogs.h"
#include "HighInTrialWindows.h"
#include "LoadedClassBook.h"
#include "Placings.h"
#include "ProgramSettings.h"
#include "ResultsTable.h"
#include "ScoreBookLines.h"
#include "StatusWords.h"
#include "TCalculatorForm.h"
#include "Tdmod.h"
#include "TextRules.h"
#include "TypedGrid.h"
#include "WaitCursor.h"
#include "WindowPlaceKeeper.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>

namespace vardel {

void TScoresForm::settleLine()
{
    grid_->commitEditing();
    TTzDbf& results = dmod_.Results;
    if (results.Active() && results.State() != DataSetState::Browse)
        results.Post();
}

void TScoresForm::installRule()
{
    dmod_.Results.BeforePost = [this](TTzDbf& results) { applyRule(results); };
    ruleInstalled_ = true;
}

void TScoresForm::removeRule()
{
    if (ruleInstalled_)
        dmod_.Results.BeforePost = nullptr;
    ruleInstalled_ = false;
}

void TScoresForm::applyRule(TTzDbf& results)
{
    const ClassKey key = ClassKey::parse(classKey());
    const PostingClass postingClass = this->postingClass(key);
    ScoreLine line = readScoreLine(results);
    // Only a freshly typed time or score is asked about: a row posted again (a tie mark, a
    // place) keeps the deduction it already has.
    std::optional<bool> deducted;
    if (!typedTimeOrScore_)
        deducted = true;
    // The "NQ" a refused (cleared) score left behind is the rule's, not the judge's: a score typed
    // into the empty row is judged afresh unless Q/NQ is typed with it.
    if (typedTimeOrScore_ && scoreWasEmpty_ && !typedNq_)
        line.nq.clear();
    typedTimeOrScore_ = false;
    scoreWasEmpty_ = false;
    typedNq_ = false;
    PostingOutcome outcome = postScoreLine(line, postingClass, deducted);
    if (outcome.needsOverTimeAnswer) {
        const char answer = dialogs().messageDialog("", '?', kOverTimeQuestion, "&Yes &No");
        outcome = postScoreLine(line, postingClass, answer == 'Y');
    }
    writeScoreLine(results, line);
    if (!outcome.message.empty())
        dialogs().messageDialog("", '!', outcome.message, "");
}

bool TScoresForm::checkTyped(const std::string& field, const QString& text)
{
    // A message box taking the focus from the cell editor commits it once more: refused.
    if (checking_)
        return false;
    checking_ = true;
    const std::string refusal = typedTextRefusal(setup_.section, field, fromQString(text));
    if (!refusal.empty())
        dialogs().messageDialog("", '!', refusal, "");
    checking_ = false;
    if (!refusal.empty())
        return false;
    if (field == "runtime" || field == "score")
        typedTimeOrScore_ = true;
    if (field == "score") {
        const std::string before = trimmed(dmod_.Results.GetFieldString("score"));
        scoreWasEmpty_ = before.empty() || before == "0";
    }
    if (field == "nq")
        typedNq_ = true;
    return true;
}

void TScoresForm::onFieldLeft(const std::string& field)
{
    TTzDbf& results = dmod_.Results;
    if (!loaded_ || !results.Active() || results.State() == DataSetState::Browse)
        return;
    if (field == setup_.timeField) {
        // A status needs no score: the line is done. A time waits for its score.
        const std::string time = upperCased(trimmed(results.GetFieldString(field)));
        if (!time.empty() && time.front() == 'N')
            results.PutFieldText(field, "NT");
        if (time.empty() || setup_.timeEndsLine.find(time.front()) == std::string::npos)
            return;
    }
    results.Post();
}

void TScoresForm::onFieldEntered(const std::string& field, uint32_t recNo)
{
    TTzDbf& results = dmod_.Results;
    if (!loaded_ || field != setup_.timeField || field.empty() || recNo == 0)
        return;
    if (results.RecNo() != recNo)
        results.Go(recNo);
    // A row with a typed time must survive the purge of unscored rows.
    if (trimmed(results.GetFieldString("score")).empty())
        results.PutFieldText("score", "0");
}

void TScoresForm::CalculatePlacingsClick()
{
    settleLine();
    if (!requireLoadedClass())
        return;
    // Placing writes `place` alone; the posting rule stays out of it.
    removeRule();
    calculatePlacings(dmod_.Results, ClassKey::parse(classKey()).text(), setup_.section);
    installRule();
    setOrder(order_);
}

void TScoresForm::DeleteHighlightedClick()
{
    settleLine();
    if (!requireLoadedClass())
        return;
    TTzDbf& results = dmod_.Results;
    if (results.Eof() || results.RecordCount() == 0)
        return;
    // The row and its scores go at the next load: the secretary confirms first.
    const std::string question =
        "Delete the highlighted record (Armband # " + results.GetFieldString("armband") + ")?";
    if (dialogs().messageDialog("", '?', question, "&Yes &No") != 'Y')
        return;
    deleteHighlightedRow(results);
    results.Refresh();
    results.First();
}

}  // namespace vardel
