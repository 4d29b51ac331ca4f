#include "zoom.h"

#include "core/experiment.h"

#include <cmath>
#include <numbers>

double zoomedDirection(int emitted)
{
    return (emitted % 6 - 3) * std::numbers::pi / 8 + 4 * (emitted % 3) * std::numbers::pi / 180;
}

ZoomedFlight::ZoomedFlight(double ke, int position, double scale, int emitterx)
    : coefficient_(retardingCoefficient(position))
    , reach_(3 * scale)
    , emitterx_(emitterx)
{
    for (int i = 0; i < 6; ++i) {
        const double speedY = ke * std::sin(zoomedDirection(i));
        velocities_[i] = {ke * std::cos(zoomedDirection(i)), 2 * speedY};
    }
}

ZoomedElectron zoomedElectron(int emitted, int age, double ke, int position, double scale, int emitterx)
{
    return ZoomedFlight(ke, position, scale, emitterx).electron(emitted, age);
}
