// Build-time tool: HarfBuzz's subsetter, for the asset pack's fonts. The
// library comes with pango's development package, so cutting fonts needs
// nothing more on the build machine. tools/asset_pack.py drives it.
//   cut_font cmap FONT FACE                 prints the font's code points, one hex number a line
//   cut_font cut FONT FACE CHARS FEATURES OUT
//       keeps the code points listed in the file CHARS (hex, one a line) and
//       the layout features FEATURES ("*" or a comma-separated list of tags),
//       every name record, and the outline of .notdef; writes OUT.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <hb-subset.h>
#include <hb.h>

namespace {

hb_face_t* openFace(char const* path, char const* faceIndex) {
    hb_blob_t* blob = hb_blob_create_from_file_or_fail(path);
    if (!blob) {
        std::fprintf(stderr, "cut_font: cannot read %s\n", path);
        return nullptr;
    }
    char* end = nullptr;
    unsigned long index = std::strtoul(faceIndex, &end, 10);
    if (!end || *end || index >= hb_face_count(blob)) {
        std::fprintf(stderr, "cut_font: %s has no face %s\n", path, faceIndex);
        hb_blob_destroy(blob);
        return nullptr;
    }
    hb_face_t* face = hb_face_create(blob, static_cast<unsigned>(index));
    hb_blob_destroy(blob);
    return face;
}

int printCmap(hb_face_t* face) {
    hb_set_t* unicodes = hb_set_create();
    hb_face_collect_unicodes(face, unicodes);
    hb_codepoint_t cp = HB_SET_VALUE_INVALID;
    while (hb_set_next(unicodes, &cp)) std::printf("%X\n", cp);
    hb_set_destroy(unicodes);
    return std::fflush(stdout) == 0 ? 0 : 1;
}

bool readCodepoints(char const* path, hb_set_t* into) {
    std::FILE* f = std::fopen(path, "r");
    if (!f) {
        std::fprintf(stderr, "cut_font: cannot read %s\n", path);
        return false;
    }
    char line[64];
    bool ok = true;
    while (ok && std::fgets(line, sizeof line, f)) {
        if (line[0] == '\n' || line[0] == '\0') continue;
        char* end = nullptr;
        unsigned long cp = std::strtoul(line, &end, 16);
        ok = end != line && (*end == '\n' || *end == '\0') && cp <= 0x10FFFF;
        if (ok) hb_set_add(into, static_cast<hb_codepoint_t>(cp));
    }
    std::fclose(f);
    if (!ok) std::fprintf(stderr, "cut_font: %s: not a hex code point: %s", path, line);
    return ok;
}

int cut(hb_face_t* face, char const* charsPath, std::string const& features, char const* outPath) {
    hb_subset_input_t* input = hb_subset_input_create_or_fail();
    if (!input) return 1;
    bool ok = readCodepoints(charsPath, hb_subset_input_unicode_set(input));
    // An inverted empty set keeps everything.
    for (auto which : {HB_SUBSET_SETS_NAME_ID, HB_SUBSET_SETS_NAME_LANG_ID}) {
        hb_set_clear(hb_subset_input_set(input, which));
        hb_set_invert(hb_subset_input_set(input, which));
    }
    hb_set_t* layout = hb_subset_input_set(input, HB_SUBSET_SETS_LAYOUT_FEATURE_TAG);
    hb_set_clear(layout);
    if (features == "*") {
        hb_set_invert(layout);
    } else {
        size_t start = 0;
        while (start <= features.size()) {
            size_t comma = features.find(',', start);
            std::string tag = features.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
            if (!tag.empty()) hb_set_add(layout, hb_tag_from_string(tag.c_str(), static_cast<int>(tag.size())));
            if (comma == std::string::npos) break;
            start = comma + 1;
        }
    }
    hb_subset_input_set_flags(input, HB_SUBSET_FLAGS_NOTDEF_OUTLINE);

    int rc = 1;
    if (ok) {
        hb_face_t* result = hb_subset_or_fail(face, input);
        if (!result) {
            std::fprintf(stderr, "cut_font: the subsetter failed\n");
        } else {
            hb_blob_t* blob = hb_face_reference_blob(result);
            unsigned length = 0;
            char const* data = hb_blob_get_data(blob, &length);
            std::FILE* out = std::fopen(outPath, "wb");
            if (out && length > 0 && std::fwrite(data, 1, length, out) == length && std::fclose(out) == 0) {
                rc = 0;
            } else {
                std::fprintf(stderr, "cut_font: cannot write %s\n", outPath);
                if (out) std::fclose(out);
            }
            hb_blob_destroy(blob);
            hb_face_destroy(result);
        }
    }
    hb_subset_input_destroy(input);
    return rc;
}

}  // namespace

int main(int argc, char** argv) {
    bool const listing = argc == 4 && std::strcmp(argv[1], "cmap") == 0;
    bool const cutting = argc == 7 && std::strcmp(argv[1], "cut") == 0;
    if (!listing && !cutting) {
        std::fprintf(stderr, "usage: cut_font cmap FONT FACE | cut_font cut FONT FACE CHARS FEATURES OUT\n");
        return 2;
    }
    hb_face_t* face = openFace(argv[2], argv[3]);
    if (!face) return 1;
    int rc = listing ? printCmap(face) : cut(face, argv[4], argv[5], argv[6]);
    hb_face_destroy(face);
    return rc;
}
