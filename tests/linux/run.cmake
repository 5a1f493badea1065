# SPDX-License-Identifier: GPL-3.0-or-later
# Linux runs its test programs as they are, with nothing added to their environment.
set(run)
set(run_environment)
