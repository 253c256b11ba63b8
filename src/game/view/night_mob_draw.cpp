// The night mobs' figures: a rattling skeleton with its health bar and a
// shambling zombie, both on a grid of twelfths over the mob's tile, mirrored
// when facing right; a burning skeleton turns to fire colours and fades, a
// burning zombie is a flame column that sinks as it burns out.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "game/view/tile_twelfths.h"
#include "game/view/world_figures.h"
#include "game/world/night_mob.h"
#include "gfx/canvas.h"
#include "gfx/color.h"
#include "gfx/paint.h"

namespace game {

namespace {

constexpr std::uint32_t kBone = 0xffe6e4d7u;
constexpr std::uint32_t kBoneHurt = 0xffff9696u;
constexpr std::uint32_t kSkeletonEyes = 0xffc8281eu;
constexpr std::uint32_t kRibLines = 0xff96948au;
constexpr std::uint32_t kSkeletonMouth = 0xff1e1914u;
constexpr std::uint32_t kSkeletonShadow = 0x37000000u;
constexpr std::uint32_t kSkeletonBarBack = 0xb4141414u;
constexpr std::uint32_t kSkeletonBarFill = 0xffc8c8d2u;

constexpr std::uint32_t kShirt = 0xff4a4458u;
constexpr std::uint32_t kTrousers = 0xff3a3642u;
constexpr std::uint32_t kBackArm = 0xff3e5434u;
constexpr std::uint32_t kFrontArm = 0xff526c46u;  // and the jaw
constexpr std::uint32_t kSkin = 0xff6c8a5cu;      // hands and head
constexpr std::uint32_t kBackArmHurt = 0xffaf9494u;
constexpr std::uint32_t kFrontArmHurt = 0xffc8aaaau;
constexpr std::uint32_t kSkinHurt = 0xffe6c8c8u;
constexpr std::uint32_t kZombieEyes = 0xffe8f0b4u;
constexpr std::uint32_t kPupils = 0xff283c1eu;
constexpr std::uint32_t kShirtTear = 0x781e1c24u;
constexpr std::uint32_t kZombieShadow = 0x46000000u;
constexpr std::uint32_t kZombieBarBack = 0xbe141414u;
constexpr std::uint32_t kZombieBarFill = 0xffb43c32u;
constexpr std::uint32_t kFlameOuter = 0xff9628u;  // alpha by the burn
constexpr std::uint32_t kFlameInner = 0xffdc78u;

using gfx::channel;
using gfx::withAlpha;

// Mirrors the canvas about the tile's vertical centre line for a figure
// facing right; the caller restores.
void faceWay(gfx::Canvas& canvas, bool right, float x, float s) {
    // The state is saved even when nothing is mirrored, so the caller's restore always has its
    // match. With x = 100 and s = 48 the axis is at 124, and a point at 110 lands at 138.
    canvas.save();
    if (right) canvas.scale(-1.0f, 1.0f, x + 0.5f * s, 0.0f);
}

}  // namespace

void drawSkeleton(NightMob const& k, gfx::Canvas& canvas, gfx::Paint& paint, float camX, float camY) {
    if (k.dead) return;
    float const s = k.ts();
    float const x = k.pixelX - camX;
    float const y = k.pixelY - camY;
    TileTwelfths g{canvas, paint, x, y, s / 12.0f};

    bool const walking = k.stepProgress < 1.0f;
    // Standing still uses the same motion, only slower and at a quarter of the swing. The bob runs
    // at twice the angle, so the head dips twice for each full swing of the legs.
    float const angle = (walking ? 11.0f : 3.0f) * k.animTime;
    float const swing = walking ? std::sin(angle) : 0.25f * std::sin(angle);
    float const bob = (walking ? 0.35f : 0.12f) * std::sin(2.0f * angle);  // twelfths down

    bool const burning = k.burning();
    std::uint32_t bone = k.hitFlash > 0.0f ? kBoneHurt : kBone;
    std::uint32_t eyes = kSkeletonEyes, ribs = kRibLines, mouth = kSkeletonMouth, shadow = kSkeletonShadow;
    if (burning) {
        // The share of the burn still left drives both the fade and the colour. At 0.4 the alpha
        // is 102 and the green 180, against 255 and 240 at the start. The fire colour replaces the
        // hurt tint.
        float const b = k.burnTimer / Skeleton::kBurnSeconds;
        int const a = channel(255.0f * b);
        bone = gfx::argb(a, 255, channel(100.0f * b + 140.0f), 0x3c);
        eyes = withAlpha(eyes, a);
        ribs = withAlpha(ribs, a);
        mouth = withAlpha(mouth, a);
        // 55 is the alpha the shadow has when not burning, so it fades in step with the bones: at
        // a = 102 it drops to 22.
        shadow = withAlpha(shadow, a * 55 / 255);
    }

    faceWay(canvas, k.facingRight, x, s);
    // Parts are painted from back to front: the torso covers the inner ends of the limbs, the rib
    // lines go on the torso, and the head comes last with its face. Only the head and face take
    // the bob.
    g.box(shadow, 2.0f, 10.0f, 10.8f, 11.6f);
    float const leftLeg = 0.9f * swing;
    g.box(bone, 4.2f + leftLeg, 5.6f + leftLeg, 8.5f, 11.5f);
    g.box(bone, 6.4f - leftLeg, 7.8f - leftLeg, 8.5f, 11.5f);
    float const leftArm = -0.7f * swing;
    g.box(bone, 1.5f, 4.0f, 5.5f + leftArm, 6.5f + leftArm);
    g.box(bone, 8.0f, 10.5f, 5.5f - leftArm, 6.5f - leftArm);
    g.box(bone, 4.0f, 8.0f, 5.5f, 8.5f);
    g.box(ribs, 4.0f, 8.0f, 6.2f, 6.6f);
    g.box(ribs, 4.0f, 8.0f, 7.2f, 7.6f);
    g.box(bone, 3.0f, 9.0f, 0.5f + bob, 5.0f + bob);
    g.box(eyes, 4.2f, 5.6f, 2.0f + bob, 3.4f + bob);
    g.box(eyes, 6.4f, 7.8f, 2.0f + bob, 3.4f + bob);
    g.box(mouth, 4.5f, 7.5f, 4.2f + bob, 4.8f + bob);
    canvas.restore();

    // This return has to stay after the restore, or a burning skeleton would leave its saved state
    // on the canvas.
    if (burning) return;
    // The bar is placed after the restore, so it empties towards the left whichever way the
    // skeleton faces. It spans the middle 0.8 of the tile and floats above it: for s = 48 it is
    // 38.4 wide and starts 9.12 above the tile's top.
    float const bx = x + 0.1f * s;
    float const by = y - 0.19f * s;
    paint.color = kSkeletonBarBack;
    canvas.drawRect(bx, by, bx + 0.8f * s, by + 0.09f * s, paint);
    // Both counts become floats first, as an integer division would give 0 for any wounded
    // skeleton. The clamp keeps the fill within its back.
    float const share = std::clamp(static_cast<float>(k.hp) / static_cast<float>(Skeleton::kHitPoints), 0.0f, 1.0f);
    if (share > 0.0f) {
        paint.color = kSkeletonBarFill;
        canvas.drawRect(bx, by, bx + 0.8f * s * share, by + 0.09f * s, paint);
    }
}

void drawZombie(NightMob const& z, gfx::Canvas& canvas, gfx::Paint& paint, float camX, float camY) {
    if (z.dead) return;
    float const s = z.ts();
    float const x = z.pixelX - camX;
    float const y = z.pixelY - camY;
    TileTwelfths g{canvas, paint, x, y, s / 12.0f};

    if (z.burning()) {
        float const b = std::clamp(z.burnTimer / Zombie::kBurnSeconds, 0.0f, 1.0f);
        // The top edges sink by up to six twelfths while the bottoms stay put. Half burnt out, the
        // outer flame starts at 5 with alpha 110 and the inner one at 6 with alpha 90. Both are
        // symmetric about the tile's centre, so this branch needs no mirroring.
        float const l = (1.0f - b) * 6.0f;
        g.box(withAlpha(kFlameOuter, channel(220.0f * b)), 3.0f, 9.0f, 2.0f + l, 12.0f);
        g.box(withAlpha(kFlameInner, channel(180.0f * b)), 4.5f, 7.5f, 3.0f + l, 10.0f);
        return;
    }

    bool const walking = z.stepProgress < 1.0f;
    float const angle = (walking ? 5.2f : 1.8f) * z.animTime;
    float const h = std::sin(angle);
    // The head's bob runs 0.9 radians ahead of the sway, so the two do not peak together and the
    // gait looks uneven.
    float const v = std::sin(angle + 0.9f);
    float const limb = walking ? h : 0.25f * h;
    // The sway keeps its full width when the zombie stands, unlike the limbs and the bob.
    float const sway = -0.3f * h;
    float const bob = (walking ? 0.35f : 0.12f) * v;
    float const front = (walking ? 0.45f : 0.15f) * limb;  // twelfths down
    // The back arm moves against the front one and 0.7 times as far: walking, at the peak, 0.45
    // down against 0.315 up.
    float const back = -0.7f * front;

    bool const hurt = z.hitFlash > 0.0f;
    std::uint32_t const backArm = hurt ? kBackArmHurt : kBackArm;
    std::uint32_t const frontArm = hurt ? kFrontArmHurt : kFrontArm;
    std::uint32_t const skin = hurt ? kSkinHurt : kSkin;

    faceWay(canvas, z.facingRight, x, s);
    g.box(kZombieShadow, 3.0f, 9.0f, 11.4f, 12.2f);
    // The legs take no sway, so the upper body leans over planted feet. One leg swings 0.85 and
    // the other only 0.4 the opposite way, which gives a limp.
    g.box(kTrousers, 4.0f + 0.85f * limb, 5.6f + 0.85f * limb, 8.4f, 11.6f);
    g.box(kTrousers, 6.4f - 0.4f * limb, 8.0f - 0.4f * limb, 8.4f, 11.2f);
    // Both arms reach forward, to the left, ahead of the body.
    g.box(backArm, 0.4f + sway, 4.6f + sway, 6.5f + back, 7.6f + back);
    g.box(skin, -0.6f + sway, 0.7f + sway, 6.9f + back, 8.2f + back);
    g.box(kShirt, 3.6f + sway, 8.4f + sway, 4.6f, 8.8f);
    g.box(kShirtTear, 5.2f + sway, 6.0f + sway, 5.6f, 8.0f);
    // Drawn after the shirt, so this arm crosses in front of the body, whereas the back arm was
    // drawn before it and is partly hidden.
    g.box(frontArm, 0.2f + sway, 4.4f + sway, 4.9f + front, 6.1f + front);
    g.box(skin, -0.9f + sway, 0.6f + sway, 5.2f + front, 6.6f + front);
    g.box(kShirt, 3.4f + sway, 4.8f + sway, 4.8f + front, 6.2f + front);
    g.box(skin, 3.7f + sway, 7.3f + sway, 1.4f + bob, 4.8f + bob);
    g.box(frontArm, 3.7f + sway, 7.3f + sway, 4.2f + bob, 4.8f + bob);
    g.box(kZombieEyes, 4.4f + sway, 5.2f + sway, 2.5f + bob, 3.3f + bob);
    g.box(kZombieEyes, 5.8f + sway, 6.6f + sway, 2.5f + bob, 3.3f + bob);
    g.box(kPupils, 4.6f + sway, 5.0f + sway, 2.7f + bob, 3.1f + bob);
    g.box(kPupils, 6.0f + sway, 6.4f + sway, 2.7f + bob, 3.1f + bob);
    canvas.restore();

    // An unhurt zombie shows no bar. The canvas is already restored here, so the bar fills from
    // the left for both facings.
    if (z.hp >= Zombie::kHitPoints) return;
    g.box(kZombieBarBack, 3.0f, 9.0f, 0.2f, 1.0f);
    float const share = std::clamp(static_cast<float>(z.hp) / static_cast<float>(Zombie::kHitPoints), 0.0f, 1.0f);
    // The full bar is six twelfths wide, so a quarter of the health fills it from 3 to 4.5.
    if (share > 0.0f) g.box(kZombieBarFill, 3.0f, 3.0f + 6.0f * share, 0.2f, 1.0f);
}

}  // namespace game
