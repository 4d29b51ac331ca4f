#include "energysetting.h"

#include <QSettings>

namespace {

const QString kKey = QStringLiteral("energyDiagram");

// The file that Sound is kept in, under the program's short name.
QSettings settings()
{
    return QSettings(QStringLiteral("lumetra"), QStringLiteral("lumetra"));
}

} // namespace

bool energyDiagramRemembered()
{
    return settings().value(kKey, false).toBool();
}

void rememberEnergyDiagram(bool on)
{
    QSettings stored = settings();
    if (stored.value(kKey, false).toBool() != on)
        stored.setValue(kKey, on);
}
