/*
 * Builds one entry's confirmation and turns it into rich text for the view window and into a plain
 * mail message. currentConfirmation gathers the entry, its owner's contact, the class summary, the
 * printed notes and the sender from the positioned tables into one Confirmation. confirmationText
 * lays that out line by line, changing tab stops and fonts as it goes. confirmationMail then reads
 * the finished text's paragraphs back as plain lines, so the text must be built before the mail,
 * and the mail keeps the words but not the fonts.
 */
#include "ConfirmationText.h"

#include "Tdmod.h"
#include "TextRules.h"

namespace vardel {

namespace {

void addDayBlock(RichText& text, const EntryConfirmation& summary, int day)
{
    // day is 1 or 2 and indexes dayHeadings from zero, so day 2 reads dayHeadings[1].
    text.addLine(summary.dayHeadings[static_cast<std::size_t>(day - 1)]);
    for (int trial = 1; trial <= 2; ++trial) {
        const TrialClasses& classes = summary.trial(day, trial);
        // Trial 1 always gets its "Trial # 1" line, even with no classes; trial 2 is left out
        // entirely when it has none.
        if (trial == 2 && classes.classes.empty())
            break;
        text.addLine("   Trial # " + std::to_string(trial));
        for (const std::string& name : classes.classes)
            text.addLine("      " + name);
    }
}

// A line without the blanks and tabs at its end (an empty notes column leaves a tab).
std::string withoutTrailingSpace(const std::string& line)
{
    // A line made only of blanks and tabs has no such character and becomes empty.
    const std::size_t end = line.find_last_not_of(" \t");
    return end == std::string::npos ? std::string() : line.substr(0, end + 1);
}

}  // namespace

Confirmation currentConfirmation(Tdmod& dmod, const SenderInfo& sender, Notes& notes)
{
    Confirmation confirmation;
    // The entry is read first because its ownerId and reg are the keys for the owner lookup and
    // the printed notes below.
    confirmation.entry = confirmationEntry(dmod.TzDbf1);
    confirmation.owner = ownerContact(dmod, confirmation.entry.ownerId);
    // Any class missing from the class table is added to notes here.
    confirmation.summary = entryConfirmation(dmod, dmod.TzDbf1, notes);
    confirmation.printedNotes = printedNotesOfDog(dmod.TzDbf1, confirmation.entry.reg);
    confirmation.sender = sender;
    return confirmation;
}

RichText confirmationText(const Confirmation& confirmation)
{
    const ConfirmationEntry& entry = confirmation.entry;
    const OwnerContact& owner = confirmation.owner;
    const EntryConfirmation& summary = confirmation.summary;
    const SenderInfo& sender = confirmation.sender;

    RichText text;
    // These stops are where the armband line's tab-separated height and veteran columns land.
    text.setTabStops({150, 200, 250, 300, 400, 450});
    text.setBold(true);
    text.setFontSize(10);
    text.addLine("Entry Confirmation - " + sender.clubName);
    text.setBold(false);
    text.setFontSize(8);
    text.addLine("Owner:  " + trimmed(entry.first) + " " + trimmed(entry.last) + "    " +
                 owner.address + "   " + owner.city + ", " + owner.state + "   " + owner.zip);
    text.addLine("Email: " + owner.email);
    text.addLine("Dog Info:   " + dogFullName(entry) + "  (" + trimmed(entry.breed) + ")");
    text.addLine("QRB # " + trimmed(entry.reg) + "   Call Name: " + trimmed(entry.callName));
    text.addLine("Armband #:  " + entry.armband + " \t" +
                 heightText(summary, entry, HeightFor::Text) + "\t" + veteranText(summary, entry));
    // The line is added only when handlerText returns text, so an entry without a handler leaves
    // no blank line.
    if (const std::string handler = handlerText(entry); !handler.empty())
        text.addLine(handler);
    text.addLine(" ");
    text.addLine("        Classes Entered:");
    addDayBlock(text, summary, 1);
    // Day 2 appears only when a second day heading was made, which requires a show date and
    // num_days of 2.
    if (summary.twoDays()) {
        text.addLine("");
        addDayBlock(text, summary, 2);
    }
    // The notes block, with its blank spacer line, is added only when the dog has printed notes.
    if (!confirmation.printedNotes.empty()) {
        text.addLine(" ");
        for (const std::string& note : confirmation.printedNotes)
            text.addLine("*** " + note + " ***");
    }
    text.addLine(" ");
    text.addLine(commentLineText(sender, CommentFor::Text));
    text.addLine(sender.name + "    " + sender.address + "  " + sender.city + ", " + sender.state +
                 "  " + sender.zip + "    " + sender.phone + "    " + sender.email);
    return text;
}

MailMessage confirmationMail(const SenderInfo& sender, const std::string& ownerEmail,
                             const RichText& text)
{
    MailMessage message;
    message.subject = "QRB Entry Confirmation - " + sender.clubName;
    for (const Paragraph& line : text.paragraphs())
        message.body += withoutTrailingSpace(line.text()) + "\r\n";
    message.senderName = sender.name;
    message.senderAddress = sender.email;
    // The recipient address is trimmed here because the owner's e-mail arrives as the caller
    // passed it.
    message.recipients = {trimmed(ownerEmail)};
    return message;
}

}  // namespace vardel
