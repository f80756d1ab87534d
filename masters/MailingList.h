#pragma once

#include "RichText.h"

#include <array>
#include <filesystem>
#include <functional>
#include <string>

namespace vardel {

class TTzDbf;
class Tdmod;

// The mailing list: people to send premiums and notices to, apart from the owner table. The
// rules of its window: the sport filters and stored views, the counters, the merge of a show's
// exhibitors and the two listings.

// One item of the "Filters" menu.
struct MailCategory {
    const char* item;        // menu caption
    const char* expression;  // empty: no filter
    const char* status;      // status panel 3
};

inline constexpr std::array<MailCategory, 7> kMailCategories{{
    {"No Filter - All Recs", "", "No Filter - All Recs"},
    {"Obedience Only", "OBED=.T.", "Filter = Obedience Only"},
    {"Rally Only", "RALLY=.T.", "Filter = Rally Only"},
    {"Obed + Rally", "OBED=.T. .or. RALLY=.T.", "Filter = Obed + Rally"},
    {"Agility Only", "AGILITY=.T.", "Filter = Agility Only"},
    {"Obed + Agility", "AGILITY=.T. .or. OBED=.T.", "Filter = Obed + Agility"},
    {"Rally + Agility", "AGILITY=.T. .or. RALLY=.T.", "Filter = Rally + Agility"},
}};

// The sport filter and the two stored views of the window. Each change returns the filter
// expression the table takes (empty: none).
class MailView {
public:
    // A "Filters" item: its expression alone; the view flags stay as they are.
    std::string chooseCategory(const std::string& expression);
    // "Show Stored Recs ONLY" turned on or off.
    std::string setStoredOnly(bool on);
    // "Hide Stored Recs" turned on (which ends the stored-only view) or off.
    std::string setHideStored(bool on);

    const std::string& category() const { return category_; }
    bool storedOnly() const { return storedOnly_; }
    bool hideStored() const { return hideStored_; }

private:
    std::string withStored(const char* storedTest) const;

    std::string category_;
    bool storedOnly_ = false;
    bool hideStored_ = false;
};

// Records marked deleted and records whose `stored` holds "T", over every record of the file.
struct MailCounts {
    int deleted = 0;
    int stored = 0;
};
MailCounts countMail(TTzDbf& mail);

// <what> of the find prompt for the current tag: "Email Address", "Last Name" or "Zip Code".
std::string mailFindWhat(const std::string& tag);

// The show number of a show table: `shownum` of its current record, or when that is 0 the
// number in the show file's name.
int showNumberOfTable(TTzDbf& show, const std::filesystem::path& showFile);

// Whether a show numbered `showNumber` was processed already: the last processed show (the
// setting's text, "Unknown" reads 0) is not smaller.
bool alreadyProcessed(const std::string& lastShow, int showNumber);

inline constexpr std::size_t kLastShowWidth = 30;

// `lastshow` after `showNumber` was added: the number alone in an empty field; nothing added when
// the number is already one of the field's numbers; otherwise ", " + number appended to the
// right-trimmed field. May be longer than kLastShowWidth.
std::string lastShowWith(const std::string& lastShow, int showNumber);

// Asked with a `lastshow` text longer than kLastShowWidth; returns the text to store (cut to the
// width).
using CrunchLastShow = std::function<std::string(const std::string& tooLong)>;

// Merges every record of the show table, in its current order, into the mailing list: a person
// found by name gets the show number and the entry's sports added, one not found is appended;
// both take the owner's contact data when the entry's owner id is in the owner table. The
// mailing list is left unfiltered, in order NAME, on its first record; the owner table in order
// OWNERID.
// REQUIRES: the mailing list, the owner table and the show table are open.
void mergeShow(Tdmod& dmod, TTzDbf& show, int showNumber, const CrunchLastShow& crunch);

// The listings of the mailing list in its current order and filter, records not deleted whose
// `stored` is false (full listing) or true (stored listing). The table is left on its first
// record.
enum class MailListing { Full, Stored };
RichText mailListing(TTzDbf& mail, MailListing which);

}  // namespace vardel
