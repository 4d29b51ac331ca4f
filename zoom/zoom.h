#pragma once

// The zoomed view draws the emitting plate close up; its electrons leave in
// six directions, one per tick, and travel three times as far across.

#include <array>
#include <climits>

// The angle in radians at which the electron of emission tick `emitted`
// leaves.
double zoomedDirection(int emitted);

struct ZoomedElectron
{
    int x;
    int dy;
};

// Where the electrons of one tick are drawn. A tick visits up to a thousand
// of them, which share all but their emission tick and age: that is worked
// out once, in the same arithmetic as for one electron.
class ZoomedFlight
{
public:
    // Kinetic energy `ke` (eV) against the retarding setting `position`;
    // electrons are in sight from the plate at `emitterx` to `farthest`.
    ZoomedFlight(double ke, int position, double scale, int emitterx, int farthest = INT_MAX);

    // Whether the electron is out of sight at `age` and stays so: back
    // behind the plate, or past `farthest` for good. Most of a tick's
    // electrons are, and need not be placed.
    bool goneForGood(int emitted, int age) const { return age > lastAgeInSight_[emitted % 6]; }

    // The electron of emission tick `emitted` (1 or more), `age` ticks on.
    ZoomedElectron electron(int emitted, int age) const
    {
        const Velocity& velocity = velocities_[emitted % 6];
        const double ticks = age;
        // Converting to int truncates toward zero as std::trunc does, in one
        // instruction rather than nine.
        return {static_cast<int>(reach_ * (coefficient_ * ticks * ticks + velocity.x * ticks) + emitterx_),
                static_cast<int>(velocity.doubledY * ticks)};
    }

private:
    struct Velocity
    {
        double x;
        double doubledY; // vertical travel is twice the speed, unscaled
    };
    std::array<Velocity, 6> velocities_{};
    std::array<double, 6> lastAgeInSight_{};
    double coefficient_;
    double reach_; // three times the scale
    double emitterx_;
};

// Where an electron of emission tick `emitted` is drawn `age` ticks later, with
// kinetic energy `ke` (eV) against the retarding setting `position`.
ZoomedElectron zoomedElectron(int emitted, int age, double ke, int position, double scale, int emitterx);
