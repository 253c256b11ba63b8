// The active quests' save text: any text reads without harm and what it
// reads writes back the same after one round.
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_support.h"
#include "game/quest_manager.h"

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size) {
    game::QuestManager quests;
    quests.deserializeActive(fuzz::text(data, size));
    std::string first = quests.serializeActive();
    game::QuestManager again;
    again.deserializeActive(first);
    std::string second = again.serializeActive();
    fuzz::check(first == second, "the quests' save text changed on a second round", first + "\n---\n" + second);
    return 0;
}
