/*
 * Finds the student's bracketed stopping voltage for the current colour and known metal. In
 * unknown-metals mode, or with no rows, there is none. Otherwise every row is analysed, and the
 * first colour of the current metal whose stopping voltage was found and whose colour matches is
 * returned.
 */
#include "measuredstopping.h"

#include "core/controls.h"
#include "notebook/results.h"

std::optional<MeasuredStopping> measuredStopping(const std::vector<Measurement>& rows, const Controls& controls,
                                                 const Experiment& state)
{
    if (controls.unknownrb.isChecked() || rows.empty())
        return std::nullopt;
    const Measurement now = readMeasurement(controls, state);
    const std::vector<MetalResults> results = analyse(rows);
    const MetalResults* metal = knownMetal(results, now.metal);
    if (!metal)
        return std::nullopt;
    for (const ColourResult& colour : metal->colours) {
        if (colour.stopping != ColourResult::Stopping::Found)
            continue;
        // With a current frequency, only the frequencies are compared; without one, a colour
        // matches only if it also has no frequency and its wavelength is the same.
        const bool same = now.frequency ? colour.frequency == now.frequency
                                        : !colour.frequency && colour.wavelength == now.wavelength;
        if (same)
            return MeasuredStopping{colour.stoppingVoltage, *colour.highestWithCurrent, *colour.lowestWithout};
    }
    return std::nullopt;
}
