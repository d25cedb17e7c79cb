// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "solver/CubieCube.h"

#include "model/SideAxes.h"

namespace solver {

namespace {

// Derives the solver's cube from geometry: the place lists give corners and edges their
// coordinates and sticker sides, and rotating those yields what each quarter turn moves, twists
// and flips. Moved applies these effects to a TCubieCube. The coordinate functions pack one part
// of the cube into a dense number, and their Set counterparts build a part that gives that number
// again. LabelAt goes from pieces back to stickers, which with FromLabels lets SeenRotated turn
// the whole cube. Everything rests on one numbering of places and pieces, with the middle-slice
// edges last, at 8 to 11.
struct TVec {
    int x, y, z;
    bool operator==(const TVec&) const = default;
};

// A side's outward normal.
TVec Normal(int side) {
    const TSideAxis a = SideAxisOf(side);
    return {a.Axis == 0 ? a.Sign : 0, a.Axis == 1 ? a.Sign : 0, a.Axis == 2 ? a.Sign : 0};
}

int SideOf(TVec n) {
    // Expects a vector along one axis; the first component that is not 0 decides.
    return n.x ? SideToward(0, n.x) : n.y ? SideToward(1, n.y) : SideToward(2, n.z);
}

int ZSide(int z) {
    return SideToward(2, z);
}
int YSide(int y) {
    return SideToward(1, y);
}
int XSide(int x) {
    return SideToward(0, x);
}

// A quarter turn about an axis (0 x, 1 y, 2 z) of sense 1 or -1, as the tests' reference
// cube turns: x carries y to z, y carries z to x, z carries x to y.
TVec Rotated(TVec v, int axis, int sense) {
    if (axis == 0)
        return {v.x, -sense * v.z, sense * v.y};
    if (axis == 1)
        return {sense * v.z, v.y, -sense * v.x};
    return {-sense * v.y, sense * v.x, v.z};
}

// Where each place's piece comes from under a move, and what it adds to its orientation.
struct TMoveEffect {
    std::array<std::uint8_t, CornerCount> cornerFrom{}, cornerTwist{};
    std::array<std::uint8_t, EdgeCount> edgeFrom{}, edgeFlip{};
};

// The clockwise quarter turn of a side, seen facing it (the frame is left-handed as seen, so
// that is a positive turn about the outward normal).
TMoveEffect QuarterTurn(int side) {
    const TVec n = Normal(side);
    const int axis = n.x ? 0 : n.y ? 1 : 2;
    // A normal has a single component that is not 0, so the sum is its sign. It serves both as the
    // coordinate of the side's layer and as the sense of the turn.
    const int outward = n.x + n.y + n.z;
    auto along = [axis](TVec v) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; };
    TMoveEffect e;
    const auto& corners = CornerPlaces();
    const auto& edges = EdgePlaces();
    // Places outside the turned layer must keep their own piece; left at zero, they would all draw
    // from place 0.
    for (int i = 0; i < CornerCount; ++i)
        e.cornerFrom[i] = static_cast<std::uint8_t>(i);
    for (int i = 0; i < EdgeCount; ++i)
        e.edgeFrom[i] = static_cast<std::uint8_t>(i);
    for (int a = 0; a < CornerCount; ++a) {
        const TCornerPlace& p = corners[a];
        if (along({p.x, p.y, p.z}) != outward)
            continue;
        const TVec to = Rotated({p.x, p.y, p.z}, axis, outward);
        for (int b = 0; b < CornerCount; ++b)
            if (corners[b].x == to.x && corners[b].y == to.y && corners[b].z == to.z) {
                // Follows the first sticker of place a to the side it lands on. Its index k among
                // the sides of place b is the twist, and since the sides run in the same cyclic
                // sense at every corner, the other two stickers shift by the same k. Turns of
                // sides 1 and 2 leave that sticker on its side, so they twist nothing.
                const int first = SideOf(Rotated(Normal(p.sides[0]), axis, outward));
                int k = 0;
                while (corners[b].sides[k] != first)
                    ++k;
                e.cornerFrom[b] = static_cast<std::uint8_t>(a);
                e.cornerTwist[b] = static_cast<std::uint8_t>(k);
            }
    }
    for (int a = 0; a < EdgeCount; ++a) {
        const TEdgePlace& p = edges[a];
        if (along({p.x, p.y, p.z}) != outward)
            continue;
        const TVec to = Rotated({p.x, p.y, p.z}, axis, outward);
        for (int b = 0; b < EdgeCount; ++b)
            if (edges[b].x == to.x && edges[b].y == to.y && edges[b].z == to.z) {
                const int first = SideOf(Rotated(Normal(p.sides[0]), axis, outward));
                e.edgeFrom[b] = static_cast<std::uint8_t>(a);
                // Only quarter turns of sides 3 and 5 come out as 1 here, for the four edges they
                // move.
                e.edgeFlip[b] = edges[b].sides[0] == first ? 0 : 1;
            }
    }
    return e;
}

// Reads from c and writes to a fresh r, because places exchange pieces in cycles and an update in
// place would overwrite pieces still to be read. Twists add modulo 3, flips modulo 2.
TCubieCube Apply(const TCubieCube& c, const TMoveEffect& e) {
    TCubieCube r;
    for (int b = 0; b < CornerCount; ++b) {
        r.cp[b] = c.cp[e.cornerFrom[b]];
        r.co[b] = static_cast<std::uint8_t>((c.co[e.cornerFrom[b]] + e.cornerTwist[b]) % 3);
    }
    for (int b = 0; b < EdgeCount; ++b) {
        r.ep[b] = c.ep[e.edgeFrom[b]];
        r.eo[b] = static_cast<std::uint8_t>(c.eo[e.edgeFrom[b]] ^ e.edgeFlip[b]);
    }
    return r;
}

// Built once on first use and indexed by side number, so entry 0 holds no turn.
const std::array<TMoveEffect, 7>& QuarterTurns() {
    static const std::array<TMoveEffect, 7> turns = [] {
        std::array<TMoveEffect, 7> t{};
        for (int s = 1; s <= 6; ++s)
            t[s] = QuarterTurn(s);
        return t;
    }();
    return turns;
}

int Binomial(int n, int k) {
    // SetSlice relies on this 0 for k above n, which lets the lowest places be chosen when the
    // remaining rank is 0.
    if (k < 0 || k > n)
        return 0;
    int r = 1;
    // The division is exact at each step, as r is then itself a binomial. For n = 11, k = 4 it
    // runs 8, 36, 120, 330.
    for (int i = 1; i <= k; ++i)
        r = r * (n - k + i) / i;
    return r;
}

// The rank of a permutation of 0..n-1 among all n! (Lehmer code).
int PermRank(const std::uint8_t* p, int n) {
    int rank = 0;
    for (int i = 0; i < n; ++i) {
        int smaller = 0;
        for (int j = i + 1; j < n; ++j)
            if (p[j] < p[i])
                ++smaller;
        // Each digit counts the later, smaller entries and has base n - i. For 2, 0, 1 the digits
        // are 2, 0, 0 and the rank goes 2, 4, 4; the identity has rank 0.
        rank = rank * (n - i) + smaller;
    }
    return rank;
}

// Undoes PermRank by taking the digits off from the last, whose base is 1, to the first. The local
// arrays limit n to 12.
void PermFromRank(std::uint8_t* p, int n, int rank) {
    int digits[12];
    for (int i = n - 1; i >= 0; --i) {
        digits[i] = rank % (n - i);
        rank /= n - i;
    }
    bool used[12] = {};
    for (int i = 0; i < n; ++i) {
        int d = digits[i];
        for (int v = 0; v < n; ++v)
            if (!used[v] && d-- == 0) {
                p[i] = static_cast<std::uint8_t>(v);
                used[v] = true;
                break;
            }
    }
}

} // namespace

