// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "render/Animation.h"
#include "model/CubeWalk.h"
#include "model/GameState.h"
#include "render/StartUp.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

// Keeps what the animation did: each paint with the angles then, and each pause.
class RecordingHost final : public TAnimationHost {
public:
    // A test clears this before calling AnimateMove to stand for animation being switched off.
    bool enabled = true;
    std::vector<std::string> events;
    // Holds one full copy of the cube per "paint" event, in the same order, so painted[0] is the
    // tilted cube and painted[1] the cube after it was put back.
    std::vector<TCubeArray> painted;

    bool AnimationEnabled() override { return enabled; }
    void PaintCube() override {
        events.push_back("paint");
        // The copy must be taken here: the tilt is undone before AnimateMove returns, so a test
        // reading GameState.Cube afterwards could not see it.
        painted.push_back(GameState.Cube);
    }
    void Sleep(int milliseconds) override {
        events.push_back("sleep " + std::to_string(milliseconds));
    }
};

class AnimationTest : public ::testing::Test {
protected:
    void SetUp() override { StartFreshCube(); }

    // Collects the (z, y, x) positions a layer lists. The set counts a cubie listed twice once,
    // and Z = 0 marks an empty slot, since cube indices start at 1.
    static std::set<std::tuple<int, int, int>> CubiesOf(int layer) {
        std::set<std::tuple<int, int, int>> cubies;
        for (const TFaceletRef& s : GameState.LayerCubies[layer])
            if (s.Z != 0)
                cubies.emplace(s.Z, s.Y, s.X);
        return cubies;
    }

    // During the pause: the tilted angle of the layer's cubies, all else as before.
    static void ExpectTilt(const TCubeArray& during, const TCubeArray& before, int layer, int angle,
                           Extended tilted) {
        const auto cubies = CubiesOf(layer);
        for (int z = 1; z <= 3; ++z)
            for (int y = 1; y <= 3; ++y)
                for (int x = 1; x <= 3; ++x)
                    for (int a = 1; a <= 3; ++a) {
                        // Only one of the three angles may move, and only for cubies of the layer.
                        // The other angles and cubies are compared too, so a tilt that spills over
                        // fails the test.
                        const bool tilts = a == angle && cubies.count({z, y, x});
                        EXPECT_EQ(during[z][y][x].Angles[a],
                                  tilts ? tilted : before[z][y][x].Angles[a])
                            << "layer " << layer << " cubie " << z << y << x << " angle " << a;
                    }
    }

    RecordingHost host;
};

TEST_F(AnimationTest, PaintsTheTiltPausesThenPaintsItBack) {
    const TCubeArray before = GameState.Cube;
    const TCubie box = GameState.CubeBox;
    AnimateMove(MakeMove(2, 1), host);
    EXPECT_EQ(host.events, (std::vector<std::string>{"paint", "sleep 100", "paint"}));
    // 49 is the starting 45 degrees plus a tilt of 4.
    ExpectTilt(host.painted[0], before, 2, 1, 49);
    EXPECT_EQ(host.painted[1], before);
    EXPECT_EQ(GameState.Cube, before);
    EXPECT_EQ(GameState.CubeBox, box);
}

// Pairs a layer with the index of the angle its tilt changes: angle 1 for layers 1 to 3, angle 2
// for layers 4 to 12.
struct TiltCase {
    int layer;
    int angle;
};

class TiltTest : public AnimationTest, public ::testing::WithParamInterface<TiltCase> {};

TEST_P(TiltTest, BothDirectionsTiltTheLayersAngle) {
    const TiltCase& c = GetParam();
    const TCubeArray before = GameState.Cube;
    // 255 is the byte pattern of -1. Both directions are expected to tilt the same way, to 49 and
    // not to 41 for one of them.
    for (Byte direction : {Byte{1}, Byte{255}}) {
        // The host is shared by both rounds, so without this painted[0] would still be the first
        // direction's picture.
        host.painted.clear();
        AnimateMove(MakeMove(Byte(c.layer), direction), host);
        // An ASSERT, because the next line indexes painted and must not run on an empty list.
        ASSERT_EQ(host.painted.size(), 2u);
        ExpectTilt(host.painted[0], before, c.layer, c.angle, 49);
        EXPECT_EQ(GameState.Cube, before);
    }
}

INSTANTIATE_TEST_SUITE_P(Layers, TiltTest,
                         ::testing::Values(TiltCase{1, 1}, TiltCase{2, 1}, TiltCase{3, 1},
                                           TiltCase{4, 2}, TiltCase{5, 2}, TiltCase{6, 2},
                                           TiltCase{7, 2}, TiltCase{8, 2}, TiltCase{9, 2},
                                           TiltCase{10, 2}, TiltCase{11, 2}, TiltCase{12, 2}));

TEST_F(AnimationTest, AnAngleOf360OrMoreShowsZeroAndComesBack) {
    // 361.5 plus the tilt of 4 is 365.5, which is shown as 0 and not wrapped to 5.5. The old value
    // must come back exactly; taking 4 off the shown 0 would give -4.
    ForEachCubie(GameState.Cube, [](TCubie& c, int, int, int) { c.Angles[2] = 361.5L; });
    const TCubeArray before = GameState.Cube;
    AnimateMove(MakeMove(7, 255), host);
    ExpectTilt(host.painted[0], before, 7, 2, 0);
    EXPECT_EQ(GameState.Cube, before);
}

TEST_F(AnimationTest, EmptySlotsAreSkipped) {
    // Emptying the slot drops the cubie from the layer's list but leaves it in the cube, so it
    // must keep its 45 degrees while its listed neighbour (3, 2, 3) tilts to 49.
    GameState.LayerCubies[4][3] = TFaceletRef{}; // (3, 3, 3) no longer listed
    const TCubeArray before = GameState.Cube;
    AnimateMove(MakeMove(4, 1), host);
    EXPECT_EQ(host.painted[0][3][3][3].Angles[2], 45);
    EXPECT_EQ(host.painted[0][3][2][3].Angles[2], 49);
    EXPECT_EQ(GameState.Cube, before);
}

TEST_F(AnimationTest, SwitchedOffItDoesNothing) {
    host.enabled = false;
    const TCubeArray before = GameState.Cube;
    AnimateMove(MakeMove(4, 1), host);
    EXPECT_TRUE(host.events.empty());
    EXPECT_EQ(GameState.Cube, before);
}

} // namespace
