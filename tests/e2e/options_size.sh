#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 VOLTRIX developers
# SPDX-License-Identifier: MIT
# The options dialog's size slider moved with the keyboard: the cube is drawn at the new size
# with its colours kept.
# Usage: options_size.sh VOLTRIX_BINARY STICKER_CENTRES_BINARY
. "$(dirname "$0")/lib.sh"
e2e_begin options-size
start_play "$1" "$2"
close_start_dialog
drag 41 53
wait_for_cube "the turn" 0xFF04

send_keys "$MAIN" ctrl+g
wait_for "the options dialog" other_window
options=$(waited)
# VALIDER, the tabs, then the slider: five steps down, from 15 to 10.
send_keys "$options" Tab Tab Left Left Left Left Left
close_window "$options"
wait_for_cube "the smaller cube" 0xFF04 --slider 10
pass
