#pragma once

#include "ClassCodes.h"
#include "ScoringFixture.h"

#include <string>
#include <vector>

namespace vardel::testing {

// A scored dog of day 1 trial 1 (or the day and trial given): its entry in the section's first
// class and its results row, sort fields as the posting rules leave them.
struct ScoredDog {
    std::string reg;
    std::string score;
    std::string runtime;
    std::string nq;
    double srtScore = 0;
    double srtTime = 0;
    std::string tie = {};
    char day = '1';
    char trial = '1';
};

// Show 38 of two days from 03/07/2025 at "Fairgrounds", offering agility, obedience and rally in
// both trials of both days, with judge Jane Doe (id J0042) on the agility I-A class of day 2
// trial 1.
class HighInTrialFixture : public ScoringFixture {
protected:
    void SetUp() override
    {
        ScoringFixture::SetUp();
        Row dates = {{"show_num", "38"},
                     {"num_days", "2"},
                     {"show_date", "03/07/2025"},
                     {"location", "Fairgrounds"}};
        for (const char* dayTrial : {"d1t1", "d1t2", "d2t1", "d2t2"})
            for (const char* offered : {"ag", "ob", "ro"})
                dates.push_back({std::string(dayTrial) + offered, "T"});
        appendRow(dmod->ShowDates, dates);
        dmod->openJudges();
        appendRow(dmod->Judges, {{"first", "Jane"}, {"last", "Doe"}, {"judge_id", "J0042"}});
        dmod->openShowJudges(38);
        appendRow(dmod->ShwJudges, {{"show_num", "38"},
                                    {"day_num", "2"},
                                    {"trial_num", "1"},
                                    {"judge", "Jane Doe"},
                                    {"db_key", "A1A2"}});
        dmod->openResults(38);
    }

    static std::string flagOf(Section section, char day, char trial)
    {
        const char* suffix = section == Section::Agility ? "a1a"
                             : section == Section::Rally ? "r1a"
                                                         : "ua";
        return std::string("d") + day + "t" + trial + suffix;
    }
    static std::string dbKeyOf(Section section)
    {
        return section == Section::Agility ? "A1A2" : section == Section::Rally ? "R1A" : "UA";
    }

    void addDog(Section section, const ScoredDog& dog)
    {
        addEntry(dog.reg, "2",
                 {{flagOf(section, dog.day, dog.trial), "T"},
                  {"first", "Ann"},
                  {"last", "Owner" + dog.reg},
                  {"handler", "Hal"}});
        appendRow(dmod->Results, {{"shownum", "38"},
                                  {"day", std::string(1, dog.day)},
                                  {"trial", std::string(1, dog.trial)},
                                  {"db_key", dbKeyOf(section)},
                                  {"reg", dog.reg},
                                  {"score", dog.score},
                                  {"runtime", dog.runtime},
                                  {"nq", dog.nq},
                                  {"tie", dog.tie},
                                  {"srt_score", std::to_string(dog.srtScore)},
                                  {"srt_time", std::to_string(dog.srtTime)},
                                  {"srt_tie", std::to_string(dog.tie.size())}});
    }
    void addDogs(Section section, const std::vector<ScoredDog>& dogs)
    {
        for (const ScoredDog& dog : dogs)
            addDog(section, dog);
    }

    // The `reg` of every catalog row in its current order.
    std::vector<std::string> catalogRegs()
    {
        std::vector<std::string> regs;
        const uint32_t record = dmod->Catalog.RecNo();
        for (dmod->Catalog.First(); !dmod->Catalog.Eof(); dmod->Catalog.Next())
            regs.push_back(dmod->Catalog.GetFieldString("reg"));
        dmod->Catalog.Go(record);
        return regs;
    }
};

}  // namespace vardel::testing
