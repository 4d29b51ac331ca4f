/*
 * Reads and writes remembered on-off choices in the program's per-user settings, opening a fresh
 * QSettings for each call.
 */
#include "usersettings.h"

QSettings userSettings()
{
    return QSettings(QStringLiteral("lumetra"), QStringLiteral("lumetra"));
}

bool rememberedChoice(const QString& key)
{
    return userSettings().value(key, false).toBool();
}

void rememberChoice(const QString& key, bool on)
{
    QSettings stored = userSettings();
    // A missing key reads as off, so switching off a never-set choice writes nothing.
    if (stored.value(key, false).toBool() != on)
        stored.setValue(key, on);
}
