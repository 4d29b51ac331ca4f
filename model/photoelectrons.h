#pragma once

#include "core/experiment.h"

// Photoelectrons are not stored: each is known by the tick that emitted it,
// and its place is computed afresh from its age on every tick.

// Ticks between two emissions at an intensity.
inline int emissionPeriod(int intensityMax, int intensity)
{
    return intensityMax + 2 - intensity;
}

// Whether an electron at `x` now, `age` ticks old, has passed the collector
// since the last tick drew it between the plates: it reached the collector
// on this tick.
bool reachedCollectorNow(int x, int position, double ke, int age, double scale, int emitterx, int collectorx);

// The tick counter after one more full-view tick.
inline int nextTick(int tag)
{
    const int n = tag + 1;
    return n > highestTick ? wrappedTick : n;
}
