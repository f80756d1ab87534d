#pragma once

#include "DbfDate.h"
#include "Mail.h"
#include "Notes.h"
#include "RichText.h"

#include <optional>
#include <string>
#include <vector>

namespace vardel {

class ProgramSettings;
class Tdmod;

// The results letter of one dog: what it was entered in on each day and trial of the show and
// how it did there, for the owner and the club to check before the results go to QRB.

// The settings the letter and its e-mail read, right-trimmed ("Unknown" when missing).
struct LetterSettings {
    std::string clubName;
    std::string secretaryName;
    std::string secretaryPhone;
    std::string secretaryEmail;

    static LetterSettings read(const ProgramSettings& settings);
};

// "March 07, 2025": month name, two-digit day, year.
std::string dateInWords(DbfDate date);

// The letter of the entry the show entry table is on: two bold 10-point lines (the club, the
// show's dates), the rest 8-point with tab stops at 25 and 50 points. At most five classes are
// listed per trial, agility before obedience, rally and family obedience. Reads the results
// table when the show has one (left in order REGKEY, no filter) and the course times for
// agility classes; class names the class table lacks add notes.
// REQUIRES: a show is open and its entry table is on an entry.
RichText resultsLetter(Tdmod& dmod, const LetterSettings& settings, Notes& notes);

inline constexpr const char* kNoSecretaryEmailMessage =
    "You need to fill-in your Email Address under Task\\Defaults before you can send";
inline constexpr const char* kOwnerNotFoundMessage = "Owner ID not found";
inline constexpr const char* kNoOwnerEmailMessage =
    "There is NO Owner Email Address for this record - aborting";

// The letter's e-mail to the owner of the current entry, or the refusal to show instead: the
// secretary's e-mail must be set, the entry's owner found in the owners table (whose order and
// record are kept) and given an e-mail. The body is every line, right-trimmed, ended by CR LF.
struct LetterMail {
    std::optional<MailMessage> message;
    std::string refusal;
};
LetterMail resultsLetterMail(Tdmod& dmod, const LetterSettings& settings,
                             const std::vector<std::string>& lines);

}  // namespace vardel
