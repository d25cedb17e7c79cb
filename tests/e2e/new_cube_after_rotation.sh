#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 VOLTRIX developers
# SPDX-License-Identifier: MIT
# A new solved cube after the view has spun is drawn exactly as the cube at start-up: the
# window's shape and its pixels follow the state, not the frames shown before.
# Usage: new_cube_after_rotation.sh VOLTRIX_BINARY STICKER_CENTRES_BINARY
. "$(dirname "$0")/lib.sh"
e2e_begin new-cube-after-rotation
start_play "$1" "$2"
close_start_dialog
wait_for_cube "the solved cube"
window_shot start

menu i # "Pivotement  automatique "
spinning() { window_shot spinning && ! same_image start spinning; }
wait_for "the cube to spin" spinning
menu i

send_keys "$MAIN" ctrl+g
wait_for "the options dialog" other_window
options=$(waited)
# The "Difficulté" page, its bar, then Home: no turn for the next cube.
send_keys "$options" Tab Right Tab Home
close_window "$options"

send_keys "$MAIN" ctrl+o
start_dialog_button 1 # "Nouveau CUBE  "
wait_for "the start dialog to close" start_dialog_gone
as_at_start() { window_shot new && same_image start new; }
wait_for "the new cube drawn as at start-up" as_at_start
pass
