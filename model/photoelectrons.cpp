/*
 * Tells whether an electron crossed the collector on its latest tick, from its place one tick
 * earlier.
 */
#include "photoelectrons.h"

#include "core/experiment.h"

#include <cmath>

bool reachedCollectorNow(int x, int position, double ke, int age, double scale, int emitterx, int collectorx)
{
    return x > collectorx && age >= 1 && electronX(position, ke, age - 1, scale, emitterx) <= collectorx;
}
