// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
// The solver over many cubes: how many it solves, how long the solutions are in quarter turns,
// how long a solve takes once the tables exist, and what the tables cost. Prints a table.
//   solver_bench [cubes per row, 10000 by default] [positions a search looks at] [row]
// where row is random, 25 or 100 (all three by default), to run the rows on separate cores.
#include "model/Construction.h"
#include "model/GameState.h"
#include "model/LayerTables.h"
#include "model/Solved.h"
#include "model/Turns.h"
#include "solver/Solver.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <time.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

solver::TSearchLimits Limits;

double Milliseconds(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// The time this thread has spent on a core, in milliseconds: on a shared machine the clock
// also counts the time other programs had the core.
double CpuMilliseconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return 1e3 * static_cast<double>(t.tv_sec) + 1e-6 * static_cast<double>(t.tv_nsec);
}

// A cube drawn uniformly among all that can be solved.
solver::TCubieCube RandomCube(std::mt19937& random) {
    solver::TCubieCube c = solver::SolvedCubie();
    std::shuffle(c.cp.begin(), c.cp.end(), random);
    std::shuffle(c.ep.begin(), c.ep.end(), random);
    if (solver::OddPermutation(c.cp.data(), 8) != solver::OddPermutation(c.ep.data(), 12))
        std::swap(c.ep[0], c.ep[1]);
    solver::SetTwist(c, static_cast<int>(random() % solver::TwistCount));
    solver::SetFlip(c, static_cast<int>(random() % solver::FlipCount));
    return c;
}

struct Row {
    std::string name;
    int cubes = 0, solved = 0;
    long turns = 0;
    int longest = 0;
    std::vector<double> times, cpuTimes;
};

void Print(const Row& r) {
    std::vector<double> t = r.times, c = r.cpuTimes;
    std::sort(t.begin(), t.end());
    std::sort(c.begin(), c.end());
    auto at = [](const std::vector<double>& v, double q) {
        return v.empty() ? 0.0 : v[static_cast<std::size_t>(q * (v.size() - 1))];
    };
    std::printf("| %-22s | %6d | %7.2f %% | %5.2f | %3d | %7.3f | %7.3f | %7.3f | %7.3f | %7.3f | "
                "%7.3f |\n",
                r.name.c_str(), r.cubes, 100.0 * r.solved / std::max(1, r.cubes),
                static_cast<double>(r.turns) / std::max(1, r.cubes), r.longest, at(t, 0.5),
                at(t, 0.99), at(t, 1.0), at(c, 0.5), at(c, 0.99), at(c, 1.0));
}

void Count(Row& r, const solver::TSolution& s, bool solved, Clock::duration took, double cpu) {
    ++r.cubes;
    r.solved += solved && s.Fault == solver::TCubeFault::None;
    r.turns += static_cast<long>(s.Turns.size());
    r.longest = std::max(r.longest, static_cast<int>(s.Turns.size()));
    r.times.push_back(Milliseconds(took));
    r.cpuTimes.push_back(cpu);
}

Row RandomRow(const solver::TSolverTables& tables, int cubes) {
    Row r;
    r.name = "random cubes";
    std::mt19937 random(2026);
    for (int i = 0; i < cubes; ++i) {
        const solver::TCubieCube cube = RandomCube(random);
        const double cpu = CpuMilliseconds();
        const Clock::time_point start = Clock::now();
        const solver::TSolution s = solver::SolveCubie(cube, tables, Limits);
        const Clock::duration took = Clock::now() - start;
        const double cpuTook = CpuMilliseconds() - cpu;
        solver::TCubieCube c = cube;
        for (const solver::TSideTurn& t : s.Turns)
            c = solver::Moved(c, 3 * (t.Side - 1) + (t.Clockwise ? 0 : 2));
        Count(r, s, c == solver::SolvedCubie(), took, cpuTook);
    }
    return r;
}

// The game's own scrambles one after another, as new games in one run draw them; the check
// is the game's: its side turns applied, its solved test.
Row ScrambleRow(const solver::TSolverTables& tables, int cubes, int difficulty) {
    Row r;
    r.name = "game scramble, " + std::to_string(difficulty) + " turns";
    ResetGameState();
    for (int i = 0; i < cubes; ++i) {
        BuildCube();
        BuildLayers();
        for (int turn = 0; turn < difficulty; ++turn)
            DoMove(TFaceletRef{}, TFaceletRef{}, ScrambleMove());
        const double cpu = CpuMilliseconds();
        const Clock::time_point start = Clock::now();
        const solver::TSolution s = solver::SolveCube(GameState.Cube, tables, Limits);
        const Clock::duration took = Clock::now() - start;
        const double cpuTook = CpuMilliseconds() - cpu;
        for (const solver::TSideTurn& t : s.Turns)
            DoMove(TFaceletRef{}, TFaceletRef{}, SideTurn(t.Side, t.Clockwise));
        Count(r, s, IsSolved(), took, cpuTook);
    }
    return r;
}

} // namespace

int main(int argc, char** argv) {
    const int cubes = argc > 1 ? std::atoi(argv[1]) : 10000;
    if (argc > 2 && std::atoll(argv[2]) > 0)
        Limits.Nodes = std::atoll(argv[2]);
    const Clock::time_point start = Clock::now();
    const auto tables = std::make_unique<const solver::TSolverTables>();
    const double build = Milliseconds(Clock::now() - start);
    std::printf("Tables: %.1f MB, built in %.0f ms on one core\n\n",
                static_cast<double>(tables->Bytes()) / (1024.0 * 1024.0), build);
    // Times on the clock, then on the core (the thread's own time).
    std::printf("| cubes                  | count  | solved    | mean  | max | median  | p99     | "
                "max     | cpu med | cpu p99 | cpu max |\n");
    std::printf("|                        |        |           | (QTM) |     | (ms)    | (ms)    | "
                "(ms)    | (ms)    | (ms)    | (ms)    |\n");
    std::printf("|------------------------|--------|-----------|-------|-----|---------|---------|-"
                "--------|---------|---------|---------|\n");
    const std::string row = argc > 3 ? argv[3] : "";
    if (row.empty() || row == "random")
        Print(RandomRow(*tables, cubes));
    if (row.empty() || row == "25")
        Print(ScrambleRow(*tables, cubes, 25));
    if (row.empty() || row == "100")
        Print(ScrambleRow(*tables, cubes, 100));
    return 0;
}
