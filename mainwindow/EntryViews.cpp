/*
 * Lists the display orders of the show entry table and drives order selection, Find, sort-key
 * recalculation, pack and the hide-deletes toggle. entryOrderOfTag maps the table's current tag
 * back to one of entryOrders. findQuestion and findAnswer use that order's find label both to word
 * the prompt and to search. The two height orders have no label, so Find is refused in them.
 */
#include "EntryViews.h"

#include "ArmbandRules.h"
#include "DerivedFields.h"
#include "RecordSearch.h"
#include "TTzDbf.h"
#include "TextRules.h"

namespace vardel {

const std::vector<EntryOrder>& entryOrders()
{
    // Input order, with its empty tag, must stay last, because entryOrderOfTag falls back to the
    // last element.
    static const std::vector<EntryOrder> orders = {
        {"LastName1Click", "Last Name", "NAME", "Current Index = Last Name", "Last Name"},
        {"QRB1Click", "QRB #", "REGNUM", "Current Index = QRB #", "QRB #"},
        {"ArmbandIndexClick", "Armband #", "ARMBAND", "Current Index = Armband #", "Armband #"},
        {"DogsName1Click", "Dog's Name", "DOGNAME", "Current Index = Dog's Name", "Dog's Name"},
        {"AscendingHeights1Click", "Ascending Heights (Division-DeepCh-JmpHts)", "ajmphts",
         "Current Index is Ascending Heights", ""},
        {"DescendingHeights1Click", "Descending Heights  (Division-DeepCh-JmpHts)", "djmphts",
         "Current Index is Descending Heights", ""},
        {"InputOrder1Click", "Input Order", "", "Current Index = Input Order", "Record #"},
    };
    return orders;
}

const EntryOrder& entryOrderOfTag(const std::string& tag)
{
    // Both sides are upper-cased and the tag is right-trimmed, so "regnum  " matches "REGNUM"; no
    // match yields Input Order.
    for (const EntryOrder& order : entryOrders())
        if (upperCased(order.tag) == upperCased(rightTrimmed(tag)))
            return order;
    return entryOrders().back();
}

std::string gridOrderStatus(const std::string& tag)
{
    std::string t = upperCased(rightTrimmed(tag));
    // These labels differ from the statuses in entryOrders: for example, REGNUM shows
    // "Registration #" here. An unknown or empty tag shows "Input Order".
    const char* name = t == "ARMBAND"   ? "Armband #"
                       : t == "AJMPHTS" ? "Ascending Jump Heights"
                       : t == "DOGNAME" ? "Dog's Name"
                       : t == "DJMPHTS" ? "Descending Jump Heights"
                       : t == "NAME"    ? "Last Name"
                       : t == "REGNUM"  ? "Registration #"
                                        : "Input Order";
    return std::string("Current Index = ") + name;
}

std::string selectEntryOrder(TTzDbf& entries, const EntryOrder& order)
{
    entries.SetOrderToTag(order.tag);
    return order.status;
}

FindQuestion findQuestion(TTzDbf& entries, const std::string& remembered)
{
    FindQuestion question;
    const EntryOrder& order = entryOrderOfTag(entries.CurrentTag());
    // Only the height orders have an empty find label.
    if (order.findLabel.empty()) {
        question.refusal = Message{{}, 'I', "Sorry, can't find by Height", {}};
        return question;
    }
    question.prompt = "Enter " + order.findLabel + " to find: ";
    question.offered = paddedTo(remembered, 20);
    return question;
}

FindResult findAnswer(TTzDbf& entries, const FindQuestion& question, const std::string& remembered,
                      const std::string& typed)
{
    FindResult result;
    result.remembered = remembered;
    // A refusal, or the offered text returned unchanged with nothing remembered (a cancel), leaves
    // the remembered text as it was.
    if (question.refusal || (typed == question.offered && remembered.empty()))
        return result;
    result.asked = true;
    const EntryOrder& order = entryOrderOfTag(entries.CurrentTag());
    // The typed text is upper-cased and right-trimmed before the search and is kept for next time.
    result.remembered = upperCased(rightTrimmed(typed));
    const FindOutcome outcome =
        findTyped(entries, result.remembered, {order.findLabel, BadRecordNumber::TryAgainInDialog});
    result.moved = outcome.moved;
    result.message = outcome.message;
    return result;
}

int recalcSortKeys(TTzDbf& entries)
{
    int visited = 0;
    uint32_t count = entries.RecordCount();
    // Controls stay disabled for the whole pass and are enabled only after the move to the first
    // record.
    entries.DisableControls();
    // Records are visited by record number, not by the current order. A number the table does not
    // land on is skipped and not counted.
    for (uint32_t n = 1; n <= count; ++n) {
        entries.Go(n);
        if (entries.RecNo() != n)
            continue;
        JumpSortKeys keys = jumpSortKeysOf(entries);
        entries.Edit();
        entries.PutFieldText("jmpsort", keys.jmpsort);
        entries.PutFieldText("crawl", keys.crawl);
        // Only veterans' armbands are rewritten.
        if (entries.GetFieldBool("veteran"))
            entries.PutFieldText("arm", veteranArmband(entries.GetFieldString("arm")));
        entries.Post();
        ++visited;
    }
    entries.First();
    entries.EnableControls();
    return visited;
}

void packEntries(TTzDbf& entries)
{
    entries.Pack();
    entries.First();
}

std::string hideDeletesCaption(const TTzDbf& entries)
{
    return entries.HideDeletedRecs() ? "Show Deletes" : "Hide Deletes";
}

std::string toggleHideDeletes(TTzDbf& entries)
{
    // The setting is flipped first, so the caption returned describes the next toggle.
    entries.SetHideDeletedRecs(!entries.HideDeletedRecs());
    return hideDeletesCaption(entries);
}

}  // namespace vardel
