#!/usr/bin/env python3
"""Builds the embedded asset pack: cuts the glyph and CJK fonts down to the
characters the game draws, scrambles the five assets under the 8-byte key and
writes the C++ source that carries them into the program.

  asset_pack.py --root SRC --out DIR --key-file FILE --cutter EXE --dejavu TTF
                --emoji TTF --cjk TTC[:FACE] --logo PNG --logo-menu PNG
                --stamp FILE [--drawn-glyphs DIR]

Every output is written only when its contents change, so an unchanged pack
costs neither a recompile nor a relink. The fonts are cut again only when the
set of characters, a source font or this generator changed; otherwise only
the sources are scanned (a fraction of a second).

The fonts are cut by HarfBuzz's subsetter through the small cut_font tool
(tools/fonts/cut_font.cpp, built first); sfnt.py renames them and adds our
drawn glyphs. Otherwise only the Python standard library is used.
"""

import argparse
import hashlib
import json
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import font_chars  # noqa: E402
import sfnt  # noqa: E402

GLYPH_FAMILY = "Corvane Farm Glyphs"
CJK_FAMILY = "Corvane Farm CJK"

# Entry names in pack order; the program looks them up by these names.
ENTRY_NAMES = [
    "fonts/DejaVuSans.ttf",
    "fonts/CorvaneFarmGlyphs.ttf",
    "fonts/CorvaneFarmCJK.ttf",
    "images/logo.png",
    "images/logo_menu.png",
]

# Characters that never need a glyph of their own: shaping controls,
# variation selectors and the like.
IGNORABLE = set([0x00AD, 0x034F, 0x061C, 0x180E, 0x2028, 0x2029, 0xFEFF, 0xFFFC, 0xFFFD]
                + list(range(0x200B, 0x2010)) + list(range(0x202A, 0x202F))
                + list(range(0x2060, 0x2070)) + list(range(0xFE00, 0xFE10))
                + list(range(0xE0000, 0xE0080)))


def write_if_changed(path, data):
    """Writes bytes to path unless it already holds exactly them."""
    try:
        with open(path, "rb") as f:
            if f.read() == data:
                return False
    except OSError:
        pass
    tmp = path + ".tmp"
    with open(tmp, "wb") as f:
        f.write(data)
    os.replace(tmp, path)
    return True


