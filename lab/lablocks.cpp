#include "lablocks.h"

#include "core/controls.h"

namespace lablocks {

std::vector<MenuItem*> lockedItems(Controls& controls, const Lab& lab)
{
    std::vector<MenuItem*> items;
    if (lab.hides(Lab::Frequency))
        items.push_back(&controls.ShowFrequency1);
    if (lab.hides(Lab::Energy))
        items.push_back(&controls.ShowEnergyev1);
    if (lab.hides(Lab::Photoelectrons))
        items.push_back(&controls.ShowPhoto);
    if (lab.hides(Lab::EnergyDiagram))
        items.push_back(&controls.EnergyDiagram1);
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
