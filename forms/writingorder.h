// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where the cursor goes on a sheet, as on paper: the next square in the
// order of writing, the start of the next run (a new line), or the nearest
// of the child's squares one way. Indices are the sheet's squares'; -1 is
// none.

#include "core/sheet.h"

#include <vector>

// The answer squares in the order written, in runs written in one go
// (core::writingOrder).
using Runs = std::vector<std::vector<int>>;

// The square written after index: -1 after the last, or for one not in
// the order (a dash's).
int nextAfter(const Runs &runs, int index);
// The start of the run after the one index is in; -1 at the last.
int nextRun(const Runs &runs, int index);
// Across (-1 left, 1 right): the nearest of the child's squares that way
// on the line; down (-1 up, 1 down): the nearest in the same column.
int nearest(const core::Sheet &sheet, int index, int across, int down);
