/*
 * Reads and stores, under one key of the user's settings, whether the energy diagram is kept open.
 */
#include "energysetting.h"

#include "platform/usersettings.h"

namespace {

const QString kKey = QStringLiteral("energyDiagram");

} // namespace

bool energyDiagramRemembered()
{
    return rememberedChoice(kKey);
}

void rememberEnergyDiagram(bool on)
{
    rememberChoice(kKey, on);
}