// The index counts x fastest, then y, then z: place 0 is (-1, -1, -1) and place 7 is (1, 1, 1). A
// piece carries the number of its home place, so this order also fixes the values of the corner
// coordinates.
const std::array<TCornerPlace, CornerCount>& CornerPlaces() {
    static const std::array<TCornerPlace, CornerCount> places = [] {
        std::array<TCornerPlace, CornerCount> c{};
        int i = 0;
        for (int z : {-1, 1})
            for (int y : {-1, 1})
                for (int x : {-1, 1}) {
                    // The same hand everywhere: z, x, y when x * y * z > 0, else z, y, x.
                    if (x * y * z > 0)
                        c[i++] = {x, y, z, {ZSide(z), XSide(x), YSide(y)}};
                    else
                        c[i++] = {x, y, z, {ZSide(z), YSide(y), XSide(x)}};
                }
        return c;
    }();
    return places;
}

const std::array<TEdgePlace, EdgeCount>& EdgePlaces() {
    static const std::array<TEdgePlace, EdgeCount> places = [] {
        std::array<TEdgePlace, EdgeCount> e{};
        int i = 0;
        for (int z : {-1, 1}) {
            e[i++] = {0, -1, z, {ZSide(z), YSide(-1)}};
            e[i++] = {1, 0, z, {ZSide(z), XSide(1)}};
            e[i++] = {0, 1, z, {ZSide(z), YSide(1)}};
            e[i++] = {-1, 0, z, {ZSide(z), XSide(-1)}};
        }
        // The middle slice comes last, so that its pieces are the numbers from 8 up, as Slice and
        // SlicePerm assume.
        for (int y : {-1, 1})
            for (int x : {-1, 1})
                e[i++] = {x, y, 0, {YSide(y), XSide(x)}};
        return e;
    }();
    return places;
}

