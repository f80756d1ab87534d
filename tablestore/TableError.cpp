/*
 * Turns numeric table-store error codes into exceptions with a readable message, and passes each
 * raised error through one process-wide handler before throwing it. raiseTableError builds an
 * ETableError, whose message comes from tableErrorMessage and the code-text lookup. It calls the
 * installed handler only while the reporting flag is on, then throws. The handler pointer and the
 * flag are file-level state shared by every caller, and ReportingOff saves, clears and later
 * restores the flag.
 */
#include "TableError.h"

#include <cstdio>
#include <cstdlib>

namespace vardel {

namespace {

// Prints the same text as what(), so the output carries the code, its text and the detail before
// the process exits with the code as its status.
void defaultHandler(const ETableError& e)
{
    std::fprintf(stderr, "Program halted.\n%s\n", e.what());
    std::exit(e.code());
}

TableErrorHandler g_handler = &defaultHandler;
bool g_reporting = true;

struct CodeText {
    int code;
    const char* text;
};

// Codes the table store raises; the operating system's own texts for the other low codes follow.
constexpr CodeText kCodeTexts[] = {
    {2, "File not found"},
    {3, "Path not found"},
    {4, "Too many open files"},
    {5, "File access denied"},
    {6, "Invalid file handle"},
    {12, "Invalid file access code"},
    {15, "Invalid drive number"},
    {16, "Cannot remove current directory"},
    {17, "Cannot rename across drives"},
    {18, "No more files"},
    {32, "File sharing violation"},
    {33, "File lock violation"},
    {100, "Disk read error"},
    {101, "Disk write error (probable cause: Disk Full)."},
    {102, "File not assigned"},
    {103, "File not open"},
    {104, "File not open for input"},
    {105, "File not open for output"},
    {106, "Invalid numeric format"},
    {150, "Disk is write-protected"},
    {151, "Bad drive request struct length"},
    {152, "Drive not ready"},
    {154, "CRC error in data"},
    {156, "Disk seek error"},
    {157, "Unknown media type"},
    {158, "Sector Not Found"},
    {159, "Printer out of paper"},
    {160, "Device write fault"},
    {161, "Device read fault"},
    {162, "Hardware failure"},
    {200, "Division by zero"},
    {201, "Range check error"},
    {202, "Stack overflow error"},
    {203, "Heap overflow error"},
    {204, "Invalid pointer operation"},
    {205, "Floating point overflow"},
    {206, "Floating point underflow"},
    {207, "Invalid floating point operation"},
    {210, "Not a dBASE data file"},
    {211, "Invalid database field type encountered"},
    {212, "Request beyond range"},
    {213, "End of file found unexpectedly"},
    {214, "File already in use"},
    {215, "No database in use"},
    {217, "Insufficient memory"},
    {220, "Invalid parameter"},
    {221, "Index file not open"},
    {222, "Corrupted index file"},
    {223, "Index version mismatch"},
    {225, "Exclusive Use() required"},
    {227, "Insufficient disk space "},
    {254, "Table store internal error"},
    {266, "Invalid size"},
    {1103, "Invalid Operation "},
    {1200, "Record not locked"},
    {1201, "File not locked"},
    {1202, "Semaphore file error. Possible solutions: log into network or load SHARE.EXE before "
           "running Windows"},
    {1300, "File format not supported"},
};

}  // namespace

// The base class is initialized first, so tableErrorMessage still sees the caller's detail before
// the member initializer moves it into detail_.
ETableError::ETableError(int code, std::string detail)
    : std::runtime_error(tableErrorMessage(code, detail)), code_(code), detail_(std::move(detail))
{
}

std::string tableErrorCodeText(int code)
{
    for (const CodeText& entry : kCodeTexts) {
        if (entry.code == code)
            return entry.text;
    }
    // Unmatched codes from 1203 to 1299 share one text, while 1200 to 1202 have their own entries.
    // Anything else unmatched, such as 300, reads as Undefined error.
    if (code >= 1203 && code <= 1299)
        return "Network Error";
    return "Undefined error";
}

std::string tableErrorMessage(int code, const std::string& detail)
{
    // For code 2 and detail "x.dbf" this gives "Error # 2 (File not found)" with "x.dbf" on the
    // next line.
    return "Error # " + std::to_string(code) + " (" + tableErrorCodeText(code) + ")\n" + detail;
}

void setTableErrorHandler(TableErrorHandler handler)
{
    // Passing null restores the default, so g_handler is never null and raiseTableError calls it
    // without a check.
    g_handler = handler ? handler : &defaultHandler;
}

TableErrorHandler tableErrorHandler()
{
    return g_handler;
}

bool tableErrorReporting()
{
    return g_reporting;
}

void setTableErrorReporting(bool on)
{
    g_reporting = on;
}

// Saves the flag before clearing it, so nested guards restore each outer state in reverse order.
ReportingOff::ReportingOff() : was_(g_reporting)
{
    g_reporting = false;
}

ReportingOff::~ReportingOff()
{
    g_reporting = was_;
}

void raiseTableError(int code, const std::string& detail)
{
    // Built before the handler runs, so the handler sees the same code and message that are thrown
    // if it returns.
    ETableError error(code, detail);
    if (g_reporting)
        g_handler(error);
    throw error;
}

}  // namespace vardel
