// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#pragma once

// The cube as a game starts with it: built solved at the current size, seen in the default
// view, its layer tables built, ready to be painted, picked and turned. The main window's
// creation does this, the globals being as declared then.
void StartUpCube();

// Every global as declared (ResetGameState), then StartUpCube: a run from its beginning, for
// the tests, tools and benchmarks.
void StartFreshCube();
