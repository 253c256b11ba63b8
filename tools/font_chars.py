#!/usr/bin/env python3
"""Every character the game can draw, for cutting the embedded fonts down.

Sources:
  - the string and character literals of the C++ sources under src/ (escapes
    such as \\u2605, \\U0001F33E and UTF-8 byte escapes are decoded; comments
    are skipped);
  - every UTF-8 text file under data/ (language catalogues, language list,
    tables); files that are not valid UTF-8 are skipped;
  - the colour-glyph table of the text renderer (COLOUR_GLYPHS below, plus
    whatever the kColorGlyphs initialiser in src/gfx lists).

Run it directly to print the non-ASCII characters found:
  font_chars.py --root <repository>

Only the Python standard library is used.
"""

import argparse
import os
import re
import sys

# Code points the text renderer draws in their own colours. They go into the
# glyph font even when no text uses them yet, so item icons added later show.
COLOUR_GLYPHS = (
    [0x23F1, 0x23F3, 0x2600, 0x2615, 0x2620, 0x2692, 0x2694, 0x2699, 0x26A0, 0x26A1,
     0x26CF, 0x26F0, 0x26F8, 0x2705, 0x270B, 0x2728, 0x274C, 0x2764, 0x2B1B, 0x2B1C,
     0x2B50, 0x1F0CF, 0x1F198, 0x1F300, 0x1F305, 0x1F307, 0x1F309, 0x1F30A, 0x1F319,
     0x1F31F, 0x1F327, 0x1F32C, 0x1F32D]
    + list(range(0x1F330, 0x1F334))
    + [0x1F338, 0x1F33E, 0x1F33F, 0x1F340, 0x1F344, 0x1F34B, 0x1F34E, 0x1F350, 0x1F352,
       0x1F353, 0x1F355, 0x1F356, 0x1F35A, 0x1F35D, 0x1F35E, 0x1F363, 0x1F36B, 0x1F36E,
       0x1F36F, 0x1F372, 0x1F373, 0x1F375, 0x1F37D, 0x1F382, 0x1F392, 0x1F39A, 0x1F3A3,
       0x1F3A9, 0x1F3AE, 0x1F3B0, 0x1F3B5, 0x1F3C5, 0x1F3C6, 0x1F3D5, 0x1F3D7, 0x1F3D9,
       0x1F3E0, 0x1F3EA, 0x1F3F9, 0x1F404, 0x1F407, 0x1F411]
    + list(range(0x1F413, 0x1F418))
    + [0x1F41D, 0x1F41F, 0x1F420, 0x1F421, 0x1F431, 0x1F434, 0x1F437, 0x1F43A, 0x1F43B,
       0x1F451, 0x1F452, 0x1F455, 0x1F456, 0x1F458, 0x1F462, 0x1F464, 0x1F468, 0x1F477,
       0x1F480, 0x1F48D, 0x1F48E, 0x1F49B, 0x1F4A1, 0x1F4A2, 0x1F4A3, 0x1F4A5, 0x1F4A6,
       0x1F4A7, 0x1F4AA, 0x1F4B0, 0x1F4BA, 0x1F4BE, 0x1F4C8, 0x1F4CA, 0x1F4CB, 0x1F4CC,
       0x1F4DA, 0x1F4DC, 0x1F4E6, 0x1F4FF, 0x1F504, 0x1F50A, 0x1F50D, 0x1F512, 0x1F513,
       0x1F514, 0x1F518, 0x1F525, 0x1F527, 0x1F528, 0x1F52E]
    + list(range(0x1F534, 0x1F539))
    + [0x1F552, 0x1F56F, 0x1F5D1, 0x1F5FA, 0x1F63C, 0x1F6AA, 0x1F6CF, 0x1F6D2, 0x1F6E1]
    + list(range(0x1F7E0, 0x1F7E4))
    + [0x1F7EB, 0x1F916, 0x1F940, 0x1F947, 0x1F954, 0x1F955, 0x1F957, 0x1F958, 0x1F95A,
       0x1F95B, 0x1F95E, 0x1F95F, 0x1F963, 0x1F967, 0x1F968, 0x1F969, 0x1F980, 0x1F988,
       0x1F98A, 0x1F98C, 0x1F9AB, 0x1F9B4, 0x1F9B7, 0x1F9BE, 0x1F9C0, 0x1F9C4, 0x1F9C5,
       0x1F9C8, 0x1F9DF]
    + list(range(0x1F9E2, 0x1F9E7))
    + [0x1F9E8, 0x1F9EA, 0x1F9F1, 0x1F9F5, 0x1F9F6, 0x1FA84, 0x1FA8F, 0x1FA91, 0x1FA93,
       0x1FA99, 0x1FA9A, 0x1FAA2, 0x1FAA3, 0x1FAA4, 0x1FAA8, 0x1FAB5, 0x1FABF, 0x1FAD0,
       0x1FAD5, 0x1FAD8]
)

SOURCE_SUFFIXES = (".cpp", ".h", ".hpp", ".cc", ".inc")

_SIMPLE_ESCAPES = {
    "n": 0x0A, "t": 0x09, "r": 0x0D, "a": 0x07, "b": 0x08, "f": 0x0C, "v": 0x0B,
    "\\": 0x5C, "'": 0x27, '"': 0x22, "?": 0x3F,
}


