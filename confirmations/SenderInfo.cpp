/*
 * Reads the club and secretary details from the program settings and answers whether the ones the
 * send checks need were ever set. commentLineText chooses between the set comment line and a
 * default wording.
 */
#include "SenderInfo.h"

#include "ProgramSettings.h"
#include "TextRules.h"

namespace vardel {

bool SenderInfo::clubAndSecretaryKnown() const
{
    // Only the exact text kUnknownSetting counts as unset. The values are already trimmed, so
    // padding cannot hide it.
    return clubName != kUnknownSetting && name != kUnknownSetting;
}

bool SenderInfo::emailKnown() const
{
    return email != kUnknownSetting;
}

SenderInfo senderInfo(const ProgramSettings& settings)
{
    // The values are given in the struct's member order, from clubName through commentLine, so a
    // reordered member would silently swap them.
    return SenderInfo{trimmed(settings.clubName()),         trimmed(settings.secretaryName()),
                      trimmed(settings.secretaryAddress()), trimmed(settings.secretaryCity()),
                      trimmed(settings.secretaryState()),   trimmed(settings.secretaryZip()),
                      trimmed(settings.secretaryPhone()),   trimmed(settings.secretaryEmail()),
                      trimmed(settings.commentLine())};
}

std::string commentLineText(const SenderInfo& sender, CommentFor where)
{
    if (sender.commentLine != kUnknownSetting)
        return sender.commentLine;
    return where == CommentFor::Slip
               ? "Any Errors?  Please CONTACT the Show Secretary  as soon as possible."
               : "Any Errors?  Please CONTACT the Show Secretary as soon as possible.";
}

}  // namespace vardel
