# The embedded asset pack: DejaVu Sans, the glyph and CJK fonts cut down to the
# characters the game draws, and the two logo pictures, scrambled under an
# 8-byte key and compiled into tarrowby_platform. Everything is made from
# files already on the build machine (see setup.sh); nothing is downloaded.
#
# The generator scans src/ and data/ whenever one of them changes, but cuts the
# fonts again only when the set of characters changes, and rewrites its outputs
# only when their bytes change, so an ordinary edit recompiles nothing here.

set(TARROWBY_ASSET_KEY "5C1A9E3B7D20F468"
  CACHE STRING "Key the embedded assets are scrambled with: exactly 16 hexadecimal digits (8 bytes)")
mark_as_advanced(TARROWBY_ASSET_KEY)
if(NOT TARROWBY_ASSET_KEY MATCHES "^[0-9a-fA-F]+$")
  message(FATAL_ERROR "TARROWBY_ASSET_KEY must be exactly 16 hexadecimal digits")
endif()
string(LENGTH "${TARROWBY_ASSET_KEY}" _asset_key_len)
if(NOT _asset_key_len EQUAL 16)
  message(FATAL_ERROR "TARROWBY_ASSET_KEY must be exactly 16 hexadecimal digits")
endif()

# The generator needs only the standard library; the fonts are cut by
# HarfBuzz's subsetter, which pango's development package brings.
set(TARROWBY_ASSET_PYTHON "/usr/bin/python3" CACHE FILEPATH "Python interpreter for the asset pack generator")
set(TARROWBY_FONT_DEJAVU "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
  CACHE FILEPATH "DejaVu Sans, the base font (fonts-dejavu-core)")
set(TARROWBY_FONT_EMOJI "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf"
  CACHE FILEPATH "Colour emoji font the glyph font is cut from (fonts-noto-color-emoji)")
# WenQuanYi Micro Hei draws every character of the Japanese, Chinese and
# Korean catalogues in a package of 1.6 MB (Noto Sans CJK, also fine, is 57 MB).
set(TARROWBY_FONT_CJK "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"
  CACHE FILEPATH "CJK font collection the CJK font is cut from (fonts-wqy-microhei)")
set(TARROWBY_FONT_CJK_INDEX "0" CACHE STRING "Face of the CJK collection to cut from (0 Micro Hei, 1 Micro Hei Mono)")

foreach(_font TARROWBY_FONT_DEJAVU TARROWBY_FONT_EMOJI TARROWBY_FONT_CJK)
  if(NOT EXISTS "${${_font}}")
    message(FATAL_ERROR "${_font}: ${${_font}} not found (run setup.sh to install the font packages)")
  endif()
endforeach()
pkg_check_modules(HARFBUZZ_SUBSET REQUIRED IMPORTED_TARGET harfbuzz-subset)

set(_asset_dir "${CMAKE_BINARY_DIR}/generated/asset_pack")
file(MAKE_DIRECTORY "${_asset_dir}")

# The key reaches the generator through a file, not the command line, so that
# verbose build logs do not show it; the file changes only with the key.
file(CONFIGURE OUTPUT "${_asset_dir}/key.txt" CONTENT "${TARROWBY_ASSET_KEY}\n")

# The logo pictures, drawn by a small cairo program.
add_executable(tarrowby_draw_logo "${CMAKE_SOURCE_DIR}/tools/logo/draw_logo.cpp")
target_link_libraries(tarrowby_draw_logo PRIVATE PkgConfig::CAIRO)
add_custom_command(
  OUTPUT "${_asset_dir}/logo.png" "${_asset_dir}/logo_menu.png"
  COMMAND tarrowby_draw_logo "${_asset_dir}/logo.png" "${_asset_dir}/logo_menu.png"
  DEPENDS tarrowby_draw_logo
  COMMENT "Drawing the logo pictures"
  VERBATIM)

# The font cutter: HarfBuzz's subsetter behind a two-command tool.
add_executable(tarrowby_cut_font "${CMAKE_SOURCE_DIR}/tools/fonts/cut_font.cpp")
target_link_libraries(tarrowby_cut_font PRIVATE PkgConfig::HARFBUZZ_SUBSET)

