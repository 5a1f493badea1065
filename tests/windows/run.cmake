# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows build's tests are Windows programs: each runs under Wine, in a
# fresh Wine prefix of its own (wine_run.py).
set(run ${CMAKE_CURRENT_LIST_DIR}/wine_run.py)
