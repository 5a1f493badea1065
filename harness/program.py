# SPDX-License-Identifier: GPL-3.0-or-later
"""The real program, started as a child or a teacher starts it: natively, or a
Windows build (.exe) under Wine in the session's own prefix. Its controls'
places come from its forms (forms.py)."""

from . import desktop, wine
from .forms import Form

EXERCISE_TITLE = "^Contarello - esercizi$"
VERDICT_TITLE = "^Risultato$"
BOX_TITLE = "^contarello$"  # a message box or the error box, captioned with the program's name

exercise_form = Form("exercisewindow")
verdict_form = Form("verdictwindow")


def place(control):
    """Where a control of the exercise window is, in its client coordinates."""
    return exercise_form.centre(control)


VERDICT_BUTTON = verdict_form.centre("verdictButton")


class Program:
    def __init__(self, session, binary, *arguments, log="app.log", env=None):
        self.session = session
        self.log = log
        self.under_wine = binary.lower().endswith(".exe")
        argv = [binary, *arguments]
        if self.under_wine:
            # The prefix is made here, before the program starts, and not in
            # the time the window is given.
            if not wine.started():
                wine.start(session)
            argv = wine.command(binary, *arguments)
        self.process = session.spawn(argv, log=log, env=env)
        self.main = None

    def running(self):
        return self.process.poll() is None

    def wait_exercise(self, seconds=60):
        self.main = desktop.wait_window(EXERCISE_TITLE, seconds, self.process)
        return self.main

    def output(self):
        with open(self.session.path(self.log), errors="replace") as f:
            return f.read()

    def exit_code(self, seconds=30):
        """Its exit code once it has ended (None while it runs): the one Windows
        records, under Wine, else the process's own."""
        try:
            status = self.process.wait(timeout=seconds)
        except Exception:
            return None
        return wine.reported_exit_code(self.output()) if self.under_wine else status

    def exercise(self, operation, first, second):
        """Chooses an operation and types and confirms both operands."""
        desktop.click(self.main, place(operation))
        desktop.type_keys(self.main, first)
        desktop.click(self.main, place("firstOkButton"))
        desktop.type_keys(self.main, second)
        desktop.click(self.main, place("secondOkButton"))


def start(session, report, binary, *arguments):
    """Starts the program and checks that its exercise window appears; raises
    (ending the test) if it does not."""
    program = Program(session, binary, *arguments)
    report.check("the exercise window appears", program.wait_exercise())
    if not program.main:
        print(program.output())
        raise SystemExit(1)
    return program
