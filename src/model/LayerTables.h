// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#pragma once

#include "model/Types.h"

#include <string_view>

// The sticker numbers of each layer as stored: kind 1 is the ring of 12 stickers around the
// layer, kind 2 the 8 stickers of the side an outer layer carries. Fields of three characters.
extern const TArray<std::string_view, 1, 12> LayerRingRows;
extern const TArray<std::string_view, 1, 12> LayerFaceRingRows;

// Writes the Facelet fields of one half of layer from row: kind 1 fills Ring[1..12], kind 2
// FaceRing[1..8]. Touches no other field.
void ParseLayerRow(TLayer& layer, int kind, std::string_view row);

// Fills Layers, LayerCubies and LayersBackup from the rows and the sticker numbers of Cube.
void BuildLayers();
