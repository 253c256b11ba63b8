// Build-time tool: draws colour glyphs that the installed emoji font lacks,
// in its flat style and at its bitmap size (136 x 128 pixels, baseline 101
// pixels from the top). tools/asset_pack.py adds them to the glyph font.
//   draw_glyphs <output directory>      writes u<HEX>.png per glyph
#include <cmath>
#include <cstdio>
#include <string>

#include <cairo.h>

namespace {

constexpr int kWidth = 136;
constexpr int kHeight = 128;

void rgb(cairo_t* cr, unsigned hex) {
    cairo_set_source_rgb(cr, ((hex >> 16) & 0xFF) / 255.0, ((hex >> 8) & 0xFF) / 255.0, (hex & 0xFF) / 255.0);
}

// U+1FA8F SHOVEL: a wooden shaft with a D grip, leaning from top right to a
// steel blade at the bottom left.
void shovel(cairo_t* cr) {
    cairo_translate(cr, 68, 64);
    cairo_rotate(cr, 0.72);  // lean

    // Shaft.
    rgb(cr, 0xA0652D);
    cairo_rectangle(cr, -6, -52, 12, 64);
    cairo_fill(cr);
    rgb(cr, 0xC98A4B);
    cairo_rectangle(cr, -6, -52, 5, 64);
    cairo_fill(cr);

    // D grip.
    rgb(cr, 0x7A4A1E);
    cairo_set_line_width(cr, 7);
    cairo_move_to(cr, -5, -50);
    cairo_line_to(cr, -14, -58);
    cairo_line_to(cr, -14, -66);
    cairo_line_to(cr, 14, -66);
    cairo_line_to(cr, 14, -58);
    cairo_line_to(cr, 5, -50);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);

    // Collar where the shaft meets the blade.
    rgb(cr, 0x5F6B73);
    cairo_rectangle(cr, -8, 6, 16, 12);
    cairo_fill(cr);

    // Blade: rounded spade with a raised centre line.
    cairo_move_to(cr, -20, 16);
    cairo_line_to(cr, 20, 16);
    cairo_curve_to(cr, 22, 34, 18, 50, 0, 62);
    cairo_curve_to(cr, -18, 50, -22, 34, -20, 16);
    cairo_close_path(cr);
    rgb(cr, 0x9AA7B0);
    cairo_fill_preserve(cr);
    rgb(cr, 0x6E7B84);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_move_to(cr, -14, 20);
    cairo_curve_to(cr, -16, 34, -12, 46, -2, 54);
    cairo_line_to(cr, -4, 22);
    cairo_close_path(cr);
    rgb(cr, 0xD3DCE2);
    cairo_fill(cr);
    rgb(cr, 0x7D8A93);
    cairo_set_line_width(cr, 2.5);
    cairo_move_to(cr, 0, 20);
    cairo_line_to(cr, 0, 52);
    cairo_stroke(cr);
}

struct Glyph {
    char const* file;
    void (*draw)(cairo_t*);
};

constexpr Glyph kGlyphs[] = {
    {"u1FA8F.png", shovel},
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: draw_glyphs <output directory>\n");
        return 2;
    }
    bool ok = true;
    for (Glyph const& g : kGlyphs) {
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kWidth, kHeight);
        cairo_t* cr = cairo_create(surface);
        g.draw(cr);
        cairo_destroy(cr);
        std::string path = std::string(argv[1]) + "/" + g.file;
        if (cairo_surface_write_to_png(surface, path.c_str()) != CAIRO_STATUS_SUCCESS) {
            std::fprintf(stderr, "draw_glyphs: cannot write %s\n", path.c_str());
            ok = false;
        }
        cairo_surface_destroy(surface);
    }
    return ok ? 0 : 1;
}
