// Pen animal records and the horse colour table.
#include "game/world/pen_animal.h"

#include "core/rng.h"
#include "i18n/i18n.h"

namespace game {

const HorseColorInfo kHorseColors[kHorseColorCount] = {
    {0xffa06e3c, 0xff64411e, 0xff785028, "horse.brown", "Braunes Pferd", 1.15f, false},
    {0xff231e1c, 0xffe6e1dc, 0xff1c1816, "horse.black", "Schwarzes Pferd", 1.30f, false},
    {0xfff5f2ee, 0xffdcb95a, 0xffe6e1da, "horse.white", "Schimmel", 1.45f, false},
    {0xfff0eeeb, 0xff2d2826, 0xffc8c3be, "horse.spotted", "Aschenpubbel", 1.60f, true},
};

HorseColorInfo const& horseColorInfo(HorseColor color) {
    int i = static_cast<int>(color);
    return kHorseColors[i >= 0 && i < kHorseColorCount ? i : 0];
}

std::string horseColorName(HorseColor color) {
    HorseColorInfo const& row = horseColorInfo(color);
    return i18n::tr(row.nameKey, row.nameDe);
}

float StableHorse::speedMultiplier() const {
    return horseColorInfo(color).speed + 0.005f * static_cast<float>(level);
}

// The draws happen in field order: x, y, timer, direction x and y, facing.
PenAnimal::PenAnimal() {
    core::Rng& r = core::rng();
    penX = 0.2f + 0.6f * r.nextFloat();
    penY = 0.1f + 0.8f * r.nextFloat();
    stateTimer = 1.0f + 3.0f * r.nextFloat();
    dirX = 2.0f * r.nextFloat() - 1.0f;
    dirY = 2.0f * r.nextFloat() - 1.0f;
    facingRight = r.nextBool();
}

}  // namespace game
