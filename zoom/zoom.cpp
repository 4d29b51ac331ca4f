#include "zoom.h"

#include "core/experiment.h"

#include <cmath>
#include <numbers>

double zoomedDirection(int emitted)
{
    return (emitted % 6 - 3) * std::numbers::pi / 8 + 4 * (emitted % 3) * std::numbers::pi / 180;
}

ZoomedFlight::ZoomedFlight(double ke, int position, double scale, int emitterx, int farthest)
    : coefficient_(retardingCoefficient(position))
    , reach_(3 * scale)
    , emitterx_(emitterx)
{
    for (int i = 0; i < 6; ++i) {
        const double speedY = ke * std::sin(zoomedDirection(i));
        const double speedX = ke * std::cos(zoomedDirection(i));
        velocities_[i] = {speedX, 2 * speedY};
        // The travel, reach * t * (coefficient * t + speedX), turns back
        // below zero once t passes -speedX / coefficient; without a retarding
        // voltage it passes farthest - emitterx + 1 at the last. A tick's
        // margin leaves rounding nothing to decide.
        double last = INFINITY;
        if (speedX > 0 && reach_ > 0) {
            if (coefficient_ < 0)
                last = -speedX / coefficient_ + 1;
            else if (farthest < INT_MAX)
                last = (double(farthest) - emitterx + 1) / (reach_ * speedX) + 1;
        }
        lastAgeInSight_[i] = last;
    }
}

ZoomedElectron zoomedElectron(int emitted, int age, double ke, int position, double scale, int emitterx)
{
    return ZoomedFlight(ke, position, scale, emitterx).electron(emitted, age);
}
