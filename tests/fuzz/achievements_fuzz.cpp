// The two achievement save texts (the input cut at its first line feed):
// any texts read without harm and write back the same after one round.
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_support.h"
#include "game/achievements.h"

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size) {
    auto texts = fuzz::split(fuzz::text(data, size), '\n', 2);
    game::AchievementManager achievements;
    achievements.deserialize(texts[0], texts[1]);
    std::string unlocked = achievements.serializeUnlocked();
    std::string counters = achievements.serializeCounters();
    game::AchievementManager again;
    again.deserialize(unlocked, counters);
    fuzz::check(again.serializeUnlocked() == unlocked, "the unlocked ids changed on a second round",
                unlocked + "\n---\n" + again.serializeUnlocked());
    fuzz::check(again.serializeCounters() == counters, "the counters changed on a second round",
                counters + "\n---\n" + again.serializeCounters());
    for (auto const& [id, count] : again.counters) again.increment(id, 1);
    return 0;
}