TCubieCube SolvedCubie() {
    TCubieCube c;
    for (int i = 0; i < CornerCount; ++i)
        c.cp[i] = static_cast<std::uint8_t>(i);
    for (int i = 0; i < EdgeCount; ++i)
        c.ep[i] = static_cast<std::uint8_t>(i);
    return c;
}

TCubieCube Moved(const TCubieCube& cube, int move) {
    const TMoveEffect& quarter = QuarterTurns()[MoveSide(move)];
    // One quarter turn is applied here and MovePower more below: move 5 is side 2 with power 2,
    // three quarter turns in all.
    TCubieCube c = Apply(cube, quarter);
    for (int p = 0; p < MovePower(move); ++p)
        c = Apply(c, quarter);
    return c;
}

int Twist(const TCubieCube& c) {
    int t = 0;
    // The last corner is left out, because the twists of a solvable cube sum to a multiple of 3
    // and the other seven settle it.
    for (int i = 0; i < CornerCount - 1; ++i)
        t = 3 * t + c.co[i];
    return t;
}

void SetTwist(TCubieCube& c, int twist) {
    int sum = 0;
    for (int i = CornerCount - 2; i >= 0; --i) {
        c.co[i] = static_cast<std::uint8_t>(twist % 3);
        sum += c.co[i];
        twist /= 3;
    }
    // Brings the sum to a multiple of 3: a sum of 4 gives 2. The outer remainder turns 3 into 0
    // when the sum already fits.
    c.co[CornerCount - 1] = static_cast<std::uint8_t>((3 - sum % 3) % 3);
}

int Flip(const TCubieCube& c) {
    int f = 0;
    for (int i = 0; i < EdgeCount - 1; ++i)
        f = 2 * f + c.eo[i];
    return f;
}

void SetFlip(TCubieCube& c, int flip) {
    int sum = 0;
    for (int i = EdgeCount - 2; i >= 0; --i) {
        c.eo[i] = static_cast<std::uint8_t>(flip % 2);
        sum += c.eo[i];
        flip /= 2;
    }
    // The last flip makes the sum even, as Flip leaves that edge out.
    c.eo[EdgeCount - 1] = static_cast<std::uint8_t>(sum % 2);
}

// Ranks which places hold slice edges, whatever their order. Places 8 to 11 give 8 + 36 + 120 +
// 330 = 494, which is SliceSolved, and places 0 to 3 give 0.
int Slice(const TCubieCube& c) {
    int rank = 0, k = 0;
    for (int i = 0; i < EdgeCount; ++i)
        if (c.ep[i] >= 8)
            rank += Binomial(i, ++k);
    return rank;
}

void SetSlice(TCubieCube& c, int slice) {
    // The largest places first, as the combinatorial number system decodes.
    bool inSlice[EdgeCount] = {};
    int k = 4;
    for (int i = EdgeCount - 1; i >= 0 && k > 0; --i)
        if (Binomial(i, k) <= slice) {
            slice -= Binomial(i, k);
            inSlice[i] = true;
            --k;
        }
    // Fills in all twelve edges, both groups in ascending order, so any earlier edge order is
    // lost. Set the slice before the orders within it.
    std::uint8_t nextSlice = 8, nextOther = 0;
    for (int i = 0; i < EdgeCount; ++i)
        c.ep[i] = inSlice[i] ? nextSlice++ : nextOther++;
}

int CornerPerm(const TCubieCube& c) {
    return PermRank(c.cp.data(), CornerCount);
}

void SetCornerPerm(TCubieCube& c, int perm) {
    PermFromRank(c.cp.data(), CornerCount, perm);
}

int EdgePerm(const TCubieCube& c) {
    return PermRank(c.ep.data(), 8);
}

void SetEdgePerm(TCubieCube& c, int perm) {
    PermFromRank(c.ep.data(), 8, perm);
}

