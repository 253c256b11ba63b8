// The pixels of a PNG file the game wrote, for the tests that run the real
// binary: premultiplied ARGB words, rows top to bottom.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include <cairo.h>

namespace testsupport {

struct PngPixels {
    int w = 0;
    int h = 0;
    std::vector<std::uint32_t> px;  // empty when the file could not be read

    std::uint32_t at(int x, int y) const {
        return px[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)];
    }
};

inline PngPixels readPng(std::string const& path) {
    PngPixels out;
    cairo_surface_t* surface = cairo_image_surface_create_from_png(path.c_str());
    if (cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS) {
        cairo_surface_flush(surface);
        out.w = cairo_image_surface_get_width(surface);
        out.h = cairo_image_surface_get_height(surface);
        int const stride = cairo_image_surface_get_stride(surface);
        unsigned char const* data = cairo_image_surface_get_data(surface);
        out.px.resize(static_cast<std::size_t>(out.w) * static_cast<std::size_t>(out.h));
        for (int y = 0; y < out.h; ++y)
            std::memcpy(&out.px[static_cast<std::size_t>(y) * static_cast<std::size_t>(out.w)], data + y * stride,
                        static_cast<std::size_t>(out.w) * 4);
    }
    cairo_surface_destroy(surface);
    return out;
}

}  // namespace testsupport
