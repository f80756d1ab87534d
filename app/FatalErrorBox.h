#pragma once

namespace vardel {

// Makes every reported table store error show its message in a critical box captioned
// "Program halted." and end the program with the error code as exit status.
// REQUIRES: a QApplication exists; without one the message goes to stderr only.
void installFatalErrorHandler();

}  // namespace vardel
