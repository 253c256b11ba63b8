// The job board's save text: any text reads without harm, what it reads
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
    for (game::BoardJob const& job : board.jobs) {
        job.finished();
        job.remainingRuns();
    }
    return 0;
}
