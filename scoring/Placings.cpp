/*
 * Writes the places of one class in the results table. The class's record numbers are first
 * collected in score order. Then every collected row's place is blanked, keeping an agility "J".
 * Finally places 1 to 4 go to qualifying rows in that same collected order. Working from the list
 * instead of walking the order while posting means each row is visited once even if a post moves
 * it.
 */
#include "Placings.h"

#include "ClassKey.h"
#include "TTzDbf.h"
#include "TextRules.h"

#include <vector>

namespace vardel {

namespace {

// Counting stops as soon as this many places are given.
constexpr int kPlacesGiven = 4;

// The place is upper-cased first, so "j" is kept too. Only Agility keeps the mark.
bool keepsJudgeMark(TTzDbf& results, Section section)
{
    return section == Section::Agility && upperCased(results.GetFieldString("place")) == "J";
}

// A row belongs to the class when its day, trial and db_key texts, joined, equal the parsed class
// key's text.
bool inClass(TTzDbf& results, const std::string& key)
{
    return results.GetFieldText("day") + results.GetFieldText("trial") +
               results.GetFieldText("db_key") ==
           key;
}

void putPlace(TTzDbf& results, uint32_t recNo, const std::string& place)
{
    results.Go(recNo);
    results.Edit();
    results.PutFieldText("place", place);
    results.Post();
}

// The class's rows in placing order, taken before anything is written: a post (and the posting
// rule it may run) can rewrite the sort fields and so move a row within the order.
std::vector<uint32_t> rowsInPlacingOrder(TTzDbf& results, const std::string& key)
{
    std::vector<uint32_t> rows;
    for (results.First(); !results.Eof(); results.Next()) {
        if (inClass(results, key))
            rows.push_back(results.RecNo());
    }
    return rows;
}

void blankPlaces(TTzDbf& results, const std::vector<uint32_t>& rows, Section section)
{
    for (uint32_t recNo : rows) {
        results.Go(recNo);
        // Go comes first so keepsJudgeMark reads this row's old place before putPlace rewrites it.
        putPlace(results, recNo, keepsJudgeMark(results, section) ? "J" : "");
    }
}

void givePlaces(TTzDbf& results, const std::vector<uint32_t>& rows, Section section)
{
    int counter = 0;
    for (uint32_t recNo : rows) {
        if (counter == kPlacesGiven)
            break;
        results.Go(recNo);
        // Deleted rows and rows whose nq is not exactly "Q" are passed over uncounted. Example:
        // rows Q, NQ, Q receive 1, nothing, 2.
        if (results.Deleted() || results.GetFieldString("nq") != "Q")
            continue;
        if (keepsJudgeMark(results, section))
            continue;
        ++counter;
        putPlace(results, recNo, std::to_string(counter));
    }
}

}  // namespace

void calculatePlacings(TTzDbf& results, const std::string& classKey, Section section)
{
    std::string key = ClassKey::parse(classKey).text();
    std::string remembered = results.CurrentTag();
    // Agility and Rally rank by AGSCORE, Obedience and FamObed by OBSCORE.
    bool timed = section == Section::Agility || section == Section::Rally;
    results.SetOrderToTag(timed ? "AGSCORE" : "OBSCORE");
    // Collected before any write, so blanking cannot change which rows are placed or their order.
    const std::vector<uint32_t> rows = rowsInPlacingOrder(results, key);
    blankPlaces(results, rows, section);
    givePlaces(results, rows, section);
    results.SetOrderToTag(remembered);
    results.First();
}

}  // namespace vardel
