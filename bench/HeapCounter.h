// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#pragma once

// Bytes that operator new holds now, as malloc counts them (its usable sizes).
long long HeapBytes();
