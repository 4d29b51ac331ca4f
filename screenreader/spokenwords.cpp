/*
 * Turns the controls and the experiment's state into what a screen reader speaks: three facts a
 * sighted user sees change, the phrase for a change between two sets of them, and the bars'
 * readings formatted as the window shows them.
 */
#include "spokenwords.h"

#include "core/controls.h"
#include "core/experiment.h"
#include "core/viewmode.h"
#include "light/spectrum.h"

#include <QCoreApplication>
#include <cmath>

namespace {

QString tr(const char* text)
{
    // Phrases are looked up under the "Speech" translation context.
    return QCoreApplication::translate("Speech", text);
}

} // namespace

ShownExperiment shownExperiment(const Controls& controls, const Experiment& state)
{
    ShownExperiment shown;
    shown.lightOn = isLightOn(controls);
    shown.zoomed = isZoomed(controls);
    // The needle counts as deflected only with the light on, the view not zoomed and a nonzero
    // meter reading.
    shown.currentShown = shown.lightOn && !shown.zoomed && state.meterreading != 0;
    return shown;
}

QString changeSpoken(const ShownExperiment& before, const ShownExperiment& after)
{
    // The order sets priority: light off while current drops speaks only "Light off".
    if (before.lightOn != after.lightOn)
        return after.lightOn ? tr("Light on") : tr("Light off");
    if (before.zoomed != after.zoomed)
        return after.zoomed ? tr("Zoomed in") : tr("Zoomed out");
    if (before.currentShown != after.currentShown)
        return after.currentShown ? tr("Current flowing") : tr("No current");
    return {};
}

QString spokenVoltage(int position, const QLocale& locale)
{
    return tr("%1 V").arg(locale.toString(retardingVoltage(position), 'f', 3));
}

QString spokenColour(const Controls& controls, const Experiment& state, const QLocale& locale)
{
    const double wavelength = wavelengthOf(controls.coloursb.value());
    // The first visible label wins; at 500 nm it gives "500 nm", or with only the frequency label,
    // 3000 / 500 = "6.00 × 10¹⁴ Hz".
    if (!controls.wlb.isHidden())
        return tr("%1 nm").arg(static_cast<long long>(std::trunc(wavelength)));
    if (!controls.flb.isHidden())
        return tr("%1 × 10¹⁴ Hz").arg(locale.toString(3000 / wavelength, 'f', 2));
    if (!controls.elb.isHidden())
        return tr("%1 eV").arg(locale.toString(state.photonenergy, 'f', 2));
    return colourName(wavelength);
}

QString colourName(double wavelength)
{
    // Each bound is exclusive above, so 450 is blue and 620 is red.
    if (wavelength < 450)
        return tr("violet");
    if (wavelength < 495)
        return tr("blue");
    if (wavelength < 570)
        return tr("green");
    if (wavelength < 590)
        return tr("yellow");
    if (wavelength < 620)
        return tr("orange");
    return tr("red");
}
