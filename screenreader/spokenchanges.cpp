/*
 * Decides when a change the window shows is spoken: the light and the view are announced at once,
 * while a change of the current only restarts a single-shot timer, and when it fires the state
 * last spoken is compared with the latest.
 */
#include "spokenchanges.h"

#include "screenreader/announcer.h"

namespace {

// Long enough for the reading that a key press speaks to be heard first.
constexpr int currentSettleMs = 600;

} // namespace

SpokenChanges::SpokenChanges(Announcer& announcer, QObject* parent)
    : QObject(parent)
    , announcer_(announcer)
{
    settle_.setSingleShot(true);
    settle_.setInterval(currentSettleMs);
    connect(&settle_, &QTimer::timeout, this, [this] { speakSettledCurrent(); });
}

void SpokenChanges::follow(const ShownExperiment& now)
{
    // The previous state seen, not the one last told, so the timer restarts only when the current
    // actually flips between two calls.
    const ShownExperiment before = latest_;
    latest_ = now;
    // The first state counts as already told, so nothing is spoken at start.
    if (!told_) {
        told_ = now;
        return;
    }
    if (now.lightOn != told_->lightOn || now.zoomed != told_->zoomed) {
        announcer_.announce(changeSpoken(*told_, now));
        told_ = now;
        // A pending current phrase is dropped because the light or view phrase covers it.
        settle_.stop();
        return;
    }
    if (now.currentShown != before.currentShown)
        settle_.start();
}

void SpokenChanges::speakSettledCurrent()
{
    // Comparing with what was told means a current that flips and returns before the timer fires
    // gives an empty phrase and silence.
    const QString phrase = changeSpoken(*told_, latest_);
    told_ = latest_;
    if (!phrase.isEmpty())
        announcer_.announce(phrase);
}
