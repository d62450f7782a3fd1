#pragma once
// The battle actor's hit presentation as its template wires it: the plain particle effects of hits, dust,
// cracks and deaths, the drop icons, and the clips of the animation-event sounds.
class ActionManager;

// Registers the effect templates (once) and fills the actor's empty template and clip fields.
void WireHitPresentation(ActionManager& am);
