// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// "Guarda come si fa": an item's work shown step by step, each place of
// the help (core/help.h) with its squares in the order a child writes them
// and the sentence of its third step; then the fading, the same kind of
// item with its first steps already written and the rest the child's, one
// step fewer each time.

#include "help.h"
#include "sheet.h"

#include <vector>

namespace core {

// Every place's third step, in the order of the work.
std::vector<HelpStep> workedExample(const Sheet &sheet);
// The right work of the first k places and nothing else (k past the last:
// all of it).
Writing fadedWriting(const Sheet &sheet, int k);

} // namespace core
