#include "workbench.h"

#include "core/viewmode.h"
#include "lab/lablocks.h"
#include "lab/workfunctions.h"

namespace {

// Runs `handler`, then `after` however the handler ends: an error still
// reaches whoever made the change, once `after` has run.
template <typename Handler, typename After>
void followedBy(Handler handler, After after)
{
    struct Finally
    {
        After& after;
        ~Finally() { after(); }
    };
    const Finally finally{after};
    handler();
}

// Only the light switch, the zoom button and unknown-metals mode change
// whether the light is on in the full view, where the meter is in the
// picture and a row can be recorded.
void followRecordable(Controls& controls)
{
    controls.Record1.setEnabled(isLightOn(controls) && !isZoomed(controls));
}

// The energy diagram would give the hidden work functions away: unknown-metals
// mode takes it out of use, unchecked, and gives it back unchecked.
void followEnergyDiagram(Controls& controls)
{
    const bool unknown = controls.unknownrb.isChecked();
    if (unknown)
        controls.EnergyDiagram1.setChecked(false);
    controls.EnergyDiagram1.setEnabled(!unknown);
}

} // namespace

Workbench::Workbench(QChar decimalSeparator, PrinterPort& printer, CopyAndPrint::Clipboard clipboard)
    : pictures(controls)
    , unknown_(controls, state, decimalSeparator)
    , output_(controls, pictures, printer, std::move(clipboard))
{
    bindHandlers();
}

// The one place where the controls' events are bound to their handlers.
// Programmatic changes and invocations run them directly, so an error
// unwinds only through the program's own frames to whoever made the change.
void Workbench::bindHandlers()
{
    Controls& c = controls;
    c.BitBtn1.onClick = [this] { BitBtn1Click(); };
    c.colourbt.onClick = [this] { colourbtClick(); };
    c.tubebt.onClick = [this] { tubebtClick(); };
    c.zoomtubebt.onClick = [this] { zoomtubebtClick(); };
    c.photonbt.onClick = [this] { followedBy([this] { photonbtClick(); }, [this] { followRecordable(controls); }); };
    c.Zoombt.onClick = [this] { followedBy([this] { ZoombtClick(); }, [this] { followRecordable(controls); }); };
    // Either way the mode goes, even where the metal-4 number is refused, an
    // open lab's metals and locks come back.
    c.unknownrb.onClick = [this] {
        followedBy([this] { unknownrbClick(); },
                   [this] {
                       followEnergyDiagram(controls);
                       followRecordable(controls);
                       lockLab();
                   });
    };
    c.retardsb.onChange = [this] { retardsbChange(); };
    c.intensitysb.onChange = [this] { intensitysbChange(); };
    c.coloursb.onChange = [this] { coloursbChange(); };
    c.wfeb.onChange = [this] { wfebChange(); };
    c.wfeb.onEnter = [this] { wfebEnter(); };
    c.Copy1.onClick = [this] { Copy1Click(); };
    c.copy2.onClick = [this] { Copy1Click(); };
    c.Print1.onClick = [this] { Print1Click(); };
    c.Print2.onClick = [this] { Print1Click(); };
    c.NewLab1.onClick = [this] { NewLab1Click(); };
    c.OpenLab1.onClick = [this] { OpenLab1Click(); };
    c.CloseLab1.onClick = [this] { CloseLab1Click(); };
    c.LabInstructions1.onClick = [this] { LabInstructions1Click(); };
    c.Exit1.onClick = [this] { Exit1Click(); };
    c.About1.onClick = [this] { About1Click(); };
    c.ShowNotebook1.onClick = [this] { ShowNotebook1Click(); };
    c.Record1.onClick = [this] { Record1Click(); };
    c.ShowWavelength1.onClick = [this] { ShowWavelength1Click(); };
    c.ShowFrequency1.onClick = [this] { ShowFrequency1Click(); };
    c.ShowEnergyev1.onClick = [this] { ShowEnergyev1Click(); };
    c.ShowPhoto.onClick = [this] { ShowPhotoClick(); };
    c.Sound1.onClick = [this] { Sound1Click(); };
    c.EnergyDiagram1.onClick = [this] { EnergyDiagram1Click(); };
    c.photons.onTimer = [this] {
        photonsTimer();
        if (controls.Sound1.isChecked())
            heardTick(apparatus_.arrivals());
        followRecordAsIGo();
    };
    c.zoomtimer.onTimer = [this] { zoomtimerTimer(); };
}

void Workbench::Record1Click()
{
    notebook.record(readMeasurement(controls, state));
}

Workbench::Settings Workbench::settings() const
{
    return {controls.retardsb.value(),      controls.intensitysb.value(),   controls.coloursb.value(),
            controls.metalused.itemIndex(), controls.unknownrb.isChecked(), controls.wfeb.text()};
}

void Workbench::setRecordAsIGo(bool on)
{
    recordAsIGo_ = on;
    lastSettings_ = settings();
    ticksToRecord_ = 0;
}

// A change shows on the meter at the second tick after it: the first
// computes the new current, the second's redraw shows it.
void Workbench::followRecordAsIGo()
{
    if (!recordAsIGo_)
        return;
    if (const Settings now = settings(); !(now == lastSettings_)) {
        lastSettings_ = now;
        ticksToRecord_ = 2;
    }
    if (ticksToRecord_ > 0 && --ticksToRecord_ == 0 && controls.Record1.isEnabled())
        controls.Record1.invoke();
}

void Workbench::openLab(const Lab& lab, const QString& student)
{
    if (lab_)
        closeLab();
    lab_ = OpenLab{lab, student, labanswers::workFunctions(lab, student)};
    controls.CloseLab1.setEnabled(true);
    controls.LabInstructions1.show();
    resetControls(controls);
    try {
        keepLab();
    } catch (...) {
        labChanged();
        throw;
    }
    labChanged();
}

void Workbench::closeLab()
{
    if (!lab_)
        return;
    lab_.reset();
    controls.unknownrb.setEnabled(true);
    controls.unknownrb.setChecked(false);
    lablocks::release(controls);
    resetControls(controls);
    controls.metalused.setItemIndex(0);
    controls.CloseLab1.setEnabled(false);
    controls.LabInstructions1.hide();
    labChanged();
}

void Workbench::keepLab()
{
    if (!lab_)
        return;
    if (lab_->lab.keepUnknownMetals && !controls.unknownrb.isChecked())
        controls.unknownrb.setChecked(true); // its handler locks the lab again
    else
        lockLab();
}

void Workbench::lockLab()
{
    if (!lab_)
        return;
    if (controls.unknownrb.isChecked())
        for (std::size_t metal = 0; metal < lab_->workFunctions.size(); ++metal)
            state.workfunctions[metal] = lab_->workFunctions[metal];
    lablocks::lock(controls, lab_->lab);
}
