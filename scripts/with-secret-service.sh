#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command in a D-Bus session of its own, with a GNOME keyring unlocked in a scratch home,
# so that the Secret Service it talks to is real and nothing of it outlives the command.
#     scripts/with-secret-service.sh COMMAND [ARG...]
set -euo pipefail

home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME=$home XDG_DATA_HOME=$home/data XDG_CONFIG_HOME=$home/config XDG_RUNTIME_DIR=$home
dbus-run-session -- bash -c \
    'printf tolmerin | gnome-keyring-daemon --unlock --components=secrets >/dev/null && "$@"' \
    bash "$@"
