#pragma once

#include "TTzDbf.h"

namespace vardel {

// Keeps a table's data-aware controls quiet while a rule walks it, whatever happens meanwhile.
class ControlsSuspended {
public:
    explicit ControlsSuspended(TTzDbf& table) : table_(table) { table_.DisableControls(); }
    ~ControlsSuspended() { table_.EnableControls(); }
    ControlsSuspended(const ControlsSuspended&) = delete;
    ControlsSuspended& operator=(const ControlsSuspended&) = delete;

private:
    TTzDbf& table_;
};

}  // namespace vardel
