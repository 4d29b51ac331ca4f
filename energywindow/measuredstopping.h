#pragma once

#include "energy/energydiagram.h"
#include "notebook/measurement.h"

#include <optional>
#include <vector>

class Controls;
struct Experiment;

// The stopping voltage that the notebook's rows bracket for the colour and
// the known metal in use now, the colour known as the notebook knows it: by
// its frequency as shown, or by its wavelength where the frequency is hidden.
// None in unknown-metals mode, and none that the notebook has not found.
std::optional<MeasuredStopping> measuredStopping(const std::vector<Measurement>& rows, const Controls& controls,
                                                 const Experiment& state);
