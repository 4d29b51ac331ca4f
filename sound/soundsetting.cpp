/*
 * Reads and stores the sound choice under the settings key "sound".
 */
#include "soundsetting.h"

#include "platform/usersettings.h"

namespace {

const QString kKey = QStringLiteral("sound");

} // namespace

bool soundRemembered()
{
    return rememberedChoice(kKey);
}

void rememberSound(bool on)
{
    rememberChoice(kKey, on);
}
