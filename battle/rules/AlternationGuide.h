#pragma once
// The other form's lesson holds its second wave: no member falls and no foe falls but to the form. Its guide into
// the form comes once the lead is low, or once a foe is held at its last point: a party that keeps its HP up with
// care meets the guide too, instead of striking a foe that can't fall for ever.
#include <vector>

// `leadHP` of `leadFull`; `foeHPs` the HP of the wave's foes (fallen ones at 0).
bool AlternationGuideDue(int leadHP, int leadFull, const std::vector<int>& foeHPs);
