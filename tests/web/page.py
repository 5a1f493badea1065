# SPDX-License-Identifier: GPL-3.0-or-later
"""The program's windows in the page as web_e2e.py drives them: found in Qt's
shadow root, their controls pressed where the forms put them times the
scale (tapped where the page is touched, the keypad's keys then beside the
sum or under it), their words read from Chromium's accessibility tree; the
page opened and waited on until the program's first window is there; the
sounds the page starts, watched."""

from harness.forms import Form
from harness.report import until

exercise_form, verdict_form = Form("exercisewindow"), Form("verdictwindow")
KEYS = {**{str(d): f"digitKey{d}" for d in range(10)}, "-": "minusKey", "\b": "deleteKey"}
# The exercise window's width with the keypad: its right edge and the margin
# left of it, before scaling.
_kx, _ky, _kw, _kh = exercise_form.rect("keypad")
CLASSIC_WIDTH, CLASSIC_HEIGHT = exercise_form.size()
KEYPAD_WIDTH = _kx + _kw + 8
# Or the keypad under the sum, centred, where that holds the window larger
# (an upright page): the window's height then, and how far the keypad moved.
KEYPAD_BELOW_HEIGHT = CLASSIC_HEIGHT + 8 + _kh + 8
KEYPAD_BELOW_SHIFT = ((CLASSIC_WIDTH - _kw) // 2 - _kx, CLASSIC_HEIGHT + 8 - _ky)

# Watches every sound the page starts: the length of each buffer played.
WATCH_SOUND = """(() => {
    window.contarelloHeard = [];
    let last = null;
    const start = AudioBufferSourceNode.prototype.start;
    const stop = AudioBufferSourceNode.prototype.stop;
    AudioBufferSourceNode.prototype.stop = function (...args) {
        this.stoppedAt = this.context.currentTime;
        return stop.apply(this, args);
    };
    AudioBufferSourceNode.prototype.start = function (...args) {
        const now = this.context.currentTime;
        // Still sounding, unless stopped: a new sound must cut it off.
        const cut = last && now < last.startedAt + last.buffer.duration;
        window.contarelloHeard.push({ seconds: this.buffer ? this.buffer.duration : 0,
                                      state: this.context.state, cut: cut ? last.stoppedAt !== undefined : null });
        this.startedAt = now;
        last = this;
        return start.apply(this, args);
    };
})();"""
# The program's windows in the page: outer box, client box (the canvas), title.
SHADOW = "[...document.querySelectorAll('#screen, #screen *')].map((e) => e.shadowRoot).find((r) => r)"
WINDOWS = """(() => {
    const root = """ + SHADOW + """;
    if (!root) return [];
    const box = (e) => { const b = e.getBoundingClientRect(); return [b.x, b.y, b.width, b.height]; };
    return [...root.querySelectorAll('.qt-window')]
        .filter((w) => getComputedStyle(w).display !== 'none' && w.getBoundingClientRect().width > 0)
        .map((w) => ({ frame: box(w), client: box(w.querySelector('canvas')),
                       title: (w.querySelector('.window-name') || {}).textContent || '' }));
})()"""



class Page:
    def __init__(self, browser, keypad):
        self.b, self.keypad = browser, keypad

    def windows(self):
        return self.b.evaluate(WINDOWS) or []

    def wait_windows(self, count, seconds=60):
        return until(lambda: len(self.windows()) == count and self.windows(), seconds)

    def exercise(self):
        return max(self.windows(), key=lambda w: w["client"][2] * w["client"][3])

    def keypad_below(self):
        _, _, w, h = self.exercise()["client"]
        return self.keypad and w / h < 1.0

    def scale(self):
        if self.keypad_below():
            return self.exercise()["client"][2] / CLASSIC_WIDTH
        return self.exercise()["client"][2] / (KEYPAD_WIDTH if self.keypad else CLASSIC_WIDTH)

    def press(self, control, form=None, window=None):
        form = form or exercise_form
        x, y = (window or self.exercise())["client"][:2]
        scale = self.scale()
        cx, cy = form.centre(control, scale)
        if form is exercise_form and control in KEYS.values() and self.keypad_below():
            cx, cy = cx + round(KEYPAD_BELOW_SHIFT[0] * scale), cy + round(KEYPAD_BELOW_SHIFT[1] * scale)
        (self.b.tap if self.keypad else self.b.click)(x + cx, y + cy)

    def type(self, text):
        for char in text:
            if self.keypad:
                self.press(KEYS[char])
            else:
                self.b.key(char)

    def tree(self):
        nodes = self.b.call("Accessibility.getFullAXTree")["nodes"]
        out = []
        for n in nodes:
            if n.get("ignored"):
                continue
            out.append(((n.get("role") or {}).get("value", ""), (n.get("name") or {}).get("value", ""),
                        (n.get("value") or {}).get("value", "")))
        return out

    def buttons(self):
        return {name for role, name, _ in self.tree() if role == "button"}

    def boxes(self):
        """Every text box the tree offers: (name, value), the labels' mirrors left out."""
        return [(name, value) for role, name, value in self.tree() if role == "textbox" and name]

    def texts(self):
        return " | ".join(f"{role}:{name}={value}" if value else f"{role}:{name}"
                          for role, name, value in self.tree() if name or value)


def load(b, url=None):
    """Opens url (or the page again) and waits for the program's first window."""
    if url:
        b.call("Page.navigate", url=url)
    else:
        b.call("Page.reload")
    return until(lambda: b.evaluate("(document.getElementById('notice') || {}).hidden === true") and
                 b.evaluate(WINDOWS), 120)

