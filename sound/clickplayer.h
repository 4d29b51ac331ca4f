#pragma once

#include "clicksound.h"

#include <memory>

// The clicks on the desktop's sound server through libpulse, which both
// PulseAudio and PipeWire's PulseAudio server serve. Nothing of it exists
// until the sound is first switched on, and all of it goes when the sound
// is switched off. The stream waits corked while no click is due, so that a
// quiet experiment wakes nothing, and the window's thread never waits on the
// server; with no server, or no device, it stays silent.
class ClickPlayer : public ClickSound
{
public:
    ClickPlayer();
    ~ClickPlayer() override;
    ClickPlayer(const ClickPlayer&) = delete;
    ClickPlayer& operator=(const ClickPlayer&) = delete;

    void setOn(bool on) override;
    void tick(int clicks) override;

private:
    struct Server;
    void close();

    std::unique_ptr<Server> server_;
};
