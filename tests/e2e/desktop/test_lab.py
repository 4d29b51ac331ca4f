"""A student's teacher's lab under openbox, as a screen reader reads it:
opened from the command line, the name asked once, the student's own
unknown metals, the locked menu items out of use with the reason told,
still so after the About box's reset, and the student's own notebook
untouched by the lab's measurements."""

import os
import tempfile

from desktop import (NOTEBOOK_HEADER, UNKNOWN_METALS, Program, check, checked, enabled, keys, main, name, run,
                     wait_until)

LAB = """{
  "lumetraLab": 1,
  "title": "Unknown metals, class 11B",
  "instructions": "Find the work function of each unknown metal to within 0.05 eV.",
  "seed": "kestrel-7391",
  "unknownMetals": [[1.2, 2.4], [2.0, 2.0], [1.5, 2.5]],
  "keepUnknownMetals": true,
  "hide": ["frequency", "energy", "fit"]
}
"""
REASON = "The lab \u201cUnknown metals, class 11B\u201d keeps this hidden."


def locks_hold(program, when):
    box = program.get("Unknown Metals", "check box")
    check(checked(box) and not enabled(box), "%s: unknown metals are not kept on" % when)
    check(program.metal_names() == UNKNOWN_METALS, "%s: the metals are %r" % (when, program.metal_names()))
    for item in ("Show Frequency", "Show Energy(eV)"):
        node = program.get(item, "menu item")
        check(not enabled(node) and not checked(node), "%s: %s is in use or checked" % (when, item))
        check((node.description or "") == REASON, "%s: %s tells %r" % (when, item, node.description))
    check(program.label_text("f =") is None and program.label_text("Energy =") is None,
          "%s: the frequency or the energy is shown" % when)


def lab_session():
    folder = tempfile.mkdtemp(prefix="lumetra-lab.")
    lab = os.path.join(folder, "class-11b.lumetralab")
    with open(lab, "w", encoding="utf-8") as f:
        f.write(LAB)
    data = os.path.join(folder, "data")
    own = os.path.join(data, "lumetra", "notebook.csv")
    os.makedirs(os.path.dirname(own))
    with open(own, "w", encoding="utf-8") as f:
        f.write(",".join(NOTEBOOK_HEADER) + "\n1,0,,511,5.86,2.43,5,0.000,0\n")
    with open(own, "rb") as f:
        before = f.read()
    program = Program("lab", arguments=[lab], XDG_DATA_HOME=data)

    # The name, asked once, in a dialog titled with the lab's title.
    program.get("Your name", "text")
    check(program.x_windows("^Unknown metals, class 11B$"), "no name dialog titled with the lab")
    keys("ctrl+a")
    run("xdotool", "type", "--delay", "20", "Ana Silva")
    keys("Return")
    wait_until("the name dialog closed", lambda: program.find("Your name", "text", showing_only=True) is None)
    wait_until("the lab open", lambda: not enabled(program.get("Unknown Metals", "check box")))
    program.activate()
    locks_hold(program, "with the lab open")

    # Help > About and back: the activation resets the experiment, not the lab.
    program.wait_focus("Retarding Voltage")
    keys("alt+h", "a")
    wait_until("the About box", lambda: len(program.x_windows()) > 1, timeout=5)
    keys("Escape")
    wait_until("the About box closed", lambda: len(program.x_windows()) == 1, timeout=5)
    program.wait_focus("Retarding Voltage")
    locks_hold(program, "after the About box")

    # A measurement goes to the lab's notebook, under the lab's title.
    keys("o")
    wait_until("the light on", lambda: program.find("Light Off", "push button"))
    keys("ctrl+r")
    wait_until("the lab's notebook", lambda: program.x_windows("^Notebook - Unknown metals, class 11B - Ana Silva$"))
    labs = os.path.join(data, "lumetra", "labs")
    wait_until("the lab's notebook file", lambda: os.path.isdir(labs) and os.listdir(labs))
    with open(own, "rb") as f:
        check(f.read() == before, "the student's own notebook changed while the lab was open")
    program.stop()


if __name__ == "__main__":
    main({"lab_session": lab_session})
