#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the window's status-line check against AT-SPI in an X server and a D-Bus session of its
# own, so that the accessibility bus it listens on is real and nothing of it outlives the check.
# The server keeps its root window's properties between clients (-noreset): the check writes the
# bus's address there before the window starts.
#     scripts/check-status-events.sh TOLMERIN
set -euo pipefail

exec xvfb-run -a -s "-screen 0 1024x768x24 -noreset" dbus-run-session -- \
    /usr/bin/python3 "$(dirname "$0")/check-status-events.py" "$1"
