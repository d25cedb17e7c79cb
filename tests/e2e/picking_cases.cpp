// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
// Plans the drags that check sticker picking on the real window at a scale factor: presses
// on device pixels on both sides of hit-rectangle edges, each released on a sticker that
// makes the pick show in the turn that follows.
// Usage: picking_cases SAVED_FILE SCALE [CASES]
// SAVED_FILE is the game's save of its solved cube, whose hit rectangles are those it painted.
// Prints one line per drag: the press and the release in device pixels of the window's client
// area, then the turn code expected (0: no turn, the press being on no sticker). The turns
// never give back a solved cube, where the game would stop for its congratulation.
#include "../reference/ReferencePicture.h"

#include "model/GameState.h"
#include "model/Solved.h"
#include "model/Turns.h"
#include "render/StartUp.h"
#include "storage/CubeFile.h"
#include "storage/SavedCube.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <tuple>
#include <utility>
#include <vector>

namespace {

struct HitFace {
    TRect rect;
    TFaceletRef ref;
};

struct DevicePoint {
    int x, y;
};

// What the game's window may hit, in its scan order: outer faces of sides facing the viewer.
std::vector<HitFace> HitFaces(const TCubeArray& cube, const TCubie& box) {
    const std::vector<bool> facing = reference::SidesFacing(box);
    std::vector<HitFace> faces;
    for (int z = 1; z <= 3; ++z)
        for (int y = 1; y <= 3; ++y)
            for (int x = 1; x <= 3; ++x)
                for (int f = 1; f <= 6; ++f) {
                    const TCubie& c = cube[z][y][x];
                    if (c.Outer[f] && facing[c.FaceIds[f]])
                        faces.push_back(
                            {c.FaceRects[f],
                             {static_cast<Byte>(z), static_cast<Byte>(y), static_cast<Byte>(x),
                              static_cast<Byte>(f), c.Facelet[f]}});
                }
    return faces;
}

class Picker {
public:
    Picker(std::vector<HitFace> faces, double scale) : m_faces(std::move(faces)), m_scale(scale) {}

    // The sticker that a device pixel should pick, Z = 0 for none: its window pixel is the one
    // the pixel's top-left corner lies in.
    TFaceletRef At(DevicePoint p) const {
        const int x = static_cast<int>(std::floor(p.x / m_scale));
        const int y = static_cast<int>(std::floor(p.y / m_scale));
        for (const HitFace& f : m_faces)
            if (f.rect.Left <= x && x < f.rect.Right && f.rect.Top <= y && y < f.rect.Bottom)
                return f.ref;
        return {};
    }

    // The first device pixel whose window pixel is at or beyond a window coordinate.
    int DeviceFrom(int window) const { return static_cast<int>(std::ceil(window * m_scale)); }

    // A device pixel that picks the sticker, as near its rectangle's middle as may be.
    bool Inside(const TFaceletRef& sticker, DevicePoint& out) const {
        for (const HitFace& f : m_faces) {
            if (!(f.ref == sticker))
                continue;
            const int left = DeviceFrom(f.rect.Left), right = DeviceFrom(f.rect.Right);
            const int top = DeviceFrom(f.rect.Top), bottom = DeviceFrom(f.rect.Bottom);
            const DevicePoint middle{(left + right) / 2, (top + bottom) / 2};
            long best = -1;
            for (int y = top; y < bottom; ++y)
                for (int x = left; x < right; ++x) {
                    const long d = (long)(x - middle.x) * (x - middle.x) +
                                   (long)(y - middle.y) * (y - middle.y);
                    if (At({x, y}) == sticker && (best < 0 || d < best)) {
                        best = d;
                        out = {x, y};
                    }
                }
            return best >= 0;
        }
        return false;
    }

