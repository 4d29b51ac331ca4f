#pragma once

#include <optional>

class Controls;
struct Experiment;

// What the energy diagram shows for the present settings: the photon's
// energy, what it costs an electron to leave the metal, what is left to it,
// and the hill of the retarding voltage between the plates. Read from the
// controls and the experiment state, never from a window.

// What becomes of the electrons with these settings held, by the rule that
// moves the meter's needle in the full view.
enum class EnergyOutcome {
    NoElectron,     // hf ≤ W: none leaves
    Reaches,        // some reach the collector: the meter deflects
    TurnsBack,      // eV ≥ KE: they stop on the hill and fall back
    TurnsBackEarly, // eV a little less than KE, yet the apparatus turns them back short of the collector
    TooSlow,        // nothing turns them back, but the apparatus never follows them far enough
};

struct EnergyDiagram
{
    double photon = 0;    // hf, eV
    double work = 0;      // W, eV
    double kinetic = 0;   // hf − W where that is above 0, otherwise 0; eV
    double retarding = 0; // eV across the plates, numerically the dial's voltage
    EnergyOutcome outcome = EnergyOutcome::NoElectron;
    bool lightOn = false;
    int colour = 0; // the colour scroll bar's position, for the photon's colour
};

// The diagram for the settings now; none in unknown-metals mode, where it
// would give the hidden work function away.
std::optional<EnergyDiagram> readEnergyDiagram(const Controls& controls, const Experiment& state);

// Whether electrons leaving with `kinetic` eV reach the collector against
// the retarding setting `position`: some tick of the full view finds one
// past `collectorx`, once they have had time to arrive. An electron older
// than the tick counter allows is never considered, and the counter's
// electrons are placed by the same arithmetic as the animation's.
EnergyOutcome energyOutcome(double kinetic, int position, double scale, int emitterx, int collectorx);

// "none", "reaches" or "returns": whether the meter deflects.
const char* verdictWord(EnergyOutcome outcome);

// The student's own stopping voltage for this colour on this metal, as the
// notebook brackets it between the readings with and without a current.
struct MeasuredStopping
{
    double voltage = 0; // V, the bracket's middle
    double low = 0;     // V, the highest reading with a current
    double high = 0;    // V, the lowest without
};
