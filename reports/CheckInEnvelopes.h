#pragma once

#include "LabelPrinter.h"
#include "ReportRows.h"

#include <vector>

namespace vardel {

class TTzDbf;

// The check-in envelope labels: one label per owner listing the owner's dogs, for the envelope
// in which the owner's armbands wait at the check-in table. Rows carry "owner" ("Last, First")
// and "dog1" to "dog5" (armband as stored, two blanks, dog's name; unused lines blank).
inline constexpr int kEnvelopeDogLines = 5;

// The labels of the show's entries in the order of the owners' names, deleted entries left out.
// An owner with more dogs than a label holds continues on a further label of the same owner, so
// that no dog is missing from the envelopes. Leaves the entries in order NAME.
std::vector<ReportRow> checkInEnvelopeRows(TTzDbf& entries);

// The owner with the dog lines on the 30-label sheet, or the owner alone when the dogs are not
// wanted; on the 80-label sheet always the owner alone.
LabelTemplate checkInEnvelopeTemplate(const LabelSheet& sheet, bool withDogs = true);

}  // namespace vardel