    const std::vector<HitFace>& Faces() const { return m_faces; }

private:
    std::vector<HitFace> m_faces;
    double m_scale;
};

// Two device pixels side by side across an edge of a rectangle, picking different stickers.
struct EdgePair {
    DevicePoint inside, outside;
};

std::vector<EdgePair> EdgePairs(const Picker& picker) {
    std::vector<EdgePair> pairs;
    for (const HitFace& f : picker.Faces()) {
        const TRect& r = f.rect;
        if (r.Left >= r.Right || r.Top >= r.Bottom)
            continue;
        const int left = picker.DeviceFrom(r.Left), right = picker.DeviceFrom(r.Right);
        const int top = picker.DeviceFrom(r.Top), bottom = picker.DeviceFrom(r.Bottom);
        const int midX = (left + right) / 2, midY = (top + bottom) / 2;
        const EdgePair edges[4] = {{{left, midY}, {left - 1, midY}},
                                   {{right - 1, midY}, {right, midY}},
                                   {{midX, top}, {midX, top - 1}},
                                   {{midX, bottom - 1}, {midX, bottom}}};
        for (const EdgePair& e : edges)
            if (picker.At(e.inside) == f.ref && !(picker.At(e.outside) == f.ref))
                pairs.push_back(e);
    }
    return pairs;
}

struct Drag {
    DevicePoint press, release;
    TMove turn;
};

// The turn that the game makes of a press and a release, 0 for none; the cube is left as it
// was unless `keep`.
TMove TurnOf(const TFaceletRef& press, const TFaceletRef& release, bool keep) {
    if (press.Z == 0 || release.Z == 0 || press.Facelet == release.Facelet)
        return 0;
    const TCubeArray cube = GameState.Cube;
    const TMove turn = DoMove(release, press, 0) ? GameState.LastMove : 0;
    if (!keep)
        GameState.Cube = cube;
    return turn;
}

// A release that turns a layer from the press's sticker, and another one than from `other`'s,
// leaving the cube unsolved.
bool PlanRelease(const Picker& picker, const TFaceletRef& pressed, const TFaceletRef& other,
                 DevicePoint press, Drag& out) {
    for (const HitFace& target : picker.Faces()) {
        DevicePoint release;
        if (!picker.Inside(target.ref, release))
            continue;
        const TMove turn = TurnOf(pressed, target.ref, false);
        if (turn == 0 || TurnOf(other, target.ref, false) == turn)
            continue;
        const TCubeArray cube = GameState.Cube;
        TurnOf(pressed, target.ref, true);
        if (IsSolved()) {
            GameState.Cube = cube;
            continue;
        }
        out = {press, release, turn};
        return true;
    }
    return false;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: picking_cases SAVED_FILE SCALE [CASES]\n");
        return 2;
    }
    const double scale = std::atof(argv[2]);
    const std::size_t wanted = argc > 3 ? std::strtoul(argv[3], nullptr, 10) : 12;
    TSavedCubeBytes image{};
    if (const TStorageError error = TCubeFile().ReadRecord(argv[1], image.data(), image.size())) {
        std::fprintf(stderr, "picking_cases: input/output error %d\n", error.Number);
        return 1;
    }
    TSavedCube saved;
    ReadSavedCube(image, saved);

    // The game's state after start-up, its turn tables untouched.
    StartFreshCube();
    GameState.Cube = saved.Cube;
    GameState.CubeBox = saved.CubeBox;
    GameState.CubeReady = true;
    const Picker picker(HitFaces(saved.Cube, saved.CubeBox), scale);

    std::vector<Drag> drags;
    // A first turn, so that no press on nothing ends on a solved cube.
    const HitFace& first = picker.Faces().front();
    DevicePoint start;
    Drag drag;
    if (!picker.Inside(first.ref, start) || !PlanRelease(picker, first.ref, {}, start, drag))
        return 1;
    drags.push_back(drag);

    // Edges spread over the whole cube, between two stickers and between a sticker and
    // nothing alike: every so many of each kind.
    std::vector<EdgePair> between, outline;
    for (const EdgePair& pair : EdgePairs(picker))
        (picker.At(pair.outside).Z != 0 ? between : outline).push_back(pair);
    std::vector<EdgePair> chosen;
    const std::size_t kinds = (between.empty() ? 0 : 1) + (outline.empty() ? 0 : 1);
    for (const std::vector<EdgePair>* kind : {&between, &outline}) {
        if (kind->empty())
            continue;
        const std::size_t count =
            std::min(kind->size(), std::max<std::size_t>(1, wanted / 2 / kinds));
        for (std::size_t i = 0; i < count; ++i)
            chosen.push_back((*kind)[i * kind->size() / count]);
    }
    for (const EdgePair& pair : chosen) {
        const TFaceletRef inside = picker.At(pair.inside);
        const TFaceletRef outside = picker.At(pair.outside);
        for (const auto& [press, pressed, other] : {std::tuple{pair.inside, inside, outside},
                                                    std::tuple{pair.outside, outside, inside}}) {
            if (pressed.Z == 0) {
                drags.push_back({press, drags.back().release, 0});
            } else if (PlanRelease(picker, pressed, other, press, drag)) {
                drags.push_back(drag);
            }
        }
    }
    // The last drag turns, so that the state on screen shows every one before it.
    if (drags.back().turn == 0 && PlanRelease(picker, first.ref, {}, start, drag))
        drags.push_back(drag);
    for (const Drag& d : drags)
        std::printf("%d %d %d %d 0x%04X\n", d.press.x, d.press.y, d.release.x, d.release.y, d.turn);
    return 0;
}
