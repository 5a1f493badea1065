// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "harness.h"

// Plays a child's actions, separated by "|": a selector "+", "-", "x", ":";
// "OK1", "OK2", "VAI", "CANCELLA" click where those buttons stand; "TAB"
// presses Tab; anything else is typed into the focused control.
void play(Windows &w, const QString &script);

// The names of the exercise window's components that are shown now.
QStringList shownComponents(const Windows &w);

// Components shown in each state of an exercise.
QStringList componentsOfState(const QString &state);