def _decode_literal(body, wide):
    """The characters of a literal body (escapes resolved). Narrow literals
    collect bytes and decode them as UTF-8, so "\\xF0\\x9F\\x8C\\xBE" counts."""
    out = []
    raw = bytearray()

    def flush():
        if raw:
            out.append(raw.decode("utf-8", errors="ignore"))
            raw.clear()

    i, n = 0, len(body)
    while i < n:
        ch = body[i]
        if ch != "\\" or i + 1 >= n:
            if wide:
                out.append(ch)
            else:
                raw.extend(ch.encode("utf-8"))
            i += 1
            continue
        esc = body[i + 1]
        if esc in _SIMPLE_ESCAPES:
            value, i, unit = _SIMPLE_ESCAPES[esc], i + 2, True
        elif esc in "uU":
            width = 4 if esc == "u" else 8
            digits = body[i + 2:i + 2 + width]
            i += 2 + width
            value, unit = (int(digits, 16) if re.fullmatch(r"[0-9A-Fa-f]+", digits or "") else 0), False
        elif esc == "x":
            m = re.match(r"[0-9A-Fa-f]+", body[i + 2:])
            digits = m.group(0) if m else "0"
            i += 2 + (len(digits) if m else 0)
            value, unit = int(digits, 16), True
        elif esc in "01234567":
            m = re.match(r"[0-7]{1,3}", body[i + 1:])
            value, i, unit = int(m.group(0), 8), i + 1 + len(m.group(0)), True
        else:
            value, i, unit = ord(esc), i + 2, False
        if unit and not wide:
            raw.append(value & 0xFF)
        else:
            flush()
            if 0 <= value <= 0x10FFFF:
                out.append(chr(value))
    flush()
    return "".join(out)


def literal_text(source):
    """The concatenated contents of the string and character literals of one
    C++ source text."""
    parts = []
    i, n = 0, len(source)
    while i < n:
        c = source[i]
        if source.startswith("//", i):
            j = source.find("\n", i)
            i = n if j < 0 else j
        elif source.startswith("/*", i):
            j = source.find("*/", i + 2)
            i = n if j < 0 else j + 2
        elif c == '"' or c == "'":
            # A quote after a digit or letter is a digit separator (1'000).
            if c == "'" and i > 0 and (source[i - 1].isalnum() or source[i - 1] == "_"):
                prefix = re.search(r"(u8|u|U|L)$", source[max(0, i - 2):i])
                if not prefix or (i - len(prefix.group(0)) > 0 and
                                  (source[i - len(prefix.group(0)) - 1].isalnum()
                                   or source[i - len(prefix.group(0)) - 1] == "_")):
                    i += 1
                    continue
            prefix = re.search(r"(u8|u|U|L)?(R)?$", source[max(0, i - 3):i])
            is_raw = bool(prefix and prefix.group(2))
            wide = bool(prefix and prefix.group(1) in ("u", "U", "L"))
            if is_raw and c == '"':
                m = re.match(r'"([^()\\\s]{0,16})\(', source[i:])
                if m:
                    end = source.find(")" + m.group(1) + '"', i + len(m.group(0)))
                    if end < 0:
                        end = n
                    parts.append(source[i + len(m.group(0)):end])
                    i = end + len(m.group(1)) + 2
                    continue
            j = i + 1
            while j < n and source[j] != c and source[j] != "\n":
                j += 2 if source[j] == "\\" else 1
            parts.append(_decode_literal(source[i + 1:min(j, n)], wide))
            i = j + 1
        else:
            i += 1
    return "".join(parts)


def colour_table_entries(source):
    """Code points listed in a kColorGlyphs initialiser, if the text has one."""
    m = re.search(r"kColorGlyphs\s*\[[^\]]*\]\s*=\s*\{([^}]*)\}", source)
    if not m:
        return []
    return [int(h, 16) for h in re.findall(r"0[xX]([0-9A-Fa-f]+)", m.group(1))]


def _walk(top):
    for dirpath, dirnames, filenames in os.walk(top):
        dirnames[:] = sorted(d for d in dirnames if not d.startswith("."))
        for name in sorted(filenames):
            yield os.path.join(dirpath, name)


def collect(root):
    """All code points the game may draw: a set of ints."""
    chars = set(COLOUR_GLYPHS)
    for path in _walk(os.path.join(root, "src")):
        if not path.endswith(SOURCE_SUFFIXES):
            continue
        with open(path, encoding="utf-8", errors="replace") as f:
            text = f.read()
        chars.update(ord(ch) for ch in literal_text(text))
        chars.update(colour_table_entries(text))
    for path in _walk(os.path.join(root, "data")):
        with open(path, "rb") as f:
            data = f.read()
        try:
            text = data.decode("utf-8")
        except UnicodeDecodeError:
            continue
        chars.update(ord(ch) for ch in text)
    return chars


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", default=os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    args = parser.parse_args()
    for cp in sorted(c for c in collect(args.root) if c > 0x7F):
        print("U+%04X %s" % (cp, chr(cp)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
