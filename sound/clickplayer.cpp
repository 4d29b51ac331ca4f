#include "clickplayer.h"

#include "pulselibrary.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace {

constexpr int kSampleRate = 48000;
constexpr double kClickSeconds = 0.004;
constexpr double kDecaySeconds = 0.0007;
constexpr double kPeak = 0.35; // of full scale: soft beside the desktop's own sounds
// Twenty ticks without a click cork the stream: at the slowest (intensity
// 1, a click every 11 ticks) it plays on, and a quiet one wakes nobody.
constexpr pa_usec_t kQuietUsec = 1000 * PA_USEC_PER_MSEC;
// Each click comes with silence past the time it is corked, so that the
// stream never runs dry while it plays: a stream that runs dry and starts
// again has its sound put in where the sink has mixed already, which a sink
// that cannot take back what it has mixed (a null sink's monitor) loses.
constexpr std::uint32_t kClickFrames = kSampleRate * 6 / 5;
// PipeWire plays nothing while less than a quantum (1024 frames at 48 kHz)
// is buffered; the stream starts at one.
constexpr std::uint32_t kQuantumFrames = 1024;

// A counter's click: a few milliseconds of noise that dies away at once, so
// that nothing rings and no pitch is heard however fast the clicks come.
std::vector<std::int16_t> clickWave()
{
    std::vector<std::int16_t> wave(kClickFrames, 0);
    const int clickFrames = static_cast<int>(kClickSeconds * kSampleRate);
    std::uint32_t seed = 12345;
    for (int i = 0; i < clickFrames; ++i) {
        seed = seed * 1664525u + 1013904223u;
        const double noise = static_cast<double>(seed >> 8) / double(1u << 23) - 1.0;
        const double envelope = std::exp(-i / (kDecaySeconds * kSampleRate));
        wave[static_cast<size_t>(i)] = static_cast<std::int16_t>(std::lround(kPeak * envelope * noise * 32767));
    }
    return wave;
}

} // namespace

// libpulse's side: its thread, and what it holds. Everything here runs
// either in that thread or under its lock; nothing waits on the server.
struct ClickPlayer::Server
{
    const PulseLibrary& pa;
    pa_threaded_mainloop* loop = nullptr;
    pa_context* context = nullptr;
    pa_stream* stream = nullptr;
    pa_time_event* quiet = nullptr;
    bool corked = true;
    pa_usec_t lastClick = 0;
    const std::vector<std::int16_t> click = clickWave();

    // In libpulse's thread: the connection is made there, so that neither
    // the client's configuration nor the socket holds up the window.
    static void connect(pa_mainloop_api* api, void* self)
    {
        auto* server = static_cast<Server*>(self);
        server->context = server->pa.context_new(api, "Lumetra");
        if (!server->context)
            return;
        server->pa.context_set_state_callback(server->context, contextChanged, server);
        server->pa.context_connect(server->context, nullptr, PA_CONTEXT_NOFLAGS, nullptr);
    }

    static void contextChanged(pa_context* context, void* self)
    {
        auto* server = static_cast<Server*>(self);
        if (server->pa.context_get_state(context) == PA_CONTEXT_READY)
            server->openStream();
    }

    void openStream()
    {
        const pa_sample_spec format{PA_SAMPLE_S16LE, kSampleRate, 1};
        stream = pa.stream_new(context, "Clicks", &format, nullptr);
        if (!stream)
            return;
        // The server asks for more each time a minreq has been played, even
        // of a queue far longer than its target: half a second keeps those
        // requests rare. The sink's latency is half of what the target holds
        // beyond two minreqs, here one quantum. A prebuf above 0 stops a
        // stream that ran dry, and its requests with it.
        constexpr std::uint32_t frameBytes = sizeof(std::int16_t);
        pa_buffer_attr buffer{};
        buffer.maxlength = static_cast<std::uint32_t>(-1);
        buffer.minreq = kSampleRate / 2 * frameBytes;
        buffer.tlength = 2 * buffer.minreq + 2 * kQuantumFrames * frameBytes;
        buffer.prebuf = kQuantumFrames * frameBytes;
        buffer.fragsize = static_cast<std::uint32_t>(-1);
        pa.stream_connect_playback(stream, nullptr, &buffer,
                                   static_cast<pa_stream_flags_t>(PA_STREAM_START_CORKED | PA_STREAM_ADJUST_LATENCY),
                                   nullptr, nullptr);
        quiet = pa.context_rttime_new(context, PA_USEC_INVALID, quietCheck, this);
    }

