// Figures of the world's creatures and critters. Each is drawn at its own
// pixel position minus the camera offset (camX, camY), so the world's draw
// pass hands every one the same two numbers. A figure whose drawing does
// not exist yet draws nothing.
#pragma once

namespace gfx {
class Canvas;
class Paint;
}  // namespace gfx

namespace game {

class Chicken;
class Creature;
class DecoBird;
class DecoShark;
class GuardDog;
class Horse;
class JumpingFish;
class NightMob;
class Rabbit;
class RoamingCow;
class RoamingSheep;
class WildSheep;

// A wolf, beaver, bear, deer or boar: its body, health bar and level.
void drawCreature(Creature const& creature, gfx::Canvas& canvas, gfx::Paint& paint, float camX, float camY);
void drawGuardDog(GuardDog const& dog, gfx::Canvas& canvas, gfx::Paint& paint, float camX, float camY);
void drawSkeleton(NightMob const& skeleton, gfx::Canvas& canvas, gfx::Paint& paint, float camX, float camY);
void drawZombie(NightMob const& zombie, gfx::Canvas& canvas, gfx::Paint& paint, float camX, float camY);
void drawRabbit(Rabbit const& rabbit, gfx::Canvas& canvas, gfx::Paint& paint, float camX, float camY);
void drawChicken(Chicken const& chicken, gfx::Canvas& canvas, gfx::Paint& paint, float camX, float camY);
void drawWildSheep(WildSheep const& sheep, gfx::Canvas& canvas, gfx::Paint& paint, float camX, float camY);
void drawJumpingFish(JumpingFish const& fish, gfx::Canvas& canvas, gfx::Paint& paint, float camX, float camY);
void drawDecoShark(DecoShark const& shark, gfx::Canvas& canvas, gfx::Paint& paint, float camX, float camY);
void drawDecoBird(DecoBird const& bird, gfx::Canvas& canvas, gfx::Paint& paint, float camX, float camY);
void drawHorse(Horse const& horse, gfx::Canvas& canvas, gfx::Paint& paint, float camX, float camY);
void drawRoamingCow(RoamingCow const& cow, gfx::Canvas& canvas, gfx::Paint& paint, float camX, float camY);
void drawRoamingSheep(RoamingSheep const& sheep, gfx::Canvas& canvas, gfx::Paint& paint, float camX, float camY);

}  // namespace game
