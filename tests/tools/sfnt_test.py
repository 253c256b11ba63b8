#!/usr/bin/env python3
"""Tests of tools/sfnt.py on fonts cut by the build's cut_font tool: the
renamed family, a drawn colour glyph added to a cut emoji font, and files
that HarfBuzz reads back.

  sfnt_test.py CUTTER EMOJI_FONT
"""

import os
import struct
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(HERE)), "tools"))
import sfnt  # noqa: E402

CUTTER = EMOJI = None
PNG = b"\x89PNG\r\n\x1a\n" + b"not really a picture, but bytes to carry"


def names(tables):
    data = tables["name"]
    count, storage = struct.unpack_from(">HH", data, 2)
    out = {}
    for i in range(count):
        platform, _, _, name_id, length, off = struct.unpack_from(">6H", data, 6 + 12 * i)
        raw = data[storage + off:storage + off + length]
        out[(platform, name_id)] = raw.decode("utf-16-be" if platform == 3 else "mac_roman")
    return out


class SfntTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory(prefix="sfnt-test-")
        self.addCleanup(self.dir.cleanup)

    def cut(self, chars):
        path = os.path.join(self.dir.name, "chars.txt")
        with open(path, "w") as f:
            f.write("".join("%X\n" % c for c in chars))
        out = os.path.join(self.dir.name, "cut.ttf")
        subprocess.run([CUTTER, "cut", EMOJI, "0", path, "*", out], check=True)
        with open(out, "rb") as f:
            return sfnt.read_font(f.read())

    def cmap_of(self, data):
        path = os.path.join(self.dir.name, "check.ttf")
        with open(path, "wb") as f:
            f.write(data)
        out = subprocess.run([CUTTER, "cmap", path, "0"], check=True, capture_output=True, text=True).stdout
        return {int(line, 16) for line in out.split()}

    def test_written_font_keeps_its_tables_and_checksums(self):
        version, tables = self.cut([0x1F33E, 0x1F955])
        data = sfnt.write_font(version, tables)
        again_version, again = sfnt.read_font(data)
        self.assertEqual(again_version, version)
        self.assertEqual({t: again[t] for t in again if t != "head"}, {t: tables[t] for t in tables if t != "head"})
        padded = data + b"\0" * (-len(data) % 4)
        self.assertEqual(sum(struct.unpack(">%dI" % (len(padded) // 4), padded)) & 0xFFFFFFFF, 0xB1B0AFBA)
        self.assertEqual(self.cmap_of(data), {0x1F33E, 0x1F955})

    def test_rename_replaces_the_family_and_keeps_the_rest(self):
        version, tables = self.cut([0x1F33E])
        before = names(tables)
        sfnt.rename_family(tables, "Corvane Farm Glyphs")
        after = names(tables)
        for platform in (1, 3):
            self.assertEqual(after[(platform, 1)], "Corvane Farm Glyphs")
            self.assertEqual(after[(platform, 4)], "Corvane Farm Glyphs")
            self.assertEqual(after[(platform, 6)], "CorvaneFarmGlyphs-Regular")
        for key in [k for k in before if k[1] in (0, 13)]:  # copyright and licence stay
            self.assertEqual(after[key], before[key])

    def test_drawn_glyph_joins_the_cut_font(self):
        version, tables = self.cut([0x1F33E, 0x1F955])
        glyphs = struct.unpack_from(">H", tables["maxp"], 4)[0]
        sfnt.add_colour_glyphs(tables, {0x1FA8F: PNG})
        data = sfnt.write_font(version, tables)
        _, tables = sfnt.read_font(data)
        self.assertEqual(struct.unpack_from(">H", tables["maxp"], 4)[0], glyphs + 1)
        self.assertEqual(sfnt.best_cmap(tables)[0x1FA8F], glyphs)
        self.assertEqual(self.cmap_of(data), {0x1F33E, 0x1F955, 0x1FA8F})
        hmtx = tables["hmtx"]
        self.assertEqual(struct.unpack_from(">H", tables["hhea"], 34)[0], glyphs + 1)
        self.assertEqual(len(hmtx), 4 * (glyphs + 1))
        # The bitmap: the last index subtable of the strike names the new
        # glyph, its data carries the template's metrics and our PNG.
        cblc, cbdt = tables["CBLC"], tables["CBDT"]
        array, _, count = struct.unpack_from(">III", cblc, 8)
        first, last, add = struct.unpack_from(">HHI", cblc, array + 8 * (count - 1))
        self.assertEqual((first, last), (glyphs, glyphs))
        _, image_format, image_off = struct.unpack_from(">HHI", cblc, array + add)
        start, end = struct.unpack_from(">II", cblc, array + add + 8)
        self.assertEqual(image_format, 17)
        self.assertEqual(struct.unpack_from(">I", cbdt, image_off + start + 5)[0], len(PNG))
        self.assertEqual(cbdt[image_off + start + 9:image_off + end], PNG)
        self.assertEqual(struct.unpack_from(">H", cblc, 8 + 42)[0], glyphs)  # endGlyphIndex

    def test_no_pictures_change_nothing(self):
        _, tables = self.cut([0x1F33E])
        before = dict(tables)
        sfnt.add_colour_glyphs(tables, {})
        self.assertEqual(tables, before)


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    CUTTER, EMOJI = sys.argv[1], sys.argv[2]
    unittest.main(argv=sys.argv[:1] + sys.argv[3:], verbosity=1)
