// Build-time tool: draws the game's logo (a farm at sunrise in a round badge)
// with cairo and writes the two pictures of the asset pack.
//   draw_logo <large.png> <menu.png>
#include <cmath>
#include <cstdio>

#include <cairo.h>

namespace {

constexpr double kPi = 3.14159265358979323846;

// Takes 0xRRGGBB and replaces the context's source, so it must come before the fill or stroke it
// colours. 0xFFC93C becomes 1.0, 0.788, 0.235. The source stays set until the next call or a
// cairo_restore that undoes it.
void rgb(cairo_t* cr, unsigned hex, double alpha = 1.0) {
    cairo_set_source_rgba(cr, ((hex >> 16) & 0xFF) / 255.0, ((hex >> 8) & 0xFF) / 255.0,
                          (hex & 0xFF) / 255.0, alpha);
}

void sky(cairo_t* cr) {
    // The gradient ends at y = 0.62, and cairo extends a gradient's last colour past its end, so
    // the rest of the canvas gets the warm horizon tone until the land covers it.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, 0.62);
    cairo_pattern_add_color_stop_rgb(g, 0.0, 0.36, 0.62, 0.88);
    cairo_pattern_add_color_stop_rgb(g, 0.65, 0.70, 0.84, 0.93);
    cairo_pattern_add_color_stop_rgb(g, 1.0, 1.00, 0.86, 0.58);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    // The context holds its own reference to the pattern, so dropping ours here leaks nothing.
    cairo_pattern_destroy(g);
}

void sun(cairo_t* cr) {
    double cx = 0.64, cy = 0.33;
    // The outer stop has alpha 0, so painting the whole canvas leaves the sky beyond radius 0.34
    // as it was.
    cairo_pattern_t* glow = cairo_pattern_create_radial(cx, cy, 0.02, cx, cy, 0.34);
    cairo_pattern_add_color_stop_rgba(glow, 0.0, 1.0, 0.93, 0.55, 0.85);
    cairo_pattern_add_color_stop_rgba(glow, 1.0, 1.0, 0.93, 0.55, 0.0);
    cairo_set_source(cr, glow);
    cairo_paint(cr);
    cairo_pattern_destroy(glow);
    rgb(cr, 0xFFC93C, 0.55);
    for (int i = 0; i < 12; ++i) {
        // Twelve rays 30 degrees apart, the first at 15 degrees. Each is a triangle with its base
        // at radius 0.13 and its tip at 0.22, which leaves a thin gap around the disc of radius
        // 0.11.
        double a = i * kPi / 6 + kPi / 12;
        cairo_move_to(cr, cx + 0.13 * std::cos(a - 0.07), cy + 0.13 * std::sin(a - 0.07));
        cairo_line_to(cr, cx + 0.22 * std::cos(a), cy + 0.22 * std::sin(a));
        cairo_line_to(cr, cx + 0.13 * std::cos(a + 0.07), cy + 0.13 * std::sin(a + 0.07));
        cairo_close_path(cr);
    }
    cairo_fill(cr);
    rgb(cr, 0xFFB627);
    cairo_arc(cr, cx, cy, 0.11, 0, 2 * kPi);
    cairo_fill(cr);
    rgb(cr, 0xFFE08A, 0.8);
    cairo_arc(cr, cx - 0.03, cy - 0.03, 0.06, 0, 2 * kPi);
    cairo_fill(cr);
}

// Draws a filled ridge from edge to edge. Both curves have a control point level with the peak, so
// they join in a smooth crest, and the outline runs 0.1 past the unit square so that its sides and
// bottom never show.
void hill(cairo_t* cr, double baseY, double peakX, double peakY, unsigned top, unsigned bottom) {
    cairo_move_to(cr, -0.1, baseY);
    cairo_curve_to(cr, peakX - 0.35, baseY - 0.02, peakX - 0.2, peakY, peakX, peakY);
    cairo_curve_to(cr, peakX + 0.2, peakY, peakX + 0.35, baseY - 0.04, 1.1, baseY);
    cairo_line_to(cr, 1.1, 1.1);
    cairo_line_to(cr, -0.1, 1.1);
    cairo_close_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, peakY, 0, baseY + 0.2);
    cairo_pattern_add_color_stop_rgb(g, 0, ((top >> 16) & 0xFF) / 255.0, ((top >> 8) & 0xFF) / 255.0,
                                      (top & 0xFF) / 255.0);
    cairo_pattern_add_color_stop_rgb(g, 1, ((bottom >> 16) & 0xFF) / 255.0,
                                      ((bottom >> 8) & 0xFF) / 255.0, (bottom & 0xFF) / 255.0);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

// The point (x, y) is where the tree stands and s scales every part around it. The trunk reaches
// 0.01 * s below y, into the ground, and is drawn first so that the crown hides its top.
void tree(cairo_t* cr, double x, double y, double s) {
    rgb(cr, 0x6B4423);
    cairo_rectangle(cr, x - 0.012 * s, y - 0.05 * s, 0.024 * s, 0.06 * s);
    cairo_fill(cr);
    rgb(cr, 0x2F7D32);
    cairo_arc(cr, x, y - 0.085 * s, 0.055 * s, 0, 2 * kPi);
    cairo_fill(cr);
    rgb(cr, 0x4CAF50);
    cairo_arc(cr, x - 0.018 * s, y - 0.1 * s, 0.03 * s, 0, 2 * kPi);
    cairo_fill(cr);
}

void field(cairo_t* cr) {
    // Ploughed rows running toward the horizon.
    cairo_move_to(cr, -0.1, 1.1);
    cairo_line_to(cr, 0.05, 0.70);
    cairo_line_to(cr, 0.52, 0.70);
    cairo_line_to(cr, 0.62, 1.1);
    cairo_close_path(cr);
    rgb(cr, 0x8D5A2B);
    cairo_fill(cr);
    for (int i = 0; i <= 6; ++i) {
        double t = i / 6.0;
        // Furrow ends are spread evenly along the field's top edge (0.05 to 0.52, width 0.47) and
        // bottom edge (-0.1 to 0.62, width 0.72). For i = 3 the line runs from x = 0.285 to 0.26.
        // These numbers must change together with the outline above.
        double topX = 0.05 + t * 0.47, bottomX = -0.1 + t * 0.72;
        rgb(cr, 0x6D4220);
        cairo_set_line_width(cr, 0.012);
        cairo_move_to(cr, topX, 0.70);
        cairo_line_to(cr, bottomX, 1.1);
        cairo_stroke(cr);
        // Seven furrows enclose six gaps, so the last one has no plants after it.
        if (i < 6) {
            // Young plants between the furrows.
            double midTop = topX + 0.47 / 12, midBottom = bottomX + 0.72 / 12;
            for (int k = 1; k < 6; ++k) {
                double f = k / 6.0;
                double px = midTop + (midBottom - midTop) * f, py = 0.70 + 0.40 * f;
                // Plants grow toward the viewer: s is about 0.011 at k = 1 and 0.025 at k = 5.
                double s = 0.008 + 0.02 * f;
                rgb(cr, 0x7CC242);
                cairo_move_to(cr, px, py);
                // Four curves make two mirrored leaves, each going from the foot to a tip and
                // back.
                cairo_curve_to(cr, px - s, py - s, px - 1.6 * s, py - 0.4 * s, px - 1.8 * s, py - 1.4 * s);
                cairo_curve_to(cr, px - 0.6 * s, py - 1.4 * s, px, py - 0.8 * s, px, py);
                cairo_curve_to(cr, px, py - 0.8 * s, px + 0.6 * s, py - 1.4 * s, px + 1.8 * s, py - 1.4 * s);
                cairo_curve_to(cr, px + 1.6 * s, py - 0.4 * s, px + s, py - s, px, py);
                cairo_fill(cr);
            }
        }
    }
}

void barn(cairo_t* cr) {
    double x = 0.56, y = 0.60, w = 0.30, h = 0.20;
    rgb(cr, 0x000000, 0.18);  // shadow
    cairo_save(cr);
    cairo_translate(cr, x + w / 2 + 0.03, y + h + 0.012);
    cairo_scale(cr, w * 0.65, 0.025);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    // Cairo transforms points as they are added and the path is not part of the saved state, so
    // the unit circle stays an ellipse after the restore. A fill or stroke then works in the
    // normal scale.
    cairo_restore(cr);
    cairo_fill(cr);
    rgb(cr, 0xB3261E);
    cairo_rectangle(cr, x, y, w, h);
    cairo_fill(cr);
    // Boards.
    rgb(cr, 0x8E1B15);
    cairo_set_line_width(cr, 0.004);
    for (int i = 1; i < 8; ++i) {
        cairo_move_to(cr, x + w * i / 8, y);
        cairo_line_to(cr, x + w * i / 8, y + h);
    }
    cairo_stroke(cr);
    // Roof.
    rgb(cr, 0x5D4037);
    // Drawn after the wall and boards to cover their top edge; the eaves overhang by 0.03 on each
    // side.
    cairo_move_to(cr, x - 0.03, y + 0.01);
    cairo_line_to(cr, x + 0.04, y - 0.10);
    cairo_line_to(cr, x + w - 0.04, y - 0.10);
    cairo_line_to(cr, x + w + 0.03, y + 0.01);
    cairo_close_path(cr);
    cairo_fill(cr);
    rgb(cr, 0x795548);
    cairo_move_to(cr, x + 0.04, y - 0.10);
    cairo_line_to(cr, x + w - 0.04, y - 0.10);
    cairo_line_to(cr, x + w - 0.02, y - 0.075);
    cairo_line_to(cr, x + 0.02, y - 0.075);
    cairo_close_path(cr);
    cairo_fill(cr);
    // Door with its white cross brace.
    double dx = x + w / 2 - 0.05, dy = y + 0.07, dw = 0.10, dh = h - 0.07;
    rgb(cr, 0x7F1711);
    cairo_rectangle(cr, dx, dy, dw, dh);
    cairo_fill(cr);
    rgb(cr, 0xF5F0E6);
    cairo_set_line_width(cr, 0.009);
    cairo_rectangle(cr, dx, dy, dw, dh);
    cairo_move_to(cr, dx, dy);
    cairo_line_to(cr, dx + dw, dy + dh);
    cairo_move_to(cr, dx + dw, dy);
    cairo_line_to(cr, dx, dy + dh);
    cairo_stroke(cr);
    // Hay-loft window.
    rgb(cr, 0xFFD54F);
    cairo_rectangle(cr, x + w / 2 - 0.025, y + 0.015, 0.05, 0.035);
    cairo_fill(cr);
    rgb(cr, 0xF5F0E6);
    cairo_set_line_width(cr, 0.006);
    cairo_rectangle(cr, x + w / 2 - 0.025, y + 0.015, 0.05, 0.035);
    cairo_stroke(cr);
}

// The stalk's foot is (x, y) and s scales its height, but lean is a plain sideways offset of the
// tip. With 0.80, 0.98, 1.3 and 0.03 the tip lands at (0.83, 0.72).
void wheat(cairo_t* cr, double x, double y, double s, double lean) {
    rgb(cr, 0xC8962E);
    cairo_set_line_width(cr, 0.006 * s);
    cairo_move_to(cr, x, y);
    cairo_curve_to(cr, x + lean * 0.3, y - 0.08 * s, x + lean * 0.6, y - 0.14 * s, x + lean, y - 0.2 * s);
    cairo_stroke(cr);
    for (int i = 0; i < 5; ++i) {
        double t = 0.55 + i * 0.1;
        double px = x + lean * t, py = y - 0.2 * s * t;
        for (int side = -1; side <= 1; side += 2) {
            cairo_save(cr);
            cairo_translate(cr, px + side * 0.009 * s, py);
            // The side term splays each pair of grains outward, and the lean term tilts both with
            // the stalk.
            cairo_rotate(cr, side * 0.5 + lean * 2);
            cairo_scale(cr, 0.008 * s, 0.018 * s);
            cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
            cairo_restore(cr);
            // Set after the restore, which would otherwise bring back the stalk colour.
            rgb(cr, 0xF2C14E);
            cairo_fill(cr);
        }
    }
    cairo_save(cr);
    cairo_translate(cr, x + lean * 1.03, y - 0.21 * s);
    cairo_scale(cr, 0.007 * s, 0.016 * s);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    rgb(cr, 0xF2C14E);
    cairo_fill(cr);
}

void ring(cairo_t* cr) {
    // A wooden rim that stays inside the circle the menu masks the badge to.
    cairo_set_line_width(cr, 0.045);
    rgb(cr, 0x6D4C2F);
    // Covers radii 0.4525 to 0.4975. The light line lies inside that band, and the dark one ends
    // at exactly 0.5, the edge of the picture.
    cairo_arc(cr, 0.5, 0.5, 0.475, 0, 2 * kPi);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 0.012);
    rgb(cr, 0xC9A26B);
    cairo_arc(cr, 0.5, 0.5, 0.462, 0, 2 * kPi);
    cairo_stroke(cr);
    rgb(cr, 0x3E2A19);
    cairo_arc(cr, 0.5, 0.5, 0.497, 0, 2 * kPi);
    cairo_set_line_width(cr, 0.006);
    cairo_stroke(cr);
}