    // Under the lock, from the tick: the click is handed over at once, in
    // place of the last one's silence from where the server reads now, and
    // the stream uncorked if it was.
    void play()
    {
        if (!stream || pa.stream_get_state(stream) != PA_STREAM_READY)
            return;
        // An uncorked stream is mixed in at once over what the sink has mixed
        // already, which a null sink's monitor has sent on without it: the
        // click waits a quantum, the most that a sink mixes ahead here.
        const std::int64_t offset = corked ? std::int64_t{kQuantumFrames * sizeof(std::int16_t)} : 0;
        if (pa.stream_write(stream, click.data(), click.size() * sizeof(std::int16_t), nullptr, offset,
                            PA_SEEK_RELATIVE_ON_READ) < 0)
            return;
        lastClick = pa.rtclock_now();
        if (corked)
            cork(false);
    }

    void cork(bool on)
    {
        if (pa_operation* operation = pa.stream_cork(stream, on ? 1 : 0, nullptr, nullptr))
            pa.operation_unref(operation);
        corked = on;
        if (!on && quiet)
            pa.context_rttime_restart(context, quiet, lastClick + kQuietUsec);
    }

    // In libpulse's thread, once a quiet time after the first click that
    // uncorked the stream, and again until a whole quiet time has passed.
    static void quietCheck(pa_mainloop_api*, pa_time_event*, const timeval*, void* self)
    {
        auto* server = static_cast<Server*>(self);
        if (server->corked || !server->stream || server->pa.stream_get_state(server->stream) != PA_STREAM_READY)
            return;
        const pa_usec_t due = server->lastClick + kQuietUsec;
        if (server->pa.rtclock_now() < due)
            server->pa.context_rttime_restart(server->context, server->quiet, due);
        else
            server->cork(true);
    }
};

ClickPlayer::ClickPlayer() = default;

ClickPlayer::~ClickPlayer()
{
    close();
}

void ClickPlayer::setOn(bool on)
{
    if (!on) {
        close();
        return;
    }
    if (server_)
        return;
    const PulseLibrary* pa = PulseLibrary::open();
    if (!pa)
        return;
    auto server = std::make_unique<Server>(*pa);
    server->loop = pa->threaded_mainloop_new();
    if (!server->loop)
        return;
    if (pa->threaded_mainloop_start(server->loop) < 0) {
        pa->threaded_mainloop_free(server->loop);
        return;
    }
    pa->threaded_mainloop_lock(server->loop);
    pa->mainloop_api_once(pa->threaded_mainloop_get_api(server->loop), Server::connect, server.get());
    pa->threaded_mainloop_unlock(server->loop);
    server_ = std::move(server);
}

void ClickPlayer::tick(int clicks)
{
    if (!server_ || clicks <= 0)
        return;
    server_->pa.threaded_mainloop_lock(server_->loop);
    server_->play();
    server_->pa.threaded_mainloop_unlock(server_->loop);
}

// The thread is stopped first: then nothing runs beside the teardown, and
// closing the socket tells the server that the stream is gone.
void ClickPlayer::close()
{
    if (!server_)
        return;
    Server& server = *server_;
    const PulseLibrary& pa = server.pa;
    pa.threaded_mainloop_stop(server.loop);
    if (server.quiet)
        pa.threaded_mainloop_get_api(server.loop)->time_free(server.quiet);
    if (server.stream) {
        pa.stream_disconnect(server.stream);
        pa.stream_unref(server.stream);
    }
    if (server.context) {
        pa.context_disconnect(server.context);
        pa.context_unref(server.context);
    }
    pa.threaded_mainloop_free(server.loop);
    server_.reset();
}
