// What a creature on the map reads of its world: the ground it walks on, the
// placed objects (traps, buildings), the map's size, the tile size and the
// farm's guard dog, if there is one. A small value pointing at the world's
// parts, so the creatures the lists hold by value stay copyable. The world
// owns the parts, is never copied or moved and outlives its creatures.
#pragma once

#include <memory>

namespace game {

class GuardDog;
class Ground;
class ObjectStore;

class Surroundings {
public:
    // `dog` is the world's place for its guard dog, read at every look-up
    // because the dog may be set down, replaced or taken away at any time;
    // null where there is never a dog.
    Surroundings(Ground& ground, ObjectStore& objects, int width, int height, int tileSize,
                 std::unique_ptr<GuardDog> const* dog = nullptr)
        : ground_(&ground), objects_(&objects), dog_(dog), width_(width), height_(height), tileSize_(tileSize) {}

    Ground& ground() const { return *ground_; }
    ObjectStore& objects() const { return *objects_; }
    int width() const { return width_; }
    int height() const { return height_; }
    int tileSize() const { return tileSize_; }
    bool onMap(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    // The guard dog stands within eight tiles (Euclidean, from its pixel
    // position) of the pixel point; false without a dog.
    bool guardDogScares(float px, float py) const;
    // The dog's pixel position; (0, 0) without a dog.
    void guardDogPosition(float& px, float& py) const;

private:
    Ground* ground_;
    ObjectStore* objects_;
    std::unique_ptr<GuardDog> const* dog_;
    int width_;
    int height_;
    int tileSize_;
};

}  // namespace game
