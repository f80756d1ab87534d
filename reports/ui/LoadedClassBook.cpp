/*
 * Finishes the loaded class's book, builds it with results and club info always on and the class
 * count as asked, then shows its notes and the preview.
 */
#include "LoadedClassBook.h"

#include "JudgeBookFill.h"
#include "JudgeBookLayout.h"
#include "TReportForm.h"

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
    showNotesAndPreview(notes, document);
}

}  // namespace vardel
