#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The harness's reading of the forms: a control inside another lies where
the window shows it, at any scale."""

import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.dont_write_bytecode = True
import forms  # noqa: E402

NESTED = """<?xml version="1.0" encoding="UTF-8"?>
<ui version="4.0">
 <class>Window</class>
 <widget class="QWidget" name="Window">
  <property name="geometry"><rect><x>0</x><y>0</y><width>600</width><height>400</height></rect></property>
  <widget class="QFrame" name="box">
   <property name="geometry"><rect><x>100</x><y>50</y><width>200</width><height>100</height></rect></property>
   <widget class="QLabel" name="display">
    <property name="geometry"><rect><x>10</x><y>20</y><width>31</width><height>40</height></rect></property>
   </widget>
  </widget>
 </widget>
</ui>
"""


class FormsTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        with open(os.path.join(self.folder.name, "nested.ui"), "w", encoding="utf-8") as f:
            f.write(NESTED)
        self.form = forms.Form("nested", self.folder.name)

    def tearDown(self):
        self.folder.cleanup()

    def test_a_control_inside_another_is_placed_from_the_window(self):
        self.assertEqual(self.form.rect("display"), (110, 70, 31, 40))
        self.assertEqual(self.form.centre("display"), (125, 90))

    def test_a_scaled_window_scales_every_place(self):
        self.assertEqual(self.form.rect("display", 2), (220, 140, 62, 80))
        self.assertEqual(self.form.centre("box", 1.5), (300, 150))

    def test_an_unknown_control_is_an_error(self):
        with self.assertRaises(KeyError):
            self.form.centre("nothing")

    def test_the_real_answer_box_holds_its_display(self):
        exercise = forms.Form("exercisewindow")
        x, y, width, height = exercise.rect("answerBox")
        cx, cy = exercise.centre("answerDisplay")
        self.assertTrue(x <= cx < x + width and y <= cy < y + height, (cx, cy))


if __name__ == "__main__":
    unittest.main()
