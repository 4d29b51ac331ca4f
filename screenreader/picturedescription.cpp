/*
 * Builds the spoken summary of the apparatus picture in two steps. pictureFacts reads the controls
 * and the experiment state into a PictureFacts. pictureDescription turns those facts into
 * translated sentences, in the order light, zoom, metal, voltage, electrons and current, joined by
 * single spaces.
 */
#include "picturedescription.h"

#include "core/controls.h"
#include "core/experiment.h"
#include "core/formatting.h"
#include "core/viewmode.h"
#include "light/spectrum.h"

#include <QCoreApplication>
#include <QStringList>
#include <cmath>

QString pictureDescription(const PictureFacts& facts)
{
    QStringList sentences;
    // A lit lamp names its wavelength only when one was recorded; otherwise it just reports the
    // light as on.
    if (!facts.lightOn)
        sentences << QCoreApplication::translate("Apparatus", "The light is off.");
    else if (facts.wavelength)
        sentences
            << QCoreApplication::translate("Apparatus", "The light is on, wavelength %1 nm.").arg(*facts.wavelength);
    else
        sentences << QCoreApplication::translate("Apparatus", "The light is on.");
    if (facts.zoomed)
        sentences << QCoreApplication::translate("Apparatus", "Zoomed in on the emitting plate.");
    sentences << QCoreApplication::translate("Apparatus", "Metal %1.").arg(facts.metal);
    sentences << QCoreApplication::translate("Apparatus", "Retarding voltage %1 V.").arg(facts.retardingVoltage);
    // The electron sentences need the light on and electrons shown. The hollow-marking note also
    // needs the zoom, electrons leaving and slower ones marked.
    if (facts.lightOn && facts.electronsShown) {
        sentences << (facts.electronsLeave
                          ? QCoreApplication::translate("Apparatus", "Photoelectrons leave the emitting plate.")
                          : QCoreApplication::translate("Apparatus", "No photoelectrons leave the emitting plate."));
        if (facts.zoomed && facts.electronsLeave && facts.slowerMarked)
            sentences << QCoreApplication::translate("Apparatus", "Slower photoelectrons are drawn hollow.");
    }
    // The current is reported only when the light is on and the view is not zoomed.
    if (facts.lightOn && !facts.zoomed)
        sentences << (facts.currentFlowing ? QCoreApplication::translate("Apparatus", "A photocurrent flows.")
                                           : QCoreApplication::translate("Apparatus", "No photocurrent flows."));
    return sentences.join(u' ');
}

PictureFacts pictureFacts(const Controls& controls, const Experiment& state)
{
    PictureFacts facts;
    facts.lightOn = isLightOn(controls);
    // The wavelength is recorded only while its label is visible, and it is truncated toward zero,
    // so 532.9 nm reads as 532.
    if (!controls.wlb.isHidden())
        facts.wavelength = static_cast<int>(std::trunc(wavelengthOf(controls.coloursb.value())));
    facts.zoomed = isZoomed(controls);
    const int metal = controls.metalused.itemIndex();
    // A negative index means no metal is selected, which leaves the name empty. Otherwise mnemonic
    // ampersands and surrounding spaces are dropped.
    facts.metal = metal < 0 ? QString() : QString(controls.metalused.items().at(metal)).remove(u'&').trimmed();
    facts.retardingVoltage = formatFixed(retardingVoltage(controls.retardsb.value()), 0, 3);
    facts.electronsShown = showsPhotoelectrons(controls);
    // With no metal selected, no electrons count as leaving; otherwise they leave only when the
    // kinetic energy is positive.
    facts.electronsLeave = metal >= 0 && kineticEnergy(state, metal) > 0;
    facts.slowerMarked = controls.slowrb.isChecked();
    facts.currentFlowing = state.currentflowing != 0;
    return facts;
}
