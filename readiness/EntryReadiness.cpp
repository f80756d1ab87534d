/*
 * Checks each non-deleted entry of TzDbf1 in record order. The columns it reads are scanned once
 * through EntryFields, and the owners' e-mail addresses are gathered once into a map. Armbands
 * already seen are kept in a map, so a duplicate armband is reported against the entry that had it
 * first. Every problem starts with the entry's label and carries its record number.
 */
#include "EntryReadiness.h"

#include "DerivedFields.h"
#include "FieldScan.h"
#include "Tdmod.h"

#include <map>
#include <string>

namespace vardel {

namespace {

// The entry's fields the checks read, by record number.
struct EntryFields {
    explicit EntryFields(TTzDbf& entries)
        : arm(entries, "arm"), reg(entries, "reg"), dog(entries, "dog"),
          ownerId(entries, "owner_id"), emailSent(entries, "emailsent"), height(entries, "ht"),
          heightDivision(entries, "ht_div")
    {
    }

    std::string label(uint32_t recNo) const
    {
        // For example, "Armband 1, Ace (101)", or "Ace (101)" when there is no armband.
        std::string armband = arm.text(recNo);
        std::string text = armband.empty() ? std::string() : "Armband " + armband + ", ";
        return text + dog.text(recNo) + " (" + reg.text(recNo) + ")";
    }

    FieldScan arm, reg, dog, ownerId, emailSent, height, heightDivision;
};

// The e-mail address of every owner of the owners table, by owner id; deleted owners left out.
std::map<std::string, std::string> ownerEmails(TTzDbf& owners)
{
    std::map<std::string, std::string> emails;
    FieldScan id(owners, "owner_id");
    FieldScan email(owners, "email");
    for (uint32_t recNo = 1; recNo <= id.recordCount(); ++recNo)
        if (!id.deleted(recNo))
            emails.emplace(id.text(recNo), email.text(recNo));
    return emails;
}

}  // namespace

std::vector<ReadinessProblem> entryProblems(Tdmod& dmod, const EnteredClassScan& scan)
{
    std::vector<ReadinessProblem> problems;
    TTzDbf& entries = dmod.TzDbf1;
    const EntryFields fields(entries);
    const std::map<std::string, std::string> emails = ownerEmails(dmod.Owners);
    std::map<std::string, uint32_t> armbands;
    // One column per show day: the weight pull flag and the body weight.
    FieldScan pulls[] = {{entries, dayField(1, "wtpull")}, {entries, dayField(2, "wtpull")}};
    FieldScan bodyWeights[] = {{entries, dayField(1, "bodywt")}, {entries, dayField(2, "bodywt")}};

    for (uint32_t recNo = 1; recNo <= fields.arm.recordCount(); ++recNo) {
        if (fields.arm.deleted(recNo))
            continue;
        // The scan must come from this same table, so that its entries vector has a slot for every
        // record number.
        const EntryClasses& classes = scan.entries[recNo];
        const std::string label = fields.label(recNo);
        auto add = [&](const std::string& text, ReadinessFix fix) {
            problems.push_back({label + ": " + text, fix, recNo});
        };
        const bool pulls1 = pulls[0].flag(recNo);
        const bool pulls2 = pulls[1].flag(recNo);

        const std::string armband = fields.arm.text(recNo);
        if (armband.empty()) {
            // Only an entry in no class that pulls on some day may go without an armband, like a
            // weight puller entered in nothing else.
            if (classes.anyClass || !(pulls1 || pulls2))
                add("no armband number", ReadinessFix::ArmbandNumbers);
        } else if (auto [first, added] = armbands.emplace(armband, recNo); !added) {
            add("armband " + armband + " is also on " + fields.label(first->second),
                ReadinessFix::Entry);
        }

        const bool noHeight = fields.height.text(recNo).empty();
        if (classes.agility && noHeight)
            add("no height for agility", ReadinessFix::Entry);
        if (classes.agility && fields.heightDivision.text(recNo).empty())
            add("no height division for agility", ReadinessFix::Entry);
        // An agility entry without a height is already reported above, so this check applies only
        // without agility.
        if (classes.jumping && noHeight && !classes.agility)
            add("no height for the jumps of Open, Utility or Grad Open", ReadinessFix::Entry);

        const std::string ownerId = fields.ownerId.text(recNo);
        const auto owner = emails.find(ownerId);
        if (owner == emails.end())
            add(ownerId.empty() ? "no owner" : "owner " + ownerId + " is not in the owners table",
                ReadinessFix::Entry);
        else if (owner->second.empty() && !fields.emailSent.flag(recNo))
            add("confirmation not sent and the owner has no e-mail address", ReadinessFix::Entry);

        for (int day : {1, 2})
            if ((day == 1 ? pulls1 : pulls2) && bodyWeights[day - 1].text(recNo).empty())
                add("no body weight for the weight pull of day " + std::to_string(day),
                    ReadinessFix::BodyWeights);
    }
    return problems;
}

}  // namespace vardel
