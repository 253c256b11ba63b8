// The house room's public face: what the room is doing and where its buttons
// were last drawn. The screen itself comes from makeHouseInteriorState.
#pragma once

#include <vector>

namespace game {

// All button rectangles are 0 before the first draw.
struct HouseRoomLook {
    int selectedPiece = -1;
    int movingPiece = -1;
    int placingType = -1;  // an ItemType, -1 for none
    float avatarX = 0.0f, avatarY = 0.0f;
    float targetX = -1.0f, targetY = -1.0f;
    bool walking = false;
    int facing = 0;  // a FaceDir
    float walkPhase = 0.0f;
    float roomX = 0.0f, roomY = 0.0f, cellSize = 1.0f;
    struct Button {
        int type = -1;  // an ItemType for a sidebar button
        float x = 0.0f, y = 0.0f, w = 0.0f, h = 0.0f;
    };
    Button exit, rotate, move, takeBack;
    std::vector<Button> sidebar;
};

class HouseRoomScreen {
public:
    virtual ~HouseRoomScreen() = default;

    virtual HouseRoomLook look() const = 0;
};

}  // namespace game