int SlicePerm(const TCubieCube& c) {
    // Taking 8 off makes the pieces 0..3; any other piece at these places would make the rank
    // meaningless.
    std::uint8_t p[4];
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<std::uint8_t>(c.ep[8 + i] - 8);
    return PermRank(p, 4);
}

void SetSlicePerm(TCubieCube& c, int perm) {
    std::uint8_t p[4];
    PermFromRank(p, 4, perm);
    for (int i = 0; i < 4; ++i)
        c.ep[8 + i] = static_cast<std::uint8_t>(p[i] + 8);
}

int LabelAt(const TCubieCube& c, int x, int y, int z, int side) {
    const auto& corners = CornerPlaces();
    for (int i = 0; i < CornerCount; ++i)
        if (corners[i].x == x && corners[i].y == y && corners[i].z == z)
            for (int k = 0; k < 3; ++k)
                if (corners[i].sides[k] == side)
                    return corners[c.cp[i]].sides[(k + 3 - c.co[i]) % 3];
    const auto& edges = EdgePlaces();
    for (int i = 0; i < EdgeCount; ++i)
        if (edges[i].x == x && edges[i].y == y && edges[i].z == z)
            for (int k = 0; k < 2; ++k)
                if (edges[i].sides[k] == side)
                    return edges[c.ep[i]].sides[k ^ c.eo[i]];
    // Centres end here too, as they are neither corner nor edge places.
    return 0;
}

int RotatedSide(int side, int rotation, bool back) {
    if (rotation == 0)
        return side;
    // Rotation 1 turns about y and rotation 2 about x. With rotation 1, side 4 goes to side 1, and
    // back takes side 1 to side 4 again.
    return SideOf(Rotated(Normal(side), rotation == 1 ? 1 : 0, back ? -1 : 1));
}

TCubieCube SeenRotated(const TCubieCube& c, int rotation) {
    if (rotation == 0)
        return c;
    const int axis = rotation == 1 ? 1 : 0;
    TCubieCube r = c;
    FromLabels(r, [&](int x, int y, int z, int side) {
        // Looks each sticker up where it was before the turn, then turns the side it shows
        // forward. Turning the place and the shown side together keeps a solved cube solved.
        const TVec p = Rotated({x, y, z}, axis, -1);
        return RotatedSide(LabelAt(c, p.x, p.y, p.z, RotatedSide(side, rotation, true)), rotation,
                           false);
    });
    return r;
}

TCubieCube Inverse(const TCubieCube& c) {
    TCubieCube r;
    for (int i = 0; i < CornerCount; ++i) {
        // If place i holds piece p, the inverse holds piece i at place p. The twist is negated
        // modulo 3, while a flip is its own opposite.
        r.cp[c.cp[i]] = static_cast<std::uint8_t>(i);
        r.co[c.cp[i]] = static_cast<std::uint8_t>((3 - c.co[i]) % 3);
    }
    for (int i = 0; i < EdgeCount; ++i) {
        r.ep[c.ep[i]] = static_cast<std::uint8_t>(i);
        r.eo[c.ep[i]] = c.eo[i];
    }
    return r;
}

int SliceSorted(const TCubieCube& c) {
    std::uint8_t p[4];
    int k = 0;
    for (int i = 0; i < EdgeCount; ++i)
        if (c.ep[i] >= 8)
            p[k++] = static_cast<std::uint8_t>(c.ep[i] - 8);
    // The solved cube gives 494 * 24 + 0 = 11856. Dividing by 24 yields the places again, the
    // remainder the order.
    return Slice(c) * SlicePermCount + PermRank(p, 4);
}

void SetSliceSorted(TCubieCube& c, int sorted) {
    // Must come first: it marks the slice places with numbers from 8 up, which the loop below
    // finds and overwrites with the wanted order.
    SetSlice(c, sorted / SlicePermCount);
    std::uint8_t p[4];
    PermFromRank(p, 4, sorted % SlicePermCount);
    int k = 0;
    for (int i = 0; i < EdgeCount; ++i)
        if (c.ep[i] >= 8)
            c.ep[i] = static_cast<std::uint8_t>(p[k++] + 8);
}

bool OddPermutation(const std::uint8_t* p, int n) {
    int inversions = 0;
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j)
            if (p[j] < p[i])
                ++inversions;
    // Swapping two entries changes the parity of the inversions, so 1, 0, 2 with one inversion is
    // odd and 1, 2, 0 with two is even.
    return inversions % 2 != 0;
}

} // namespace solver
