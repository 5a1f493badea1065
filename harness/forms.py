# SPDX-License-Identifier: GPL-3.0-or-later
"""Where a control of a window lies, read from the window's own form
(forms/NAME.ui), so that no test can drift from it.

The form gives each control's rectangle in its parent's coordinates; a
control's place in the window is the sum down from the window, multiplied by
the scale the window is drawn at. Used where controls cannot be found by
their accessible names (a Windows program under Wine)."""

import os
import xml.etree.ElementTree as ElementTree

FORMS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "forms")


class Form:
    def __init__(self, name, folder=FORMS):
        self.name = name
        root = ElementTree.parse(os.path.join(folder, name + ".ui")).getroot()
        self._window = root.find("widget")
        self._parents = {child: parent for parent in self._window.iter() for child in parent}

    @staticmethod
    def _rect(widget):
        rect = widget.find("./property[@name='geometry']/rect")
        if rect is None:
            return None
        return tuple(int(rect.findtext(field)) for field in ("x", "y", "width", "height"))

    def _widget(self, control):
        widget = self._window.find(f".//widget[@name='{control}']")
        if widget is None:
            raise KeyError(f"{self.name}.ui has no control {control}")
        return widget

    def rect(self, control, scale=1.0):
        """The control's (x, y, width, height) in the window's client area."""
        widget = self._widget(control)
        x, y, width, height = self._rect(widget)
        parent = self._parents.get(widget)
        while parent is not None and parent is not self._window:
            if parent.tag == "widget":
                px, py, _, _ = self._rect(parent)
                x, y = x + px, y + py
            parent = self._parents.get(parent)
        return tuple(round(v * scale) for v in (x, y, width, height))

    def title(self):
        """The window's title as the form gives it."""
        return self._window.findtext("./property[@name='windowTitle']/string")

    def size(self):
        """The window's client size as the form gives it."""
        return self._rect(self._window)[2:]

    def accessible_name(self, control):
        """The name a screen reader reads for the control, where the form fixes
        one; None where the program sets it as it goes."""
        name = self._widget(control).find("./property[@name='accessibleName']/string")
        return name.text if name is not None else None

    def centre(self, control, scale=1.0):
        """The middle of the control, in the window's client coordinates."""
        x, y, width, height = self.rect(control)
        return round((x + width // 2) * scale), round((y + height // 2) * scale)


def exact(title):
    """A pattern (POSIX extended, as xdotool and xwin take it) that only the
    whole of title matches."""
    return "^" + "".join("\\" + c if c in ".^$*+?()[]{}|\\" else c for c in title) + "$"


if __name__ == "__main__":
    # For the shell scripts: "forms.py title exercisewindow" prints the
    # window's title, "forms.py pattern exercisewindow" the pattern of it.
    import sys

    what, name = sys.argv[1:3]
    print({"title": Form(name).title(), "pattern": exact(Form(name).title())}[what])
