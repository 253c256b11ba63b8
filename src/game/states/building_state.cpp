// The building placement screen, pushed over the play screen to put a new
// object on the map or to move a placed one. For now it holds what its
// openers hand over and can be left again; the ghost, the placement checks
// and the button bar come with the placement rules.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "game/gui/rect.h"
#include "game/view/game_view.h"
#include "game/states/states.h"
#include "game/items/building_item.h"
#include "game/world/world_object.h"
#include "gfx/input.h"

namespace game {

namespace {

class BuildingState : public GameState {
public:
    BuildingState(GameView& gameView, ObjectType objectType, std::map<ItemType, int> buildCost,
                  WorldObject* moved, bool takenFromStock)
        : view(gameView),
          type(objectType),
          cost(std::move(buildCost)),
          relocateId(moved ? moved->id() : 0),
          fromStock(takenFromStock) {}

    void update(float /*dt*/) override {
        // The day's jobs (or a load) may have taken the object away. Only the
        // top screen may pop itself.
        if (relocateId != 0 && view.states.top() == this && !relocated()) cancelBuild();
    }
    void draw(gfx::Canvas& /*canvas*/, gfx::Paint& /*paint*/) override {}
    bool onTouch(input::MotionEvent const& /*e*/) override { return true; }

    bool onKeyDown(int key) override {
        if (key != input::kKeyBack && key != input::kKeyEscape) return false;
        cancelBuild();
        return true;
    }

    char const* name() const override { return "Building"; }

    GameView& view;
    ObjectType type;
    std::map<ItemType, int> cost;  // paid on each placement
    // The object being moved, by id (0 for a new one): a pointer could
    // outlive it. Look it up with relocated() before every use.
    std::uint64_t relocateId;
    bool fromStock;  // the opener took one placeable item from the backpack
    int hoverX = -1;
    int hoverY = -1;
    bool canPlace = false;
    int rotation = 0;
    std::string message;
    gui::Rect cancelRect;
    gui::Rect confirmRect;
    gui::Rect rotateRect;

private:
    // The object being moved while it still exists; null otherwise.
    WorldObject* relocated() const { return view.world ? view.world->objectById(relocateId) : nullptr; }

    // Leaves the mode; an item taken from the backpack goes back into it.
    void cancelBuild() {
        if (fromStock && view.player) {
            ItemType item = buildingItemType(type);
            if (item != kNoItem) view.player->addItem(item, 1);
        }
        view.states.pop();
    }
};

}  // namespace

std::unique_ptr<GameState> makeBuildingState(GameView& view, ObjectType type, std::map<ItemType, int> cost,
                                             WorldObject* relocate, bool fromStock) {
    return std::make_unique<BuildingState>(view, type, std::move(cost), relocate, fromStock);
}

bool buildingOf(GameState const& screen, ObjectType* type, std::map<ItemType, int>* cost, std::uint64_t* relocateId,
                bool* fromStock) {
    auto const* building = dynamic_cast<BuildingState const*>(&screen);
    if (!building) return false;
    *type = building->type;
    *cost = building->cost;
    *relocateId = building->relocateId;
    *fromStock = building->fromStock;
    return true;
}

}  // namespace game
