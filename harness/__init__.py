# SPDX-License-Identifier: GPL-3.0-or-later
"""What the end-to-end tests, the benchmarks and the scripts share: a session
of private servers, the real program started as a child starts it, acting on
its windows as a person would, listening to the sound server, reading the
forms' geometry and titles, and the report of checks.

Every wait is for a condition, with a ceiling far above what an idle machine
needs. A script that uses it starts with

    sys.path.insert(0, THE_REPOSITORY); sys.dont_write_bytecode = True
    from harness import ...
"""
