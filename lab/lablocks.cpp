#include "lablocks.h"

#include "core/controls.h"

namespace lablocks {

MenuItem* energyDiagramItem(Controls& controls)
{
    return dynamic_cast<MenuItem*>(controls.find(QStringLiteral("EnergyDiagram1")));
}

std::vector<MenuItem*> lockedItems(Controls& controls, const Lab& lab)
{
    std::vector<MenuItem*> items;
    if (lab.hides(Lab::Frequency))
        items.push_back(&controls.ShowFrequency1);
    if (lab.hides(Lab::Energy))
        items.push_back(&controls.ShowEnergyev1);
    if (lab.hides(Lab::Photoelectrons))
        items.push_back(&controls.ShowPhoto);
    if (MenuItem* diagram = energyDiagramItem(controls); diagram && lab.hides(Lab::EnergyDiagram))
        items.push_back(diagram);
    return items;
}

void lock(Controls& controls, const Lab& lab)
{
    if (lab.hides(Lab::Frequency))
        controls.flb.hide();
    if (lab.hides(Lab::Energy))
        controls.elb.hide();
    for (MenuItem* item : lockedItems(controls, lab)) {
        // The diagram's own handler closes what it shows.
        if (item->isChecked() && item != &controls.ShowFrequency1 && item != &controls.ShowEnergyev1
            && item != &controls.ShowPhoto)
            item->invoke();
        item->setChecked(false);
        item->setEnabled(false);
    }
    if (lab.keepUnknownMetals)
        controls.unknownrb.setEnabled(false);
}

void release(Controls& controls)
{
    controls.unknownrb.setEnabled(true);
    for (MenuItem* item : {&controls.ShowWavelength1, &controls.ShowFrequency1, &controls.ShowEnergyev1,
                           &controls.ShowPhoto}) {
        item->setChecked(true);
        item->setEnabled(true);
    }
    controls.wlb.show();
    controls.flb.show();
    controls.elb.show();
    if (MenuItem* diagram = energyDiagramItem(controls))
        diagram->setEnabled(true);
}

} // namespace lablocks