def scramble(data, key):
    """Byte i XOR key[i % 8] XOR (i >> 8) & 0xFF; its own inverse."""
    if not data:
        return b""
    block = key * 32  # one run of 256 bytes shares the same (i >> 8)
    period = b"".join(bytes(k ^ hi for k in block) for hi in range(256))
    stream = (period * (len(data) // len(period) + 1))[:len(data)]
    mixed = int.from_bytes(data, "little") ^ int.from_bytes(stream, "little")
    return mixed.to_bytes(len(data), "little")


def file_identity(path):
    st = os.stat(path)
    return [os.path.abspath(path), st.st_size, st.st_mtime_ns]


def file_digest(path):
    with open(path, "rb") as f:
        return hashlib.sha256(f.read()).hexdigest()


def generator_digest():
    h = hashlib.sha256()
    here = os.path.dirname(os.path.abspath(__file__))
    for name in ("asset_pack.py", "font_chars.py", "sfnt.py"):
        with open(os.path.join(here, name), "rb") as f:
            h.update(f.read())
    return h.hexdigest()


def cut_font(cutter, source, number, codepoints, family, out_path, layout_features, drawn=None):
    """Cuts face number of source down to codepoints with HarfBuzz (the
    cutter tool), adds our drawn colour glyphs and renames the family."""
    work = out_path + ".work"
    chars = work + ".chars"
    with open(chars, "w") as f:
        f.write("".join("%X\n" % cp for cp in sorted(codepoints)))
    try:
        subprocess.run([cutter, "cut", source, str(number), chars, ",".join(layout_features), work], check=True)
        with open(work, "rb") as f:
            version, tables = sfnt.read_font(f.read())
    finally:
        for path in (chars, work):
            if os.path.exists(path):
                os.remove(path)
    sfnt.add_colour_glyphs(tables, drawn or {})
    sfnt.rename_family(tables, family)
    write_if_changed(out_path, sfnt.write_font(version, tables))


def best_cmap(cutter, path, number=0):
    out = subprocess.run([cutter, "cmap", path, str(number)], check=True, capture_output=True, text=True).stdout
    return {int(line, 16) for line in out.split()}


def plan_fonts(cutter, chars, dejavu, emoji, cjk, cjk_number, drawable):
    """Splits the characters between the two cut fonts. DejaVu Sans comes
    first in the family list and is embedded whole, so the glyph font takes
    the colour glyphs and what DejaVu Sans lacks from the emoji font (or from
    our own drawings), and the CJK font takes what neither has.
    Returns (glyph set, drawn set, cjk set, missing)."""
    base = best_cmap(cutter, dejavu)
    colour_source = best_cmap(cutter, emoji)
    cjk_source = best_cmap(cutter, cjk, cjk_number)
    colour = set(font_chars.COLOUR_GLYPHS)
    glyphs, drawn, ideographs, missing = set(), set(), set(), []
    for cp in sorted(c for c in chars if c > 0x7F and c not in IGNORABLE):
        if cp in colour_source and (cp in colour or cp not in base):
            glyphs.add(cp)
        elif cp in drawable and cp not in colour_source and (cp in colour or cp not in base):
            drawn.add(cp)
        elif cp in base:
            continue
        elif cp in cjk_source:
            ideographs.add(cp)
        else:
            missing.append(cp)
    # Pango asks the font of a run for its spaces and joiners too.
    for cp in (0x20, 0x200D, 0xFE0F):
        if cp in colour_source and glyphs:
            glyphs.add(cp)
    if 0x20 in cjk_source:
        ideographs.add(0x20)
    return glyphs, drawn, ideographs, missing


def drawn_glyphs(directory):
    """Our own colour glyphs: u<HEX>.png files -> {code point: path}."""
    found = {}
    for name in sorted(os.listdir(directory)) if directory and os.path.isdir(directory) else []:
        stem, ext = os.path.splitext(name)
        if ext == ".png" and stem.startswith("u"):
            try:
                found[int(stem[1:], 16)] = os.path.join(directory, name)
            except ValueError:
                pass
    return found


def build_fonts(args, chars, font_dir):
    """Cuts the glyph and CJK fonts when their inputs changed."""
    cjk_path, _, cjk_index = args.cjk.partition(":")
    cjk_number = int(cjk_index or "0")
    drawable = drawn_glyphs(args.drawn_glyphs)
    recipe = {
        "drawn": [[cp, file_digest(path)] for cp, path in sorted(drawable.items())],
        "generator": generator_digest(),
        "cutter": file_digest(args.cutter),
        "chars": sorted(c for c in chars if c > 0x7F),
        "dejavu": file_identity(args.dejavu),
        "emoji": file_identity(args.emoji),
        "cjk": file_identity(cjk_path) + [cjk_number],
    }
    recipe_path = os.path.join(font_dir, "recipe.json")
    outputs = [os.path.join(font_dir, n) for n in ("CorvaneFarmGlyphs.ttf", "CorvaneFarmCJK.ttf")]
    try:
        with open(recipe_path) as f:
            if json.load(f) == recipe and all(os.path.exists(p) for p in outputs):
                return outputs
    except (OSError, ValueError):
        pass

    glyphs, drawn, ideographs, missing = plan_fonts(args.cutter, chars, args.dejavu, args.emoji, cjk_path,
                                                    cjk_number, drawable)
    pictures = {}
    for cp in drawn:
        with open(drawable[cp], "rb") as f:
            pictures[cp] = f.read()
    cut_font(args.cutter, args.emoji, 0, glyphs, GLYPH_FAMILY, outputs[0], ["*"], pictures)
    cut_font(args.cutter, cjk_path, cjk_number, ideographs, CJK_FAMILY, outputs[1],
             ["ccmp", "locl", "kern", "palt", "vert", "vkrn", "liga"])
    # A character no font has would show as an empty box: refuse the pack,
    # naming each, so whoever wrote it picks another or another font.
    for cp in missing:
        print("asset_pack: no embedded font draws U+%04X %s" % (cp, chr(cp)), file=sys.stderr)
    if missing:
        raise SystemExit("asset_pack: %d character(s) of the game's texts have no font" % len(missing))
    print("asset_pack: glyph font %d characters (%d drawn here, %d bytes), CJK font %d characters (%d bytes)"
          % (len(glyphs) + len(drawn), len(drawn), os.path.getsize(outputs[0]), len(ideographs),
             os.path.getsize(outputs[1])))
    write_if_changed(recipe_path, json.dumps(recipe).encode())
    return outputs


def c_string(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def write_source(path, entries, key):
    """entries: (name, stored file, stored bytes)."""
    lines = [
        "// Generated by tools/asset_pack.py: the embedded, scrambled assets. Do not edit.",
        '#include "platform/assets_data.h"',
        "",
        "// The bytes come in through .incbin, which compiler caches do not see;",
        "// these digests change the source whenever the included bytes change.",
    ]
    for name, stored, data in entries:
        lines.append("//   %-28s sha256 %s" % (name, hashlib.sha256(data).hexdigest()))
    lines.append("__asm__(")
    lines.append('    "\\t.section .rodata.tarrowby_assets,\\"a\\",@progbits\\n"')
    for i, (name, stored, data) in enumerate(entries):
        symbol = "tarrowby_asset_%d" % i
        lines.append('    "\\t.balign 16\\n"')
        lines.append('    "\\t.globl %s\\n\\t.hidden %s\\n\\t.type %s, @object\\n"' % (symbol, symbol, symbol))
        lines.append('    "%s:\\n"' % symbol)
        incbin = ".incbin " + c_string(os.path.abspath(stored))
        lines.append('    "\\t' + incbin.replace("\\", "\\\\").replace('"', '\\"') + '\\n"')
        lines.append('    "\\t.size %s, %d\\n"' % (symbol, len(data)))
    lines.append('    "\\t.previous\\n");')
    lines.append("")
    lines.append('extern "C" {')
    for i in range(len(entries)):
        lines.append("extern unsigned char const tarrowby_asset_%d[];" % i)
    lines.append("}")
    lines.append("")
    lines.append("namespace assets_data {")
    lines.append("")
    lines.append("unsigned char const kKey[8] = {%s};" % ", ".join("0x%02X" % b for b in key))
    lines.append("")
    lines.append("Entry const kEntries[] = {")
    for i, (name, stored, data) in enumerate(entries):
        lines.append("    {%s, tarrowby_asset_%d, %d}," % (c_string(name), i, len(data)))
    lines.append("};")
    lines.append("int const kEntryCount = %d;" % len(entries))
    lines.append("")
    lines.append("}  // namespace assets_data")
    write_if_changed(path, ("\n".join(lines) + "\n").encode())


def read_key(path):
    with open(path) as f:
        text = f.read().strip()
    if len(text) != 16:
        raise SystemExit("asset_pack: the key must be 16 hex digits")
    return bytes.fromhex(text)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    for opt in ("--root", "--out", "--key-file", "--cutter", "--dejavu", "--emoji", "--cjk",
                "--logo", "--logo-menu", "--stamp"):
        parser.add_argument(opt, required=True)
    parser.add_argument("--drawn-glyphs", default="",
                        help="directory of u<HEX>.png colour glyphs the emoji font lacks")
    args = parser.parse_args()

    key = read_key(args.key_file)
    font_dir = os.path.join(args.out, "fonts")
    pack_dir = os.path.join(args.out, "pack")
    os.makedirs(font_dir, exist_ok=True)
    os.makedirs(pack_dir, exist_ok=True)

    chars = font_chars.collect(args.root)
    glyph_font, cjk_font = build_fonts(args, chars, font_dir)

    sources = [args.dejavu, glyph_font, cjk_font, args.logo, args.logo_menu]
    entries = []
    for i, (name, source) in enumerate(zip(ENTRY_NAMES, sources)):
        with open(source, "rb") as f:
            plain = f.read()
        stored = os.path.join(pack_dir, "%d.bin" % i)
        data = scramble(plain, key)
        write_if_changed(stored, data)
        entries.append((name, stored, data))
    write_source(os.path.join(args.out, "assets_data.cpp"), entries, key)

    with open(args.stamp, "w") as f:
        f.write("asset pack up to date\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
