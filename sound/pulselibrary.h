#pragma once

#include <pulse/pulseaudio.h>

// The libpulse functions the click player calls, from the library opened
// when the sound is first switched on: a session that never clicks never
// loads it, nor pays for its symbols at start.
#define LUMETRA_PULSE_FUNCTIONS(F)                                                                                     \
    F(context_connect)                                                                                                 \
    F(context_disconnect)                                                                                              \
    F(context_get_state)                                                                                               \
    F(context_new)                                                                                                     \
    F(context_rttime_new)                                                                                              \
    F(context_rttime_restart)                                                                                          \
    F(context_set_state_callback)                                                                                      \
    F(context_unref)                                                                                                   \
    F(mainloop_api_once)                                                                                               \
    F(operation_unref)                                                                                                 \
    F(rtclock_now)                                                                                                     \
    F(stream_connect_playback)                                                                                         \
    F(stream_cork)                                                                                                     \
    F(stream_disconnect)                                                                                               \
    F(stream_get_state)                                                                                                \
    F(stream_new)                                                                                                      \
    F(stream_unref)                                                                                                    \
    F(stream_write)                                                                                                    \
    F(threaded_mainloop_free)                                                                                          \
    F(threaded_mainloop_get_api)                                                                                       \
    F(threaded_mainloop_lock)                                                                                          \
    F(threaded_mainloop_new)                                                                                           \
    F(threaded_mainloop_start)                                                                                         \
    F(threaded_mainloop_stop)                                                                                          \
    F(threaded_mainloop_unlock)

struct PulseLibrary
{
#define LUMETRA_PULSE_MEMBER(name) decltype(&::pa_##name) name = nullptr;
    LUMETRA_PULSE_FUNCTIONS(LUMETRA_PULSE_MEMBER)
#undef LUMETRA_PULSE_MEMBER

    // The library's functions, opened at the first call and kept for the
    // program's life; null if the library or any of them is missing, as on
    // a system without libpulse, where the sound then stays silent.
    static const PulseLibrary* open();
};
