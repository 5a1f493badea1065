# SPDX-License-Identifier: GPL-3.0-or-later
"""What the end-to-end tests, the benchmarks and the scripts share: a session
of private servers (session), acting on windows as a person would (desktop),
listening to the sound server (sound), Windows programs under Wine (wine),
the forms' geometry (forms) and the report of checks (report).

Every wait is for a condition, with a ceiling far above what an idle machine
needs. A script that uses it starts with

    sys.path.insert(0, THE_REPOSITORY); sys.dont_write_bytecode = True
    from harness import ...
"""
