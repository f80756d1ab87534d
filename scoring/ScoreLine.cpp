/*
 * Moves a ScoreLine between the results record buffer and the struct. The posting rules can then
 * work on plain values and write back only what they may change.
 */
#include "ScoreLine.h"

#include "TTzDbf.h"

namespace vardel {

ScoreLine readScoreLine(TTzDbf& results)
{
    ScoreLine line;
    line.score = results.GetFieldString("score");
    line.tie = results.GetFieldString("tie");
    line.nq = results.GetFieldString("nq");
    line.runtime = results.GetFieldString("runtime");
    line.place = results.GetFieldString("place");
    line.srtScore = results.GetFieldFloat("srt_score");
    line.srtTime = results.GetFieldFloat("srt_time");
    line.srtTie = results.GetFieldInteger("srt_tie");
    line.sctAct = results.GetFieldFloat("sct_act");
    // The handicap, giant and vet flags are only read. writeScoreLine never puts them back, so
    // posting cannot change them.
    line.handicap = results.GetFieldBool("handicap");
    line.giant = results.GetFieldBool("giant");
    line.vet = results.GetFieldBool("vet");
    return line;
}

void writeScoreLine(TTzDbf& results, const ScoreLine& line)
{
    // Text fields are written before the sort fields, which hold their numeric forms.
    results.PutFieldText("score", line.score);
    results.PutFieldText("tie", line.tie);
    results.PutFieldText("nq", line.nq);
    results.PutFieldText("runtime", line.runtime);
    results.PutFieldText("place", line.place);
    results.PutFieldFloat("srt_score", line.srtScore);
    results.PutFieldFloat("srt_time", line.srtTime);
    results.PutFieldInteger("srt_tie", line.srtTie);
    results.PutFieldFloat("sct_act", line.sctAct);
}

}  // namespace vardel
