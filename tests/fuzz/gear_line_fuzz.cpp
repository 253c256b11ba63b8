// A piece of gear's save line: any line reads without harm, a line that
// reads writes back a line that reads to the same line, and the sums and
// texts of whatever was read stay defined.
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_support.h"
#include "game/item_instance.h"

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size) {
    auto piece = game::ItemInstance::deserialize(fuzz::text(data, size));
    if (!piece) return 0;
    std::string line = piece->serialize();
    auto again = game::ItemInstance::deserialize(line);
    fuzz::check(again != nullptr, "a written gear line does not read", line);
    fuzz::check(again->serialize() == line, "the gear line changed on a second round", line + "\n---\n" + again->serialize());
    piece->totalStats();
    piece->effectiveStats();
    fuzz::check(piece->starCount() >= 0 && piece->starCount() <= 6, "star count outside 0..6");
    piece->starString();
    piece->totalStatLine();
    piece->statLineVerbose();
    piece->socketLabel();
    return 0;
}
