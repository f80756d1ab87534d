#include "Placings.h"

#include "ClassKey.h"
#include "TTzDbf.h"
#include "TextRules.h"

namespace vardel {

namespace {

constexpr int kPlacesGiven = 4;

bool keepsJudgeMark(TTzDbf& results, Section section)
{
    return section == Section::Agility && upperCased(results.GetFieldString("place")) == "J";
}

bool inClass(TTzDbf& results, const std::string& key)
{
    return results.GetFieldText("day") + results.GetFieldText("trial") +
               results.GetFieldText("db_key") ==
           key;
}

void putPlace(TTzDbf& results, const std::string& place)
{
    results.Edit();
    results.PutFieldText("place", place);
    results.Post();
}

void blankPlaces(TTzDbf& results, const std::string& key, Section section)
{
    for (results.First(); !results.Eof(); results.Next()) {
        if (inClass(results, key))
            putPlace(results, keepsJudgeMark(results, section) ? "J" : "");
    }
}

void givePlaces(TTzDbf& results, const std::string& key, Section section)
{
    int counter = 0;
    for (results.First(); !results.Eof() && counter < kPlacesGiven; results.Next()) {
        if (!inClass(results, key) || results.Deleted() || results.GetFieldString("nq") != "Q")
            continue;
        if (keepsJudgeMark(results, section))
            continue;
        ++counter;
        putPlace(results, std::to_string(counter));
    }
}

}  // namespace

void calculatePlacings(TTzDbf& results, const std::string& classKey, Section section)
{
    std::string key = ClassKey::parse(classKey).text();
    std::string remembered = results.CurrentTag();
    bool timed = section == Section::Agility || section == Section::Rally;
    results.SetOrderToTag(timed ? "AGSCORE" : "OBSCORE");
    blankPlaces(results, key, section);
    givePlaces(results, key, section);
    results.SetOrderToTag(remembered);
    results.First();
}

}  // namespace vardel
