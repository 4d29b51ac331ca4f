#include "energydiagram.h"

#include "core/controls.h"
#include "core/experiment.h"
#include "core/viewmode.h"

#include <algorithm>
#include <cmath>

std::optional<EnergyDiagram> readEnergyDiagram(const Controls& controls, const Experiment& state)
{
    if (controls.unknownrb.isChecked())
        return std::nullopt;
    EnergyDiagram d;
    const int metal = controls.metalused.itemIndex();
    d.photon = state.photonenergy;
    d.work = state.workfunctions.at(metal);
    const double left = kineticEnergy(state, metal);
    d.kinetic = left > 0 ? left : 0;
    d.retarding = retardingVoltage(controls.retardsb.value());
    d.outcome = energyOutcome(left, controls.retardsb.value(), state.scale, state.emitterx, state.collectorx);
    d.lightOn = isLightOn(controls);
    d.colour = controls.coloursb.value();
    return d;
}

EnergyOutcome energyOutcome(double kinetic, int position, double scale, int emitterx, int collectorx)
{
    if (!(kinetic > 0))
        return EnergyOutcome::NoElectron;
    // The oldest electron a tick ever places was emitted on the first tick
    // and is seen on the last one before the counter drops back.
    constexpr int oldest = highestTick - 1;
    // Every electron follows the same parabola in its age, which peaks where
    // KE = 2|c| t: the whole ages around the peak hold its farthest point,
    // or the oldest age where the peak lies beyond it. Younger electrons
    // stand between the plates, so a tick that places one past the
    // collector comes once the first electron is that old.
    const double coefficient = retardingCoefficient(position);
    const double peak = coefficient < 0 ? kinetic / (-2 * coefficient) : HUGE_VAL;
    const int around = static_cast<int>(std::min<double>(std::floor(peak), oldest));
    bool reaches = false;
    for (int age = std::max(0, around - 1); age <= std::min(oldest, around + 2); ++age)
        reaches = reaches || electronX(position, kinetic, age, scale, emitterx) > collectorx;
    if (reaches)
        return EnergyOutcome::Reaches;
    if (retardingVoltage(position) >= kinetic)
        return EnergyOutcome::TurnsBack;
    return peak <= oldest ? EnergyOutcome::TurnsBackEarly : EnergyOutcome::TooSlow;
}

const char* verdictWord(EnergyOutcome outcome)
{
    switch (outcome) {
    case EnergyOutcome::NoElectron:
        return "none";
    case EnergyOutcome::Reaches:
        return "reaches";
    case EnergyOutcome::TurnsBack:
    case EnergyOutcome::TurnsBackEarly:
    case EnergyOutcome::TooSlow:
        break;
    }
    return "returns";
}
