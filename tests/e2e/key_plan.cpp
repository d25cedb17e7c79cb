// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
// Plans a game won from the keyboard alone: the keys that undo the first new cube of a run
// (its 25 layers, each in direction 1) one turn at a time, by the game's own cursor moves.
// Prints one line per turn: the xdotool key names, then the turn's code. With --warm-up, a
// first line (code 0x0000) turns a side and back by its letter and makes a refused pick.
#include "../render/RecordingCanvas.h"

#include "model/GameState.h"
#include "model/Turns.h"
#include "render/Painting.h"
#include "render/StartUp.h"
#include "render/StickerCursor.h"
#include "render/StickerGrid.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <map>
#include <queue>
#include <string>
#include <vector>

namespace {

constexpr int FirstScramble[25] = {1,  1, 10, 3,  4, 8, 4, 2, 5,  5, 1, 6, 1,
                                   10, 1, 4,  11, 5, 9, 4, 8, 10, 8, 4, 2};

struct Arrow {
    TArrow arrow;
    const char* key;
};
constexpr Arrow Arrows[] = {
    {TArrow::Left, "Left"}, {TArrow::Right, "Right"}, {TArrow::Up, "Up"}, {TArrow::Down, "Down"}};

// The shortest run of arrow keys from one sticker to another, as the game moves its cursor.
bool Path(const std::vector<TStickerSpot>& spots, int from, int to, std::string& keys) {
    std::map<int, std::pair<int, const char*>> came; // sticker: previous sticker, key
    std::queue<int> open;
    open.push(from);
    came[from] = {0, nullptr};
    while (!open.empty()) {
        const int at = open.front();
        open.pop();
        if (at == to) {
            std::vector<const char*> route;
            for (int s = to; s != from; s = came[s].first)
                route.push_back(came[s].second);
            for (auto k = route.rbegin(); k != route.rend(); ++k)
                keys += std::string(*k) + " ";
            return true;
        }
        const TStickerSpot& spot = spots[static_cast<std::size_t>(at)];
        for (const Arrow& a : Arrows) {
            const std::optional<TGridStep> step = GridStep(spot.Sticker, a.arrow);
            const std::optional<TStickerSpot> next =
                step ? SpotOf(spots, step->Sticker) : std::nullopt;
            if (!next)
                continue;
            const auto index = static_cast<int>(
                std::find_if(spots.begin(), spots.end(),
                             [&](const TStickerSpot& s) { return s.Sticker == next->Sticker; }) -
                spots.begin());
            if (!came.count(index)) {
                came[index] = {at, a.key};
                open.push(index);
            }
        }
    }
    return false;
}

// The turn that a press on one sticker and a release on another make, and the cube it
// gives; the cube is kept as it was.
TMove TrialTurn(const TStickerSpot& press, const TStickerSpot& release, TCubeArray& after) {
    const TCubeArray cube = GameState.Cube;
    const TMove turn = DoMove(release.Sticker, press.Sticker, 0) ? GameState.LastMove : 0;
    after = GameState.Cube;
    GameState.Cube = cube;
    return turn;
}

} // namespace

int main(int argc, char** argv) {
    const bool warmUp = argc > 1 && std::string(argv[1]) == "--warm-up";
    StartFreshCube();
    RecordingCanvas canvas;
    PaintCube(canvas, 482, 453);
    std::vector<TStickerSpot> spots;
    PickableStickers(spots, 482, 453);

    // The cursor first shows on the sticker nearest the middle of the painted cube.
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    for (const RecordingCanvas::Call& c : canvas.Polygons())
        for (const TPoint& p : c.points) {
            left = std::min(left, p.X), right = std::max(right, p.X);
            top = std::min(top, p.Y), bottom = std::max(bottom, p.Y);
        }
    const std::optional<TStickerSpot> middle =
        NearestSpot(spots, {(left + right) / 2, (top + bottom) / 2});
    int cursor = static_cast<int>(
        std::find_if(spots.begin(), spots.end(),
                     [&](const TStickerSpot& s) { return s.Sticker == middle->Sticker; }) -
        spots.begin());

    for (int layer : FirstScramble)
        DoMove({}, {}, MakeMove(static_cast<Byte>(layer), 1));
    bool first = true;
    if (warmUp) {
        // Before the game: a side turned and back by its letter, then a pick refused (the
        // second on another side), from where the plan then goes on.
        std::string best;
        int bestTo = -1;
        for (std::size_t s = 0; s < spots.size(); ++s) {
            if (spots[s].Sticker.Face == spots[static_cast<std::size_t>(cursor)].Sticker.Face)
                continue;
            std::string keys = "f shift+f Right space ";
            if (!Path(spots, cursor, static_cast<int>(s), keys))
                continue;
            keys += "space";
            if (bestTo < 0 || keys.size() < best.size()) {
                best = keys;
                bestTo = static_cast<int>(s);
            }
        }
        if (bestTo < 0) {
            std::fprintf(stderr, "key_plan: no sticker of another side in reach\n");
            return 1;
        }
        std::printf("%s 0x0000\n", best.c_str());
        cursor = bestTo;
        first = false;
    }
    for (int t = 24; t >= 0; --t) {
        // Direction 255 undoes direction 1; some layers turn only as another layer of the
        // same slice does, seen from where the cube is: any turn that gives the same cube.
        const TCubeArray before = GameState.Cube;
        DoMove({}, {}, MakeMove(static_cast<Byte>(FirstScramble[t]), 255));
        const TCubeArray wanted = GameState.Cube;
        GameState.Cube = before;
        // The pair of stickers that makes it with the fewest keys from the cursor.
        std::string best;
        int bestRelease = -1;
        TMove bestTurn = 0;
        for (std::size_t p = 0; p < spots.size(); ++p)
            for (std::size_t r = 0; r < spots.size(); ++r) {
                TCubeArray after;
                const TMove turn = p == r ? 0 : TrialTurn(spots[p], spots[r], after);
                if (turn == 0 || !(after == wanted))
                    continue;
                std::string keys = first ? "Right " : ""; // shows the cursor
                if (!Path(spots, cursor, static_cast<int>(p), keys))
                    continue;
                keys += "space ";
                if (!Path(spots, static_cast<int>(p), static_cast<int>(r), keys))
                    continue;
                keys += "Return";
                if (bestRelease < 0 || keys.size() < best.size()) {
                    best = keys;
                    bestRelease = static_cast<int>(r);
                    bestTurn = turn;
                }
            }
        if (bestRelease < 0) {
            std::fprintf(stderr, "key_plan: no keys turn layer %d\n", FirstScramble[t]);
            return 1;
        }
        GameState.Cube = wanted;
        std::printf("%s 0x%04X\n", best.c_str(), bestTurn);
        cursor = bestRelease;
        first = false;
    }
    return 0;
}
