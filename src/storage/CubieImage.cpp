// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "storage/CubieImage.h"

#include "storage/ByteOrder.h"
#include "storage/ExtendedCodec.h"

#include <cstring>

using namespace CubieImageOffset;

namespace {

// Converts a TCubie to and from its byte image field by field, so the layout of the struct in
// memory plays no part. Writer and reader go through the same offsets and must change together.
// The model's arrays count from 1 and the image from 0, hence the 1 subtracted in every address: Y
// of vertex 2 lies at 0 + 48 + 16 = 64. Neither direction checks values.
std::size_t VertexAt(int v, int coordinate) {
    return Vertices + (v - 1) * VertexStride + coordinate * CoordinateStride;
}

} // namespace

void WriteCubieImage(const TCubie& C, TCubieImage image) {
    std::uint8_t* out = image.data();
    // EncodeExtended fills 10 of a coordinate's 16 bytes; without this the other 6, the 2 before
    // Colors and the 6 at the end would keep what the buffer held.
    std::memset(out, 0, image.size());
    for (int v = 1; v <= 8; ++v) {
        EncodeExtended(C.Vertices[v].X, out + VertexAt(v, 0));
        EncodeExtended(C.Vertices[v].Y, out + VertexAt(v, 1));
        EncodeExtended(C.Vertices[v].Z, out + VertexAt(v, 2));
    }
    for (int f = 1; f <= 6; ++f) {
        std::uint8_t* rect = out + FaceRects + (f - 1) * RectSize;
        PutI32(rect, C.FaceRects[f].Left);
        PutI32(rect + 4, C.FaceRects[f].Top);
        PutI32(rect + 8, C.FaceRects[f].Right);
        PutI32(rect + 12, C.FaceRects[f].Bottom);
    }
    // Packed without gaps: the third angle starts at 480 + 20 = 500 and ends at 510, short of
    // Colors at 512.
    for (int a = 1; a <= 3; ++a)
        EncodeExtended(C.Angles[a], out + Angles + (a - 1) * AngleSize);
    for (int f = 1; f <= 6; ++f) {
        PutU32(out + Colors + (f - 1) * 4, C.Colors[f]);
        out[FaceIds + f - 1] = C.FaceIds[f];
        out[Outer + f - 1] = C.Outer[f];
        out[Facelet + f - 1] = C.Facelet[f];
    }
}

void ReadCubieImage(TConstCubieImage image, TCubie& C) {
    const std::uint8_t* in = image.data();
    for (int v = 1; v <= 8; ++v) {
        C.Vertices[v].X = DecodeExtended(in + VertexAt(v, 0));
        C.Vertices[v].Y = DecodeExtended(in + VertexAt(v, 1));
        C.Vertices[v].Z = DecodeExtended(in + VertexAt(v, 2));
    }
    for (int f = 1; f <= 6; ++f) {
        const std::uint8_t* rect = in + FaceRects + (f - 1) * RectSize;
        // Filled by position, so the order here has to match the one in which the writer puts the
        // four sides.
        C.FaceRects[f] = TRect{GetI32(rect), GetI32(rect + 4), GetI32(rect + 8), GetI32(rect + 12)};
    }
    for (int a = 1; a <= 3; ++a)
        C.Angles[a] = DecodeExtended(in + Angles + (a - 1) * AngleSize);
    for (int f = 1; f <= 6; ++f) {
        C.Colors[f] = GetU32(in + Colors + (f - 1) * 4);
        C.FaceIds[f] = in[FaceIds + f - 1];
        C.Outer[f] = in[Outer + f - 1];
        C.Facelet[f] = in[Facelet + f - 1];
    }
}
