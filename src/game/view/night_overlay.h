// The darkness of the night over the play screen: one layer in the night
// colour with a soft hole around every placed light in view, and each
// light's flickering glow.
#pragma once

#include <cstdint>
#include <vector>

namespace gfx {
class Canvas;
}  // namespace gfx

namespace game {

class World;
struct Camera;
class WorldObject;

// A light object as it shows on screen: its disc's centre and radius in
// view pixels.
struct ScreenLight {
    WorldObject const* object;
    float x;
    float y;
    float radius;
};

// Every light object of the world (in list order) whose disc, of its light
// radius times `radiusShare`, touches the view of viewWidth x viewHeight:
// edges count, a disc wholly outside does not.
void lightsInView(World const& world, Camera const& camera, float viewWidth, float viewHeight, float radiusShare,
                  std::vector<ScreenLight>& out);

// The glow colour of a light at the given darkness: its light colour with
// alpha int(darkness x 70).
std::uint32_t glowColor(WorldObject const& light, float darkness);
// A glow's radius at this moment: it breathes by 5 % with the object's own
// clock, so lights flicker out of step.
float glowRadius(WorldObject const& light, float baseRadius);

// Darkens the view (0, 0) .. (viewWidth, viewHeight) of the canvas for a
// darkness in 0..1 and lights it up around the lights in view. Draws
// nothing at a darkness of 0.01 or below.
void drawNightOverlay(World const& world, Camera const& camera, gfx::Canvas& canvas, float darkness, float viewWidth,
                      float viewHeight);

}  // namespace game
