#!/usr/bin/env python3
"""The few edits the asset pack makes to a font HarfBuzz has cut: one family
name of ours, and our own colour glyphs added to a CBDT emoji font. Works on
the raw tables of a single (not collection) OpenType file.

Only the Python standard library is used.
"""

import struct


class FontError(Exception):
    pass


def _u16(data, off):
    return struct.unpack_from(">H", data, off)[0]


def _u32(data, off):
    return struct.unpack_from(">I", data, off)[0]


def read_font(data):
    """(sfnt version, {tag: table bytes}) of a single-font file."""
    if len(data) < 12:
        raise FontError("too short for a font")
    version = data[:4]
    if version == b"ttcf":
        raise FontError("a collection, not a single font")
    count = _u16(data, 4)
    tables = {}
    for i in range(count):
        rec = 12 + 16 * i
        if rec + 16 > len(data):
            raise FontError("table directory runs past the end")
        tag = data[rec:rec + 4].decode("latin-1")
        off, length = _u32(data, rec + 8), _u32(data, rec + 12)
        if off + length > len(data):
            raise FontError(f"table {tag} runs past the end")
        tables[tag] = data[off:off + length]
    return version, tables


def _checksum(data):
    padded = data + b"\0" * (-len(data) % 4)
    return sum(struct.unpack(">%dI" % (len(padded) // 4), padded)) & 0xFFFFFFFF


def write_font(version, tables):
    """The file bytes: tables sorted by tag, padded to 4 bytes, checksums and
    head's checkSumAdjustment set."""
    tags = sorted(tables)
    if "head" in tables:
        head = bytearray(tables["head"])
        head[8:12] = b"\0\0\0\0"
        tables = dict(tables, head=bytes(head))
    count = len(tags)
    power = 1
    while power * 2 <= count:
        power *= 2
    search = power * 16
    header = version + struct.pack(">HHHH", count, search, power.bit_length() - 1, count * 16 - search)
    offset = len(header) + 16 * count
    records, body = [], []
    for tag in tags:
        data = tables[tag]
        records.append(tag.encode("latin-1") + struct.pack(">III", _checksum(data), offset, len(data)))
        body.append(data + b"\0" * (-len(data) % 4))
        offset += len(body[-1])
    font = bytearray(header + b"".join(records) + b"".join(body))
    if "head" in tables:
        at = len(header) + 16 * tags.index("head")
        head_offset = _u32(font, at + 8)
        struct.pack_into(">I", font, head_offset + 8, (0xB1B0AFBA - _checksum(bytes(font))) & 0xFFFFFFFF)
    return bytes(font)


# --- name -------------------------------------------------------------------

# Family, subfamily, unique id, full name, PostScript name, typographic and
# WWS family names, compatible full name, variation prefixes: all replaced by
# ours. Copyright, licence and the like stay.
_REPLACED_NAME_IDS = {1, 2, 3, 4, 6, 16, 17, 18, 21, 22, 25}


def rename_family(tables, family):
    """Gives the font one family name, on the Windows and Mac platforms."""
    data = tables["name"]
    fmt, count, storage = _u16(data, 0), _u16(data, 2), _u16(data, 4)
    if fmt not in (0, 1):
        raise FontError("unknown name table format %d" % fmt)
    records = []
    for i in range(count):
        platform, encoding, language, name_id, length, off = struct.unpack_from(">6H", data, 6 + 12 * i)
        if name_id in _REPLACED_NAME_IDS or language >= 0x8000:  # language tags go with format 1
            continue
        records.append((platform, encoding, language, name_id, data[storage + off:storage + off + length]))
    ps_name = family.replace(" ", "") + "-Regular"
    for name_id, text in ((1, family), (2, "Regular"), (3, ps_name), (4, family), (6, ps_name)):
        records.append((3, 1, 0x409, name_id, text.encode("utf-16-be")))
        records.append((1, 0, 0, name_id, text.encode("mac_roman")))
    records.sort(key=lambda r: r[:4])
    strings, offsets = bytearray(), {}
    out = bytearray(struct.pack(">HHH", 0, len(records), 6 + 12 * len(records)))
    for platform, encoding, language, name_id, text in records:
        if text not in offsets:
            offsets[text] = len(strings)
            strings += text
        out += struct.pack(">6H", platform, encoding, language, name_id, len(text), offsets[text])
    tables["name"] = bytes(out + strings)


# --- cmap -------------------------------------------------------------------

def _read_format12(data, off):
    groups = _u32(data, off + 12)
    mapping = {}
    for g in range(groups):
        start, end, glyph = struct.unpack_from(">III", data, off + 16 + 12 * g)
        for cp in range(start, end + 1):
            mapping[cp] = glyph + cp - start
    return mapping


def _read_format4(data, off):
    segs = _u16(data, off + 6) // 2
    ends, starts = off + 14, off + 16 + 2 * segs
    deltas, ranges = starts + 2 * segs, starts + 4 * segs
    mapping = {}
    for s in range(segs):
        end, start = _u16(data, ends + 2 * s), _u16(data, starts + 2 * s)
        delta, range_off = _u16(data, deltas + 2 * s), _u16(data, ranges + 2 * s)
        for cp in range(start, end + 1):
            if cp == 0xFFFF:
                continue
            if range_off == 0:
                glyph = (cp + delta) & 0xFFFF
            else:
                at = ranges + 2 * s + range_off + 2 * (cp - start)
                glyph = _u16(data, at)
                glyph = (glyph + delta) & 0xFFFF if glyph else 0
            if glyph:
                mapping[cp] = glyph
    return mapping


def _format12(mapping):
    groups = []
    for cp in sorted(mapping):
        glyph = mapping[cp]
        if groups and groups[-1][1] == cp - 1 and groups[-1][2] + (cp - groups[-1][0]) == glyph:
            groups[-1][1] = cp
        else:
            groups.append([cp, cp, glyph])
    body = b"".join(struct.pack(">III", *g) for g in groups)
    return struct.pack(">HHIII", 12, 0, 16 + len(body), 0, len(groups)) + body


def _subtables(data):
    """[(platform, encoding, offset)] of a cmap table."""
    return [struct.unpack_from(">HHI", data, 4 + 8 * i) for i in range(_u16(data, 2))]


def best_cmap(tables):
    """{code point: glyph} from the font's Unicode subtables (format 4 or 12)."""
    data = tables["cmap"]
    best = {}
    for platform, encoding, off in _subtables(data):
        if platform not in (0, 3) or (platform == 3 and encoding not in (1, 10)):
            continue
        fmt = _u16(data, off)
        if fmt == 12:
            best.update(_read_format12(data, off))
        elif fmt == 4:
            for cp, glyph in _read_format4(data, off).items():
                best.setdefault(cp, glyph)
    return best


def _add_to_cmap(tables, added):
    """Maps the code points of added ({cp: glyph}) in every Unicode format-12
    subtable, making a Windows one when there is none; other subtables (the
    BMP ones, variation sequences) are kept as they are."""
    data = tables["cmap"]
    records = _subtables(data)
    ends = sorted({off for _, _, off in records}) + [len(data)]
    raw = {off: data[off:ends[ends.index(off) + 1]] for off in ends[:-1]}
    new_raw = {}
    has_full = False
    for platform, encoding, off in records:
        if _u16(data, off) == 12 and platform in (0, 3):
            has_full = True
            mapping = _read_format12(data, off)
            mapping.update(added)
            new_raw[off] = _format12(mapping)
    if not has_full:
        mapping = best_cmap(tables)
        mapping.update(added)
        records.append((3, 10, -1))
        new_raw[-1] = _format12(mapping)
    records.sort(key=lambda r: r[:2])
    out = bytearray(struct.pack(">HH", 0, len(records)))
    body, placed = bytearray(), {}
    start = 4 + 8 * len(records)
    for platform, encoding, off in records:
        if off not in placed:
            placed[off] = start + len(body)
            body += new_raw.get(off, raw.get(off, b""))
            body += b"\0" * (-len(body) % 4)
        out += struct.pack(">HHI", platform, encoding, placed[off])
    tables["cmap"] = bytes(out + body)


# --- metrics ----------------------------------------------------------------

def _grow_metrics(tables, header_tag, metrics_tag, count, extra, template):
    """Appends extra copies of glyph template's metrics to hmtx or vmtx;
    every glyph then has a full (advance, side bearing) record."""
    header, metrics = bytearray(tables[header_tag]), tables[metrics_tag]
    longs = _u16(header, 34)
    rows = [struct.unpack_from(">Hh", metrics, 4 * i) for i in range(longs)]
    bearings = len(rows) * 4
    for i in range(count - longs):
        rows.append((rows[-1][0], struct.unpack_from(">h", metrics, bearings + 2 * i)[0]))
    rows += [rows[template]] * extra
    struct.pack_into(">H", header, 34, len(rows))
    tables[header_tag] = bytes(header)
    tables[metrics_tag] = b"".join(struct.pack(">Hh", *r) for r in rows)


# --- colour bitmaps -----------------------------------------------------------

def add_colour_glyphs(tables, pictures):
    """Adds our own PNG glyphs ({code point: PNG bytes}, drawn at the size of
    the font's first bitmap strike) after the last glyph of a CBDT font. Each
    takes the bitmap metrics and advance of the strike's first glyph."""
    if not pictures:
        return
    for tag in ("CBDT", "CBLC", "maxp", "hhea", "hmtx", "cmap"):
        if tag not in tables:
            raise FontError(f"no {tag} table: not a colour bitmap font")
    count = _u16(tables["maxp"], 4)
    cblc, cbdt = tables["CBLC"], bytearray(tables["CBDT"])
    sizes = _u32(cblc, 4)
    if sizes < 1:
        raise FontError("no bitmap strike")

    strikes = []
    for s in range(sizes):
        rec = 8 + 48 * s
        array_off, tables_size, subtables = struct.unpack_from(">III", cblc, rec)
        entries = [struct.unpack_from(">HHI", cblc, array_off + 8 * i) for i in range(subtables)]
        bounds = sorted({e[2] for e in entries}) + [tables_size]
        parts = [(first, last, cblc[array_off + add:array_off + bounds[bounds.index(add) + 1]])
                 for first, last, add in entries]
        strikes.append([bytearray(cblc[rec:rec + 48]), parts])

    # The template: the first glyph of the first strike's first subtable.
    template, _, first = strikes[0][1][0]
    index_format, image_format, image_off = struct.unpack_from(">HHI", first, 0)
    if index_format != 1 or image_format not in (17, 18):
        raise FontError("unsupported bitmap index %d / image format %d" % (index_format, image_format))
    glyph_off = image_off + _u32(first, 8)
    metrics = bytes(cbdt[glyph_off:glyph_off + (5 if image_format == 17 else 8)])

    # New bitmaps at the end of CBDT, one index subtable (format 1) for them.
    cbdt += b"\0" * (-len(cbdt) % 4)
    data_start = len(cbdt)
    offsets = []
    order = sorted(pictures)
    for cp in order:
        offsets.append(len(cbdt) - data_start)
        cbdt += metrics + struct.pack(">I", len(pictures[cp])) + pictures[cp]
    offsets.append(len(cbdt) - data_start)
    first_new, last_new = count, count + len(order) - 1
    strikes[0][1].append((first_new, last_new,
                          struct.pack(">HHI", 1, image_format, data_start)
                          + b"".join(struct.pack(">I", o) for o in offsets)))
    struct.pack_into(">H", strikes[0][0], 42, last_new)  # endGlyphIndex

    out = bytearray(cblc[:8])
    regions = bytearray()
    region_start = 8 + 48 * sizes
    for record, parts in strikes:
        array = bytearray()
        blobs = bytearray()
        add = 8 * len(parts)
        for first_glyph, last_glyph, blob in parts:
            array += struct.pack(">HHI", first_glyph, last_glyph, add + len(blobs))
            blobs += blob + b"\0" * (-len(blob) % 4)
        struct.pack_into(">III", record, 0, region_start + len(regions), len(array) + len(blobs), len(parts))
        out += record
        regions += array + blobs
    tables["CBLC"] = bytes(out + regions)
    tables["CBDT"] = bytes(cbdt)

    maxp = bytearray(tables["maxp"])
    struct.pack_into(">H", maxp, 4, count + len(order))
    tables["maxp"] = bytes(maxp)
    _grow_metrics(tables, "hhea", "hmtx", count, len(order), template)
    if "vhea" in tables and "vmtx" in tables:
        _grow_metrics(tables, "vhea", "vmtx", count, len(order), template)
    if "post" in tables and _u32(tables["post"], 0) == 0x00020000:
        # Glyph names would need one more entry per glyph: keep none.
        tables["post"] = b"\x00\x03\x00\x00" + tables["post"][4:32]
    _add_to_cmap(tables, {cp: count + i for i, cp in enumerate(order)})
