#pragma once
// A particle effect's live particles as soft additive sparks: one radial glow a particle, its size the
// particle's, its colour the particle's, fading over the last third of its life (no art: every effect of
// the game is a glow of some colour).
class ParticleSystem;
struct UiDrawContext;

void EmitSparks(const ParticleSystem& ps, UiDrawContext& ctx);

// The share of a particle's colour left at `age` of `lifetime`: whole, then down to nothing over the last third.
float SparkFade(float age, float lifetime);