# Colour glyphs the installed emoji font lacks, drawn in its style.
add_executable(tarrowby_draw_glyphs "${CMAKE_SOURCE_DIR}/tools/glyphs/draw_glyphs.cpp")
target_link_libraries(tarrowby_draw_glyphs PRIVATE PkgConfig::CAIRO)
file(MAKE_DIRECTORY "${_asset_dir}/glyphs")
add_custom_command(
  OUTPUT "${_asset_dir}/glyphs/drawn.stamp"
  COMMAND tarrowby_draw_glyphs "${_asset_dir}/glyphs"
  COMMAND "${CMAKE_COMMAND}" -E touch "${_asset_dir}/glyphs/drawn.stamp"
  DEPENDS tarrowby_draw_glyphs
  COMMENT "Drawing the extra colour glyphs"
  VERBATIM)

# Everything the game may draw text from: the sources' literals and the data
# files (language catalogues, tables).
file(GLOB_RECURSE _asset_scanned CONFIGURE_DEPENDS
  "${CMAKE_SOURCE_DIR}/src/*.cpp" "${CMAKE_SOURCE_DIR}/src/*.h" "${CMAKE_SOURCE_DIR}/src/*.hpp"
  "${CMAKE_SOURCE_DIR}/src/*.inc" "${CMAKE_SOURCE_DIR}/data/*")

set(_asset_bins)
foreach(_i 0 1 2 3 4)
  list(APPEND _asset_bins "${_asset_dir}/pack/${_i}.bin")
endforeach()
set(_asset_source "${_asset_dir}/assets_data.cpp")

add_custom_command(
  OUTPUT "${_asset_dir}/asset_pack.stamp"
  BYPRODUCTS "${_asset_source}" ${_asset_bins}
    "${_asset_dir}/fonts/CorvaneFarmGlyphs.ttf" "${_asset_dir}/fonts/CorvaneFarmCJK.ttf"
  COMMAND "${TARROWBY_ASSET_PYTHON}" "${CMAKE_SOURCE_DIR}/tools/asset_pack.py"
    --root "${CMAKE_SOURCE_DIR}" --out "${_asset_dir}" --key-file "${_asset_dir}/key.txt"
    --cutter "$<TARGET_FILE:tarrowby_cut_font>"
    --dejavu "${TARROWBY_FONT_DEJAVU}" --emoji "${TARROWBY_FONT_EMOJI}"
    --cjk "${TARROWBY_FONT_CJK}:${TARROWBY_FONT_CJK_INDEX}"
    --logo "${_asset_dir}/logo.png" --logo-menu "${_asset_dir}/logo_menu.png"
    --drawn-glyphs "${_asset_dir}/glyphs" --stamp "${_asset_dir}/asset_pack.stamp"
  DEPENDS
    "${CMAKE_SOURCE_DIR}/tools/asset_pack.py" "${CMAKE_SOURCE_DIR}/tools/font_chars.py"
    "${CMAKE_SOURCE_DIR}/tools/sfnt.py" tarrowby_cut_font
    "${_asset_dir}/key.txt" "${_asset_dir}/logo.png" "${_asset_dir}/logo_menu.png"
    "${_asset_dir}/glyphs/drawn.stamp" "${TARROWBY_FONT_DEJAVU}" "${TARROWBY_FONT_EMOJI}" "${TARROWBY_FONT_CJK}"
    ${_asset_scanned}
  COMMENT "Asset pack: scanning texts, cutting fonts when their characters changed"
  VERBATIM)
add_custom_target(tarrowby_asset_pack DEPENDS "${_asset_dir}/asset_pack.stamp")

# The pack source is rewritten only when its contents change; its object also
# depends on the scrambled files it includes with .incbin.
set_source_files_properties("${_asset_source}" PROPERTIES
  GENERATED TRUE
  OBJECT_DEPENDS "${_asset_bins}")
target_sources(tarrowby_platform PRIVATE "${_asset_source}")
add_dependencies(tarrowby_platform tarrowby_asset_pack)

# The font edits of the generator, on fonts the cutter cut.
add_test(NAME assets.font_tools
         COMMAND "${TARROWBY_ASSET_PYTHON}" "${CMAKE_SOURCE_DIR}/tests/tools/sfnt_test.py"
                 "$<TARGET_FILE:tarrowby_cut_font>" "${TARROWBY_FONT_EMOJI}")

unset(_asset_key_len)
unset(_font)
unset(_i)
