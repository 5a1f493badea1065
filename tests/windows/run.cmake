# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows build's tests are Windows programs: each runs under Wine, in a
# fresh Wine prefix of its own (wine_run.py).
set(run ${CMAKE_CURRENT_LIST_DIR}/wine_run.py)
# Runs a program and reports the exit code Windows records for it (see its
# source for why Wine's Unix status will not do); every test is told where.
add_executable(exit_code ${CMAKE_CURRENT_LIST_DIR}/exit_code.cpp)
set(run_environment CONTARELLO_EXIT_CODE=$<TARGET_FILE:exit_code>)