bool drawLogo(int size, char const* path) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
    cairo_t* cr = cairo_create(surface);
    // From here on the picture is a unit square with y pointing down, so the same drawing code
    // serves any size; line widths scale too.
    cairo_scale(cr, size, size);
    cairo_arc(cr, 0.5, 0.5, 0.5, 0, 2 * kPi);
    // Keeps the scene inside the badge; the corners stay transparent, as a new ARGB32 surface
    // starts out.
    cairo_clip(cr);
    sky(cr);
    sun(cr);
    // Painted back to front: the second hill overlaps the first and its trees, and the wheat comes
    // last because it stands before the barn.
    hill(cr, 0.70, 0.25, 0.52, 0x5E9E3A, 0x3F7A2A);
    tree(cr, 0.16, 0.60, 1.0);
    tree(cr, 0.27, 0.57, 0.8);
    hill(cr, 0.78, 0.82, 0.62, 0x7BB547, 0x4E8A2F);
    field(cr);
    barn(cr);
    wheat(cr, 0.80, 0.98, 1.3, 0.03);
    wheat(cr, 0.86, 0.97, 1.2, 0.07);
    wheat(cr, 0.74, 0.99, 1.1, -0.04);
    // The rim is drawn unclipped, over the scene's round edge.
    cairo_reset_clip(cr);
    ring(cr);
    cairo_destroy(cr);
    // If the surface could not be created, cairo returns one in an error state, and the failure
    // shows up here.
    bool ok = cairo_surface_write_to_png(surface, path) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    if (!ok) std::fprintf(stderr, "draw_logo: cannot write %s\n", path);
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: draw_logo <large.png> <menu.png>\n");
        return 2;
    }
    bool ok = drawLogo(512, argv[1]);
    // The call stands before && so that the second picture is attempted even when the first
    // failed.
    ok = drawLogo(256, argv[2]) && ok;
    return ok ? 0 : 1;
}
