#pragma once

#include <string>

namespace vardel {

class TTzDbf;

// The fields of one results row the posting rules read and write.
struct ScoreLine {
    std::string score;
    std::string tie;
    std::string nq;
    std::string runtime;
    std::string place;
    double srtScore = 0;
    double srtTime = 0;
    int srtTie = 0;
    double sctAct = 0;
    bool handicap = false;
    bool giant = false;
    bool vet = false;

    bool operator==(const ScoreLine&) const = default;
};

// The record buffer's fields, right-trimmed.
ScoreLine readScoreLine(TTzDbf& results);
// Writes the fields a posting rule may change into the record buffer (edit state is entered).
void writeScoreLine(TTzDbf& results, const ScoreLine& line);

}  // namespace vardel
