#pragma once

#include "ShowBackups.h"

#include <initializer_list>
#include <string>

namespace vardel {

class TTzDbf;
class Tdmod;

// Backs up the open show (its entry table and its folder; none when no show is open) and
// `tables` before a command changes them in bulk, then keeps only the newest backups the
// settings ask for. When the outcome is not ok, the command must change nothing and show its
// message.
BackupOutcome backUpBeforeChange(Tdmod& dmod, const std::string& reason,
                                 std::initializer_list<TTzDbf*> tables = {});

// The first opening of a show on a day backs it up; later openings that day do nothing (an ok
// outcome without a folder).
BackupOutcome dailyBackup(Tdmod& dmod);

// The local date and time, "YYYY-MM-DD HH:MM:SS".
std::string localDateTimeText();

}  // namespace vardel
