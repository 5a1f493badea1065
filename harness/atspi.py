# SPDX-License-Identifier: GPL-3.0-or-later
"""Controls found as a screen reader finds them: by accessible name on the
AT-SPI bus (Session.start_accessibility), their place on the screen as the
program itself reports it, at whatever scale it draws. Needs Debian's
python3-pyatspi; imported only once the session's bus is there."""

from .report import until


class Accessibility:
    def __init__(self, application="contarello"):
        import pyatspi

        self._pyatspi = pyatspi
        self.application = application

    def app(self, seconds=60):
        """The program on the bus, once it shows a window there."""
        def look():
            return next((a for a in self._pyatspi.Registry.getDesktop(0)
                         if a is not None and a.name == self.application and a.childCount > 0), None)

        return until(look, seconds, 0.05)

    def window(self, title, seconds=60):
        """The program's top-level window of that title, once it is on the bus."""
        def look():
            app = self.app(0)
            return next((w for w in app if w is not None and w.name == title), None) if app else None

        return until(look, seconds, 0.05)

    @staticmethod
    def descendants(obj):
        for child in obj:
            if child is None:
                continue
            yield child
            yield from Accessibility.descendants(child)

    def find(self, title, name=None, role=None, seconds=30):
        """The one control on show in the window with that accessible name (or,
        given none, the one of that role: "PUSH_BUTTON", as pyatspi's ROLE_
        names go; the role's printed name differs between AT-SPI versions),
        once it is there."""
        showing = self._pyatspi.STATE_SHOWING
        role = getattr(self._pyatspi, "ROLE_" + role) if role else None

        def look():
            window = self.window(title, 0)
            if window is None:
                return None
            found = [o for o in self.descendants(window)
                     if (name is None or o.name == name) and (role is None or o.getRole() == role)
                     and o.getState().contains(showing)]
            return found[0] if len(found) == 1 else None

        return until(look, seconds, 0.05)

    def focused(self, control):
        """Whether the control has the keyboard focus."""
        return control.getState().contains(self._pyatspi.STATE_FOCUSED)

    def checked(self, control):
        """Whether a check box is checked."""
        return control.getState().contains(self._pyatspi.STATE_CHECKED)

    def centre(self, control):
        """The middle of a control on the screen."""
        box = control.queryComponent().getExtents(self._pyatspi.DESKTOP_COORDS)
        return box.x + box.width // 2, box.y + box.height // 2
