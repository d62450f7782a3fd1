#pragma once
// Sweeps the processor's caches with a buffer larger than all of them, so the run timed after it reads its
// data from memory. A scaled benchmark calls it before each timed run: in play a tree goes away, or a frame asks
// its texts for their layout, after the rest of the game has been through the caches; and two sizes compared
// from warm caches measure whether the smaller fits them, not how the cost grows.
void EvictCaches();
