#include "game/save_format.h"

namespace game {

namespace {

struct EntryGroup {
    void (*write)(SlotWriter&, GameModel const&, SaveStamp const&);
    void (*read)(SlotReader const&, GameModel&, float*);
};

// The one order of a slot's groups, for saving and loading alike. The world
// group reads the objects before the farm plots; the progression group comes
// last because recipe unlocks and station queues look at the loaded objects.
constexpr EntryGroup kEntryGroups[] = {
    {writeHeaderGroup, readHeaderGroup},
    {writePlayerGroup, readPlayerGroup},
    {writeWorldGroup, readWorldGroup},
    {writeProgressionGroup, readProgressionGroup},
};

}  // namespace

void writeSlotEntries(SlotWriter& slot, GameModel const& game, SaveStamp const& stamp) {
    for (EntryGroup const& group : kEntryGroups) group.write(slot, game, stamp);
}

void readSlotEntries(SlotReader const& slot, GameModel& game, float* dayTimerOut) {
    for (EntryGroup const& group : kEntryGroups) group.read(slot, game, dayTimerOut);
}

}  // namespace game
