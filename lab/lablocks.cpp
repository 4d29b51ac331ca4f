#include "lablocks.h"

#include "core/controls.h"

#include <utility>

namespace lablocks {

namespace {

// Each menu item a lab can keep out of use, with what the lab hides by it.
std::vector<std::pair<Lab::Hidden, MenuItem*>> lockable(Controls& controls)
{
    return {{Lab::Frequency, &controls.ShowFrequency1},
            {Lab::Energy, &controls.ShowEnergyev1},
            {Lab::Photoelectrons, &controls.ShowPhoto},
            {Lab::EnergyDiagram, &controls.EnergyDiagram1}};
}

} // namespace

std::vector<MenuItem*> lockableItems(Controls& controls)
{
    std::vector<MenuItem*> items;
    for (const auto& [what, item] : lockable(controls))
        items.push_back(item);
    return items;
}

std::vector<MenuItem*> lockedItems(Controls& controls, const Lab& lab)
{
    std::vector<MenuItem*> items;
    for (const auto& [what, item] : lockable(controls))
        if (lab.hides(what))
            items.push_back(item);
    return items;
}

void lock(Controls& controls, const Lab& lab)
{
    if (lab.hides(Lab::Frequency))
        controls.flb.hide();
    if (lab.hides(Lab::Energy))
        controls.elb.hide();
    // The energy diagram's window follows its check mark; the student's
    // remembered choice is left as it was.
    for (MenuItem* item : lockedItems(controls, lab)) {
        item->setChecked(false);
        item->setEnabled(false);
    }
    if (lab.keepUnknownMetals)
        controls.unknownrb.setEnabled(false);
}

void release(Controls& controls)
{
    controls.unknownrb.setEnabled(true);
    for (MenuItem* item :
         {&controls.ShowWavelength1, &controls.ShowFrequency1, &controls.ShowEnergyev1, &controls.ShowPhoto}) {
        item->setChecked(true);
        item->setEnabled(true);
    }
    controls.wlb.show();
    controls.flb.show();
    controls.elb.show();
    controls.EnergyDiagram1.setEnabled(true);
}

} // namespace lablocks
