#pragma once

#include "WeightInput.h"

#include <string>

namespace vardel {

class TTzDbf;

// `srt_pulled` is this less the weight pulled.
inline constexpr double kPulledBase = 5000;

// The fields of a weight pull results row that posting reads and writes.
struct PullRow {
    std::string bodyWeight;  // `bodywt`
    std::string maxPulled;   // `maxpulled`: pounds as typed, or a status word
    std::string runTime;     // `runtime`
    std::string wtPerBod;    // `wtperbod`
    std::string place;       // `place`
    double srtPulled = 0;    // `srt_pulled`: 5000 minus the weight pulled; 0 for status rows
    double srtBwt = 0;       // `srt_bwt`: 100 minus the weight per body weight
    double srtTime = 0;      // `srt_time`
};

// The stored status word (four characters, as the field keeps it) of a typed code ("e", "dq",
// "F", "h", "r") or of a word stored earlier ("EXC", "Disq", "Foul", "HW", "Erro"); empty when the
// text is neither.
std::string pullStatusWord(const std::string& text);

// Weight pulled per pound of body weight as stored: six wide with three decimals, cut to five
// ("15.00", " 9.37"); empty without a body weight above 0.
std::string weightPerBodyWeight(double pulled, double bodyWeight);

// Posts a typed row: a status code becomes its word with the sort fields zeroed and the place
// cleared; a weight gives the weight per body weight and the sort fields. A blank or unusable
// weight changes nothing and carries the refusal. A body weight of 0 or blank leaves the row
// without a weight per body weight, so it is never placed.
WeightPullOutcome postPull(PullRow& row);

// The same on the current results row (in edit state; the caller posts it).
WeightPullOutcome postPull(TTzDbf& results);

// Types a result into the row of `reg` on `day` and posts it. A puller without a row (its class
// not loaded) and a refused weight leave the table as it was.
WeightPullOutcome enterPull(TTzDbf& results, const std::string& day, const std::string& reg,
                            const std::string& pulled, const std::string& runTime);

// Whether a row took part with a weight that can be placed and listed among the highs: a weight
// above 0 pounds and a weight per body weight.
bool pulledWithRatio(TTzDbf& results);
// Whether a row records a weight above 0 pounds (status rows and untyped rows do not).
bool pulledWeight(TTzDbf& results);

}  // namespace vardel
