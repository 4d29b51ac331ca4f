// The zoomed view of the emitting plate and its animation.

#include "zoomview.h"

#include "core/controls.h"
#include "core/experiment.h"
#include "core/texts.h"
#include "core/viewmode.h"
#include "render/pictures.h"
#include "zoom.h"

#include <algorithm>
#include <array>
#include <cmath>

// The two animations take turns: going into the close-up stops the photons timer and starts
// zoomtimer, and coming back restarts photons and stops zoomtimer. Going in also sets the tag to
// 1, the zoom-out caption and hides the intensity controls.
void ZoomedView::ZoombtClick()
{
    Controls& controls = controls_;
    if (!isZoomed(controls)) {
        controls.Zoombt.setCaption(texts::zoomOut());
        controls.intlb.hide();
        controls.intensitysb.hide();
        controls.Zoombt.setTag(1);
        controls.photons.setEnabled(false);
        controls.slowrb.setEnabled(true);
        controls.zoomtimer.setEnabled(true);
    } else {
        leaveZoomedView(controls);
        controls.photons.setEnabled(true);
        controls.zoomtimer.setEnabled(false);
    }
}

// Repaints the close-up from nothing: a white background, then colourbt run with colourindex and
// colourcanvas set just before it, a white-edged beam from the top-right corner to the plate's
// face, and the plate as a 4-pixel black line at emitterx.
void ZoomedView::zoomtubebtClick()
{
    Controls& controls = controls_;
    Canvas& canvas = pictures_.tube;
    const int width = controls.tube.width();
    const int height = controls.tube.height();
    canvas.Pen.Width = 1;
    canvas.Pen.Color = colours::white;
    state_.colourindex = colourIndexAt(controls.coloursb.value());
    state_.colourcanvas = &canvas;
    canvas.Brush.Color = colours::white;
    canvas.Rectangle(0, 0, width, height);
    state_.meterreading = 0; // the close-up has no meter
    controls.colourbt.invoke();
    const std::array<QPoint, 3> beam = {QPoint(width, 0), QPoint(state_.emitterx + 1, 0),
                                        QPoint(state_.emitterx + 1, height)};
    canvas.Polygon(beam);
    canvas.Pen.Color = colours::black;
    canvas.Pen.Width = 4;
    canvas.MoveTo(state_.emitterx, 0);
    canvas.LineTo(state_.emitterx, height);
}

void ZoomedView::zoomtimerTimer()
{
    Controls& controls = controls_;
    const Experiment& state = state_;
    // Stretches the lanes, which span the plate, over the whole picture.
    const double stretch = controls.tube.height() / (state.plateheight * state.scale);
    zoomtubebtClick();
    state_.currentflowing = 0;
    Canvas& canvas = pictures_.tube;
    canvas.Pen.Color = colours::black;
    canvas.Pen.Width = 1;
    // The photons tag counts close-up ticks. While the kinetic energy is negative it goes back to
    // 0, so emission starts again from tick 1 once the energy turns positive. At exactly zero the
    // count goes on, but nothing is drawn.
    controls.photons.setTag(controls.photons.tag() + 1);
    const int tick = controls.photons.tag();
    const double kineticEnergy = ::kineticEnergy(state, controls.metalused.itemIndex());
    if (kineticEnergy < 0)
        controls.photons.setTag(0);

    const int retarding = controls.retardsb.value();
    const bool slower = controls.slowrb.isChecked();
    const bool drawElectrons = showsPhotoelectrons(controls);
    const int size = static_cast<int>(std::trunc(3 * state.scale));
    if (kineticEnergy <= 0)
        return;
    const int farthest = 3 * state.collectorx;
    const ZoomedFlight flight(kineticEnergy, retarding, state.scale, state.emitterx, farthest);
    // This comes to tube height / plateheight, so scale cancels: a 200-pixel tube with plateheight
    // 100 moves lane 10 down 20 pixels.
    const double laneStretch = stretch * state.scale;
    // Slower electrons are hollow, but for one direction in six.
    const auto brushOf = [slower](int emitted) { return emitted % 6 != 3 && slower ? colours::white : colours::black; };
    // Visits at most the 1000 newest emission ticks and never tick 0: at tick 1500 they are 501 to
    // 1500, at tick 10 they are 1 to 10.
    const int oldest = std::max(1, tick - 999);
    for (int emitted = tick; emitted >= oldest && drawElectrons; --emitted) {
        if (flight.goneForGood(emitted, tick - emitted))
            continue;
        const ZoomedElectron electron = flight.electron(emitted, tick - emitted);
        // goneForGood only rules out electrons that stay out of sight; one briefly outside the
        // plate-to-farthest span is dropped here.
        if (electron.x < state.emitterx || electron.x > farthest)
            continue;
        // When emitted % 6 is 3, emitted % 3 is 0, so the direction is (3 − 3)·π/8 + 0 = 0,
        // straight across; those electrons stay black in slow mode too.
        canvas.Brush.Color = brushOf(emitted);
        // Lanes repeat every 97 ticks and directions every 6; since the two share no factor, each
        // pair recurs only every 582 ticks.
        const int lane = state.electronoffsets[emitted % 97];
        // Each conversion truncates toward zero.
        canvas.Ellipse(electron.x, electron.dy + static_cast<int>(laneStretch * lane), electron.x + size,
                       electron.dy + static_cast<int>(size + laneStretch * lane));
    }
    // The brush is left as the oldest electron visited sets it, drawn or not.
    if (tick >= oldest)
        canvas.Brush.Color = brushOf(oldest);
}
