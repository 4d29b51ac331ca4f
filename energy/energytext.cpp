/*
 * Turns an EnergyDiagram, and optionally the student's measured stopping voltage, into the
 * diagram's labels and a sentence description, all translated under one context. Energies go
 * through a local helper that writes two decimals in the given locale, so a German locale gives
 * 1,50 where English gives 1.50. The verdict sentence is chosen by the diagram's outcome. The
 * description joins the summary, that verdict and the measured sentence with single spaces.
 */
#include "energytext.h"

#include <QCoreApplication>

namespace energytext {

namespace {

// All strings share the EnergyDiagram context, so renaming the context breaks every existing
// translation lookup at once.
QString tr(const char* text)
{
    return QCoreApplication::translate("EnergyDiagram", text);
}

QString energy(double value, const QLocale& locale)
{
    return locale.toString(value, 'f', 2);
}

} // namespace

QString windowTitle()
{
    return tr("Energy Diagram");
}

QString accessibleName()
{
    return tr("Energy diagram");
}

QString metal()
{
    return tr("metal");
}

QString boundLevel()
{
    return tr("most loosely bound electrons");
}

QString freeLevel()
{
    return tr("electron free");
}

QString workFunction(double work, const QLocale& locale)
{
    return tr("work function W = %1 eV").arg(energy(work, locale));
}

QString photon(double photon, const QLocale& locale)
{
    return tr("photon energy hf = %1 eV").arg(energy(photon, locale));
}

QString kinetic(double kinetic, const QLocale& locale)
{
    return tr("kinetic energy KE = hf − W = %1 eV").arg(energy(kinetic, locale));
}

QString noElectronLeaves()
{
    return tr("no electron leaves");
}

QString retarding(double retarding, const QLocale& locale)
{
    return tr("retarding energy eV = %1 eV").arg(energy(retarding, locale));
}

QString measured(const MeasuredStopping& measured, const QLocale& locale)
{
    // The same voltage appears twice: with three decimals as volts, then with two as
    // electron-volts, since an electron crossing V volts gains V eV. For example, 0.4 shows as
    // 0.400 V and 0.40 eV. The two-argument arg fills %1 and %2 in one pass, so text in the first
    // value is never taken for %2.
    return tr("your stopping voltage %1 V: eV = %2 eV")
        .arg(locale.toString(measured.voltage, 'f', 3), energy(measured.voltage, locale));
}

QString verdict(const EnergyDiagram& d, const QLocale& locale)
{
    const QString eV = energy(d.retarding, locale);
    switch (d.outcome) {
    case EnergyOutcome::NoElectron:
        return tr("The photon's energy does not exceed the work function: no electron leaves.");
    case EnergyOutcome::Reaches:
        return tr("The retarding energy %1 eV is less: they reach the collector.").arg(eV);
    case EnergyOutcome::TurnsBack:
        return tr("The retarding energy %1 eV is as large or larger: they turn back before the collector.").arg(eV);
    case EnergyOutcome::TurnsBackEarly:
        return tr("The retarding energy %1 eV is only a little less, yet this apparatus turns them back just short "
                  "of the collector: no current.")
            .arg(eV);
    case EnergyOutcome::TooSlow:
        return tr("The retarding energy %1 eV is less, but they leave too slowly ever to reach the collector: no "
                  "current.")
            .arg(eV);
    }
    // Reached only for a value outside the five outcomes, and then the verdict is empty.
    return {};
}

QString description(const EnergyDiagram& d, const std::optional<MeasuredStopping>& measured, const QLocale& locale)
{
    QString words;
    // When no electron leaves, the summary already says so, and neither the kinetic energy nor a
    // verdict is added. Otherwise the verdict sentence follows after one space.
    if (d.outcome == EnergyOutcome::NoElectron)
        words = tr("Photon energy %1 eV, work function %2 eV: no electron leaves.")
                    .arg(energy(d.photon, locale), energy(d.work, locale));
    else
        words = tr("Photon energy %1 eV, work function %2 eV: electrons leave with up to %3 eV.")
                    .arg(energy(d.photon, locale), energy(d.work, locale), energy(d.kinetic, locale))
            + u' ' + verdict(d, locale);
    if (measured)
        words += u' '
            + tr("Your stopping voltage %1 V: eV = %2 eV.")
                  .arg(locale.toString(measured->voltage, 'f', 3), energy(measured->voltage, locale));
    return words;
}

} // namespace energytext
