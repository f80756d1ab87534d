#include "LoadedClassBook.h"

#include "Dialogs.h"
#include "JudgeBookFill.h"
#include "JudgeBookLayout.h"

namespace vardel {

void printLoadedClass(Tdmod& dmod, BookKind kind, bool includeCounts)
{
    completeLoadedClass(dmod, kind);
    BookPrintOptions options;
    options.includeCounts = includeCounts;
    options.includeResults = true;
    options.clubInfo = true;
    Notes notes;
    ReportDocument document = judgeBookDocument(dmod, kind, options, notes);
    for (const Message& message : notes)
        showMessage(message);
    dialogs().previewReport(document);
}

}  // namespace vardel
