#pragma once

#include "LabelPrinter.h"
#include "Notes.h"
#include "ReportRows.h"

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace vardel {

class ProgramSettings;
class Tdmod;
class TTzDbf;

// The address labels: every owner of the show's entries, the mailing list, ticked judges and the
// secretary's return address. Each label kind reads address rows made here, with the fields
// "name", "address", "cityline" and "country", so a label layout never reaches into a table.

// One label per owner of the open show's entries, in the order of the entries' names (deleted
// entries left out). Owners are told apart by owner id, so namesakes each get their label; an
// owner id the owner table lacks gets no label and a note naming the entry's owner.
// REQUIRES: a show is open; leaves the entries in order NAME and the owners in order OWNERID.
struct EntryAddressLabels {
    std::vector<ReportRow> rows;
    int missingOwners = 0;
    Notes notes;
};
EntryAddressLabels entryAddressLabels(Tdmod& dmod);
LabelTemplate entryAddressTemplate();

// The mailing list rows that print, in the table's current order and filter: neither deleted
// nor stored, and for snail mail only without an e-mail address.
enum class MailingChoice { allActive, snailMailOnly };
std::vector<ReportRow> mailingLabelRows(TTzDbf& mail, MailingChoice choice);
LabelTemplate mailingLabelTemplate();

// A judge of the check list as it reads in order NAME or STATE, with "[" record number "]".
// REQUIRES: the judges table on the judge.
std::string judgeListItem(TTzDbf& judges, bool byState);
// The judges whose record numbers are ticked, not deleted, in the table's current order.
std::vector<ReportRow> judgeLabelRows(TTzDbf& judges, const std::set<uint32_t>& ticked);
LabelTemplate judgeLabelTemplate();

// The secretary's three lines from the settings.
struct ReturnAddress {
    std::string line1;
    std::string line2;
    std::string line3;
};
ReturnAddress returnAddress(const ProgramSettings& settings);
// The return address on the 80-label sheet or, for any other sheet, the 30-label one.
LabelTemplate returnAddressTemplate(const LabelSheet& sheet, const ReturnAddress& address);

}  // namespace vardel
