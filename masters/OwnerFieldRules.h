#pragma once

namespace vardel {

class TTzDbf;

// The state and country rules applied to the owner record being edited, when their editors are
// left. Nothing happens while the table is browsing.
void applyStateRule(TTzDbf& owners);
void applyCountryRule(TTzDbf& owners);

}  // namespace vardel
