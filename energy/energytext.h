#pragma once

#include "energydiagram.h"

#include <QLocale>
#include <QString>
#include <optional>

// The energy diagram's words, numbers in the user's locale: energies with
// 2 decimals and voltages with 3, as the main window writes them.
namespace energytext {

QString windowTitle();
QString accessibleName();
QString metal();
QString boundLevel();
QString freeLevel();
QString workFunction(double work, const QLocale& locale);
QString photon(double photon, const QLocale& locale);
QString kinetic(double kinetic, const QLocale& locale);
QString noElectronLeaves();
QString retarding(double retarding, const QLocale& locale);
QString measured(const MeasuredStopping& measured, const QLocale& locale);

// The one sentence that says whether the electrons clear the hill; it
// agrees with the meter.
QString verdict(const EnergyDiagram& diagram, const QLocale& locale);

// The whole diagram in words, for a screen reader.
QString description(const EnergyDiagram& diagram, const std::optional<MeasuredStopping>& measured,
                    const QLocale& locale);

} // namespace energytext
