#pragma once

// Whether the student keeps the energy diagram open, kept in the user's
// settings beside Sound from one start to the next. Off until first opened.
bool energyDiagramRemembered();
void rememberEnergyDiagram(bool on);
