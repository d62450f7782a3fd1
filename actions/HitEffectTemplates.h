#pragma once
// The battle actor's hit presentation as its template wires it: the plain particle effects of hits, dust,
// cracks and deaths, the drop icons, and the clips of the animation-event sounds.
class ActionManager;

// The effect templates, in the game's registration list.
void RegisterHitEffectTemplates();
// Fills the actor's empty template and clip fields.
void WireHitPresentation(ActionManager& am);
