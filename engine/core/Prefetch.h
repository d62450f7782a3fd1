#pragma once

// Asks for the memory at `p` ahead of its use. A pass over a big tree of objects spread over the heap waits on
// memory, not on its work: asking for the next few while this one is handled overlaps those waits.
inline void Prefetch(const void* p) { __builtin_prefetch(p); }

// How far ahead a pass over a flat list asks.
inline constexpr size_t kPrefetchAhead = 8;
