#pragma once

#include <QSettings>

// The choices a student makes once and finds again at the next start, in
// $XDG_CONFIG_HOME/lumetra/lumetra.conf: under the program's short name,
// whatever the language of its title.
QSettings userSettings();

// A remembered on or off, off until it is first switched on; written only
// when it changes.
bool rememberedChoice(const QString& key);
void rememberChoice(const QString& key, bool on);
