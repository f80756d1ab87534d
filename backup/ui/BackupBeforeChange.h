#pragma once

#include <initializer_list>
#include <string>

namespace vardel {

class TTzDbf;
class Tdmod;

// Backs up the open show and `tables` before a command changes them in bulk; when the backup
// cannot be made, says why (stop box) and returns false: the command must then change nothing.
bool backUpOrStop(Tdmod& dmod, const std::string& reason,
                  std::initializer_list<TTzDbf*> tables = {});

}  // namespace vardel
