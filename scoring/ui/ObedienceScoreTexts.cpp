/*
 * Fills the ScoreWindowSetup shared by the obedience and family obedience score windows. It sets
 * the grid columns, the field where typing starts, help text before and after loading, order and
 * ribbon captions, and the "OBSCORE" placings tag. Only the example score in the help differs
 * between the two windows.
 */
#include "ObedienceScoreTexts.h"

namespace vardel {

ScoreWindowSetup scoreOnlySetup(const std::string& exampleScore)
{
    ScoreWindowSetup setup;
    // Only reg and breed give every option; the other columns take the remaining values from their
    // defaults.
    setup.columns = {{"reg", "QRB #", 0, Qt::AlignLeft, true},
                     {"breed", "Breed", 0, Qt::AlignLeft, true},
                     {"armband", "Armband"},
                     {"tie", "Tie"},
                     {"score", "Score"},
                     {"nq", "Q/NQ"},
                     {"place", "Place"}};
    setup.firstTypedField = "score";
    setup.helpBeforeLoad = {"Results are entered by the Selected Class by Armband #.", " ",
                            "First Select the Day and then the Trial #.   ",
                            "Now Select the Class from the drop-down list.",
                            "Then click LOAD ENTRIES"};
    // With "195" this reads "195   or  195.5" followed by 16 spaces; the padding keeps the tie
    // note aligned with the right-hand text of the other help lines.
    const std::string examples =
        exampleScore + "   or  " + exampleScore + ".5" + std::string(16, ' ');
    setup.helpAfterLoad = {
        "In the SCORE column -                                            Use a  +  in TIE field "
        "for Run-off winners",
        "       Enter the Actual Score      " + examples + "(Up to 4 plus signs may be used)",
        "          or an   A     for  Absent     (becomes   ABS)",
        "          or an   E     for  Excused    (becomes   EXC)                Placings are "
        "calculated using",
        "          or a    D     for DisQualified  (becomes DQ)                 the Score and a Q "
        "in Q/NQ field"};
    setup.armbandOrderCaption = "Armband # Order";
    setup.placingsTag = "OBSCORE";
    setup.registrationOrderCaption = "QRB # Order";
    setup.ribbonCaption = "Print Labels for Ribbons";
    setup.obtainingDataNotice = true;
    return setup;
}

}  // namespace vardel
