// The job board's save text: any text reads without harm, no longer than
// hiring makes the board (at any level, one active job a type), what it reads
// writes back the same after one round, and the labels of the read jobs stay
// defined.
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_support.h"
#include "game/job_board.h"

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size) {
    game::JobBoard board;
    board.deserialize(fuzz::text(data, size));
    std::string first = board.serialize();
    game::JobBoard again;
    again.deserialize(first);
    std::string second = again.serialize();
    fuzz::check(first == second, "the board's save text changed on a second round", first + "\n---\n" + second);
    int level = 0;
    for (char const c : fuzz::text(data, size)) level = (level * 31 + static_cast<unsigned char>(c)) % 1000;
    game::JobBoard atLevel;
    atLevel.deserialize(fuzz::text(data, size), level);
    fuzz::check(static_cast<long long>(atLevel.jobs.size()) <= game::JobBoard::maxJobs(level),
                "more jobs than the level allows");
    bool active[game::kJobTypeCount] = {};
    for (game::BoardJob const& job : board.jobs) {
        job.finished();
        job.remainingRuns();
        if (!job.active) continue;
        int const type = static_cast<int>(job.type);
        fuzz::check(!active[type], "two active jobs of a type");
        active[type] = true;
    }
    return 0;
}
