#pragma once

#include "energy/energydiagram.h"

#include <QImage>
#include <QLocale>
#include <QRect>
#include <optional>

class QPainter;

// What the diagram shows: the settings' energies and the student's own
// stopping voltage, where the notebook has found one.
struct EnergyPicture
{
    EnergyDiagram diagram;
    std::optional<MeasuredStopping> measured;

    bool operator==(const EnergyPicture& other) const;
};

// The diagram drawn into `area`, on one fixed scale of energies for every
// colour, metal and voltage, so that lengths can be compared.
void paintEnergyDiagram(QPainter& painter, const QRect& area, const EnergyPicture& picture, const QLocale& locale);

// The diagram as a picture of its own, as copied and printed.
QImage energyDiagramImage(const QSize& size, const QFont& font, const EnergyPicture& picture, const QLocale& locale);
