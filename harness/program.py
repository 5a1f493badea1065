# SPDX-License-Identifier: GPL-3.0-or-later
"""The real program, started as a child or a teacher starts it: natively, or a
Windows build (.exe) under Wine in the session's own prefix. Its controls are
found by their accessible names over AT-SPI where the session serves it
(atspi.py); under Wine, which serves none, and for a control whose name the
program sets as it goes, by their places in the forms (forms.py) times the
window's scale."""

import subprocess

from . import desktop, system
from .forms import Form, exact

exercise_form = Form("exercisewindow")
verdict_form = Form("verdictwindow")

# The windows' titles, as their forms give them, and the patterns of them.
EXERCISE_WINDOW = exercise_form.title()
VERDICT_WINDOW = verdict_form.title()
EXERCISE_TITLE = exact(EXERCISE_WINDOW)
VERDICT_TITLE = exact(VERDICT_WINDOW)
# The quaderno's window is built in code, not from a form: its title here.
NOTEBOOK_WINDOW = "Contarello - quaderno"
NOTEBOOK_TITLE = exact(NOTEBOOK_WINDOW)
BOX_TITLE = "^contarello$"  # a message box or the error box, captioned with the program's name


def lim_size():
    """The exercise window's client size with its keypad, before scaling: the
    keypad as far from the right edge as from the classic window's."""
    width, height = exercise_form.size()
    x, _, w, _ = exercise_form.rect("keypad")
    return x + w + (x - width), height


def place(control):
    """Where a control of the exercise window is, in its client coordinates."""
    return exercise_form.centre(control)



class Program:
    def __init__(self, session, binary, *arguments, log="app.log", env=None, scale=1.0):
        self.session = session
        self.scale = scale
        self.log = log
        self.system = system.for_program(binary)
        self.system.prepare(session)
        desktop.focus_by = self.system.focus
        self.process = session.spawn(self.system.command(binary, *arguments), log=log, env=env)
        self.main = None
        self.accessibility = None
        if session.accessibility and self.system.serves_accessibility:
            from .atspi import Accessibility

            self.accessibility = Accessibility()

    def running(self):
        return self.process.poll() is None

    def wait_exercise(self, seconds=60):
        self.main = desktop.wait_window(EXERCISE_TITLE, seconds, self.process)
        return self.main

    def require_exercise(self, report):
        """Checks that the exercise window appears; raises (ending the test,
        with the program's output) if it does not."""
        report.check("the exercise window appears", self.wait_exercise())
        if not self.main:
            print(self.output())
            raise SystemExit(1)

    def output(self):
        with open(self.session.path(self.log), errors="replace") as f:
            return f.read()

    def exit_code(self, seconds=30):
        """Its exit code once it has ended (None while it runs): the one Windows
        records, under Wine, else the process's own."""
        try:
            status = self.process.wait(timeout=seconds)
        except subprocess.TimeoutExpired:
            return None
        return self.system.exit_code(status, self.output())

    def point(self, control):
        """Where a control of the exercise window is on the screen."""
        name = exercise_form.accessible_name(control)
        if self.accessibility and name:
            found = self.accessibility.find(EXERCISE_WINDOW, name)
            if found is None:
                raise LookupError(f"no control named {name!r} on show over AT-SPI")
            return self.accessibility.centre(found)
        x, y = exercise_form.centre(control, self.scale)
        ox, oy = desktop.origin(self.main)
        return ox + x, oy + y

    def verdict_button(self, verdict):
        """Where the verdict window's one button is on the screen (its name
        says what it closes, and changes with the verdict)."""
        if self.accessibility:
            found = self.accessibility.find(VERDICT_WINDOW, role="PUSH_BUTTON")
            if found is None:
                raise LookupError("no button on show in Risultato over AT-SPI")
            return self.accessibility.centre(found)
        x, y = verdict_form.centre("verdictButton", self.scale)
        ox, oy = desktop.origin(verdict)
        return ox + x, oy + y

    def click(self, control):
        """Clicks a control of the exercise window, as a child would."""
        desktop.focus(self.main)
        desktop.click_at(*self.point(control))

    def close_verdict(self, verdict):
        desktop.focus(verdict)
        desktop.click_at(*self.verdict_button(verdict))

    def exercise(self, operation, first, second):
        """Chooses an operation and types and confirms both operands."""
        self.click(operation)
        desktop.type_keys(self.main, first)
        self.click("firstOkButton")
        desktop.type_keys(self.main, second)
        self.click("secondOkButton")


def start(session, report, binary, *arguments):
    """Starts the program and checks that its exercise window appears; raises
    (ending the test) if it does not."""
    program = Program(session, binary, *arguments)
    program.require_exercise(report)
    return program
