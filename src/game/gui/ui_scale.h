// The interface unit: turns the view size into the sizes every menu, panel
// and widget uses, so the interface grows with the window and with the
// player's size setting. Screens build one on the fly whenever they lay out
// or draw; nothing is cached.
#pragma once

#include <algorithm>

namespace game {

struct UiScale {
    // The player's interface size factor (settings "ui_scale", 0.75..1.25).
    // Read only here, so a change shows in every scale built afterwards.
    static inline float globalScaleFactor = 1.0f;

    float viewWidth;
    float viewHeight;
    float tileUnit;
    float unit;  // base of every size
    float wideLimit;
    float tallLimit;
    float narrowLimit;
    float span7;  // upper bound of a panel's close button
    float span15;
    float span7b;
    float textLarge;
    float span3;
    float textSize;
    float span2;
    float span1_6;
    bool portrait;
    float span8Or5_5;
    float span2_8;
    float buttonHeight;  // natural height of buttons and chip bars
    float span8Or5;
    float span2b;
    float span1;
    float span1_5;
    float span8;
    float borderWidth;  // stroke of panel frames
    float lineWidth;    // stroke of widget borders

    // w, h: the view in pixels; t: the game view's interface unit (tile size
    // / 11.25), which caps the stroke widths so borders stay thin on small
    // tiles. The unit follows the larger of the height and 60 % of the width,
    // times the player's size factor.
    UiScale(float w, float h, float t) : UiScale(w, h, t, globalScaleFactor) {}
    // The same with another size factor (1 for layouts that ignore the player's).
    UiScale(float w, float h, float t, float factor)
        : viewWidth(w),
          viewHeight(h),
          tileUnit(t),
          unit(std::max(0.6f * w, h) / 100.0f * factor),
          wideLimit(std::min(1.4f * h, 0.88f * w)),
          tallLimit(0.92f * h),
          narrowLimit(std::min(0.85f * h, 0.55f * w)),
          span7(7.0f * unit),
          span15(15.0f * unit),
          span7b(7.0f * unit),
          textLarge(4.0f * unit),
          span3(3.0f * unit),
          textSize(2.5f * unit),
          span2(2.0f * unit),
          span1_6(1.6f * unit),
          portrait(h > w),
          span8Or5_5((portrait ? 5.5f : 8.0f) * unit),
          span2_8(2.8f * unit),
          buttonHeight((portrait ? 5.0f : 8.0f) * unit),
          span8Or5((portrait ? 5.0f : 8.0f) * unit),
          span2b(2.0f * unit),
          span1(unit),
          span1_5(1.5f * unit),
          span8(8.0f * unit),
          borderWidth(std::min(0.5f * unit, 1.5f * t)),
          lineWidth(std::min(0.3f * unit, 0.8f * t)) {}

    // k half-units: pxf(14) is a 7-unit grid cell, pxf(1) the kit's gap.
    float pxf(float k) const { return k * unit * 0.5f; }
    float pxf(double k) const { return static_cast<float>(k) * unit * 0.5f; }
    float pxf(int k) const { return static_cast<float>(k) * unit * 0.5f; }
};

}  // namespace game
