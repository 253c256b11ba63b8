#!/usr/bin/env python3
"""The language catalogues: build step, regeneration and checks.

Catalogue files live in data/i18n/: languages.txt lists the languages in menu
order, and <code>.txt holds one language, one "key = text" line per key,
sorted by key (byte order). In a text, "\\n" is a line break, "\\t" a tab,
"\\\\" a backslash and "\\s" a space (written only at the start or end of a
text, where a plain space would be invisible). Lines starting with "#" and
blank lines are comments.

The German catalogue (de.txt) is generated: it holds every key the game uses
with the German text of its call site. Every other catalogue holds exactly the
German keys (the build takes a catalogue short of keys, whose missing texts
fall back to German while the game runs; the check refuses it).

Commands:
  build --data DIR --out FILE     write the C++ tables (used by the build)
  extract [--write] [--verbose]   collect the keys from src/ and the key
                                  tables below; print what changes in de.txt;
                                  with --write rewrite de.txt and drop keys
                                  no longer used from the other catalogues;
                                  --verbose lists tr calls whose key is a
                                  variable (declared in KEY_LOOKUPS)
  check                           fail when a catalogue is malformed, unsorted,
                                  empty in a text, short of a placeholder or
                                  not holding exactly German's keys, when de.txt is
                                  out of date with the sources, or when a tr
                                  call takes its key from a variable that
                                  KEY_LOOKUPS does not declare

Only the Python standard library is used.
"""

import argparse
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# Tables whose rows hold a text key and its German text, looked up at run
# time through a variable (tr(row.nameKey, row.nameDe)), so the scan of
# literal tr calls cannot see them. Each entry names:
#   file    the source file, relative to the repository root (a missing file
#           is skipped, so a table can be listed before it exists);
#   table   the name of the table variable; its initializer is read, either
#           an array of rows "{ {...}, {...} }" or a single row "{...}";
#   name    the column (counted from 0) that holds the German text;
#   key     the column that holds the whole key as a string literal, or
#   id + prefix (+ lower)
#           the column that holds the identifier the key is built from (a
#           string literal or an enumerator such as ItemId::WOOD), the text
#           put in front of it ("item.") and whether it is lower-cased.
# Rows with an empty key are left out (the "no slot" rows of some tables).
KEY_TABLES = [
    dict(file="src/game/items/item_type.cpp", table="kItems", key=1, name=2),
    dict(file="src/game/items/item_type.cpp", table="kUnknown", key=1, name=2),
    dict(file="src/game/kinds/types.cpp", table="kEquipSlots", key=0, name=1),
    dict(file="src/game/skills.cpp", table="kSkills", key=1, name=2),
    dict(file="src/game/states/combat_sprites.cpp", table="kLooks", key=1, name=2),
    dict(file="src/game/job_board.cpp", table="kJobInfos", key=1, name=2),
    dict(file="src/game/job_board.cpp", table="kJobInfos", key=4, name=5),
    dict(file="src/game/items/crafting_recipe.cpp", table="kStations", key=1, name=2),
    dict(file="src/game/world/pen_animal.cpp", table="kHorseColors", key=3, name=4),
    dict(file="src/game/achievements.cpp", table="kAchievements", key=1, name=2),
    dict(file="src/game/achievements.cpp", table="kAchievements", key=3, name=4),
    dict(file="src/game/achievements.cpp", table="kAchievements", key=6, name=7),
    dict(file="src/game/tutorial.cpp", table="kSteps", key=0, name=1),
    dict(file="src/game/tutorial.cpp", table="kSteps", key=2, name=3),
    dict(file="src/game/tutorial.cpp", table="kSteps", key=4, name=5),
    dict(file="src/game/states/menu_state.cpp", table="kButtons", key=0, name=1),
    dict(file="src/game/view/kind_looks.cpp", table="kKindLooks", key=".signKey", name=".signDe"),
    dict(file="src/game/player.cpp", table="kBuffs", key=0, name=1),
    dict(file="src/game/items/item_registry.cpp", table="kRecipeNames", key=0, name=1),
    dict(file="src/game/build_pieces.cpp", table="kFencePieces", key=2, name=3),
    dict(file="src/game/build_pieces.cpp", table="kV", key=2, name=3),
    dict(file="src/game/backpack.cpp", table="kInfos", key=0, name=1),
    dict(file="src/game/merchant_catalogue.cpp", table="kDefs", key=1, name=2),
    dict(file="src/game/merchant_catalogue.cpp", table="kInfos", key=0, name=1),
    dict(file="src/game/merchant_catalogue.cpp", table="kItemGroups", key=0, name=1),
    dict(file="src/game/merchant_catalogue.cpp", table="kRecipeGroups", key=0, name=1),
    dict(file="src/game/world/creature.cpp", table="kCreatureKinds", key=18, name=19),
    dict(file="src/game/world/creature.cpp", table="kCreatureKinds", key=20, name=21),
    dict(file="src/game/world/creature.cpp", table="kCreatureKinds", key=24, name=25),
    dict(file="src/game/world/night_mobs.cpp", table="kNightMobKinds", key=11, name=12),
]

# Every tr call whose key is not a string literal, by file and key expression
# as written, with the KEY_TABLES tables its keys come from. The check fails on
# such a call that is not listed here (its keys might be missing from the
# catalogues), on a listed table that KEY_TABLES lacks, and on an entry that no
# longer matches a call. A missing file is skipped, as in KEY_TABLES.
KEY_LOOKUPS = [
    dict(file="src/game/items/item_type.cpp", key="row.nameKey", tables=["kItems", "kUnknown"]),
    dict(file="src/game/kinds/types.cpp", key="row.nameKey", tables=["kEquipSlots"]),
    dict(file="src/game/items/crafting_recipe.cpp", key="s.nameKey", tables=["kStations"]),
    dict(file="src/game/skills.cpp", key="row.nameKey", tables=["kSkills"]),
    dict(file="src/game/player.cpp", key="row.nameKey", tables=["kBuffs"]),
    dict(file="src/game/job_execution.cpp", key="row.nameKey", tables=["kJobInfos"]),
    dict(file="src/game/job_board.cpp", key="row.nameKey", tables=["kJobInfos"]),
    dict(file="src/game/job_board.cpp", key="row.descKey", tables=["kJobInfos"]),
    dict(file="src/game/world/pen_animal.cpp", key="row.nameKey", tables=["kHorseColors"]),
    dict(file="src/game/job_execution.cpp", key="creatureKind(kind).nameKey", tables=["kCreatureKinds"]),
    dict(file="src/game/combat_outcome.cpp", key="row.winKey", tables=["kCreatureKinds"]),
    dict(file="src/game/combat_outcome.cpp", key="row.fightKey", tables=["kCreatureKinds", "kNightMobKinds"]),
    dict(file="src/game/tutorial.cpp", key="row.titleKey", tables=["kSteps"]),
    dict(file="src/game/tutorial.cpp", key="row.detailKey", tables=["kSteps"]),
    dict(file="src/game/tutorial.cpp", key="row.shortKey", tables=["kSteps"]),
    dict(file="src/game/recipe_book.cpp", key="recipe.nameKey.c_str()", tables=["kRecipeNames", "kItems"]),
    dict(file="src/game/states/menu_state.cpp", key="button.key", tables=["kButtons"]),
    dict(file="src/game/view/world_object_draw.cpp", key="looks.signKey", tables=["kKindLooks"]),
    dict(file="src/game/states/playing_overlays.cpp", key="piece.key", tables=["kFencePieces"]),
    dict(file="src/game/states/playing_overlays.cpp", key="row.key", tables=["kV"]),
    dict(file="src/game/states/combat_state.cpp", key="look.hintKey", tables=["kLooks"]),
    dict(file="src/game/states/inventory_state.cpp", key="info.key", tables=["kInfos"]),
    dict(file="src/game/states/merchant_draw.cpp", key="def->titleKey", tables=["kDefs"]),
    dict(file="src/game/states/merchant_draw.cpp", key="info.key", tables=["kInfos", "kItemGroups", "kRecipeGroups"]),
    dict(file="src/game/states/achievement_state.cpp", key="a.categoryKey", tables=["kAchievements"]),
    dict(file="src/game/states/achievement_state.cpp", key="a.nameKey", tables=["kAchievements"]),
    dict(file="src/game/states/achievement_state.cpp", key="a.descKey", tables=["kAchievements"]),
]

KEY_RE = re.compile(r"^[a-z0-9_]+(\.[a-z0-9_]+)+$")
PLACEHOLDER_RE = re.compile(r"\{\{([A-Za-z]+)\}\}")
# A tr call whose key and fallback are both string literals. The fallback may
# be several adjacent literals.
STRING = r'"(?:[^"\\\n]|\\.)*"'
TR_CALL_RE = re.compile(r'(?<![\w.>])tr\s*\(\s*(' + STRING + r')\s*,\s*((?:' + STRING + r'\s*)+)')
# The start of any tr call; the key is its first argument.
TR_START_RE = re.compile(r'(?<![\w.>])tr\s*\(')


class CatalogueError(Exception):
    pass


# --- catalogue files -------------------------------------------------------

def data_dir(root):
    return os.path.join(root, "data", "i18n")


def unescape_text(s, where):
    out = []
    i = 0
    while i < len(s):
        c = s[i]
        if c != "\\":
            out.append(c)
            i += 1
            continue
        if i + 1 >= len(s):
            raise CatalogueError(f"{where}: backslash at the end of the text")
        e = s[i + 1]
        mapping = {"n": "\n", "t": "\t", "\\": "\\", "s": " "}
        if e not in mapping:
            raise CatalogueError(f"{where}: unknown escape \\{e}")
        out.append(mapping[e])
        i += 2
    return "".join(out)


def escape_text(s):
    s = s.replace("\\", "\\\\").replace("\n", "\\n").replace("\t", "\\t")
    lead = len(s) - len(s.lstrip(" "))
    trail = len(s) - len(s.rstrip(" "))
    if lead == len(s):
        return "\\s" * len(s)
    return "\\s" * lead + s[lead:len(s) - trail] + "\\s" * trail


def read_languages(directory):
    path = os.path.join(directory, "languages.txt")
    langs = []
    with open(path, encoding="utf-8") as f:
        for n, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line.strip() or line.startswith("#"):
                continue
            cols = line.split("\t")
            if len(cols) != 4 or cols[3] not in ("yes", "no"):
                raise CatalogueError(f"{path}:{n}: expected code, native name, English name, yes/no")
            langs.append((cols[0], cols[1], cols[2], cols[3] == "yes"))
    if not langs or langs[0][0] != "de":
        raise CatalogueError(f"{path}: German (de) must come first")
    return langs


def read_catalogue(path, strict_order=False):
    """Returns the list of (key, text) pairs in file order."""
    pairs = []
    seen = set()
    if not os.path.exists(path):
        return pairs
    with open(path, encoding="utf-8") as f:
        for n, line in enumerate(f, 1):
            line = line.rstrip("\n")
            where = f"{path}:{n}"
            if not line.strip() or line.startswith("#"):
                continue
            if " = " not in line:
                raise CatalogueError(f"{where}: expected \"key = text\"")
            key, raw = line.split(" = ", 1)
            if not KEY_RE.match(key):
                raise CatalogueError(f"{where}: malformed key \"{key}\"")
            if key in seen:
                raise CatalogueError(f"{where}: key \"{key}\" appears twice")
            if raw != raw.strip(" "):
                raise CatalogueError(f"{where}: write a space at the start or end of a text as \\s")
            text = unescape_text(raw, where)
            if not text:
                raise CatalogueError(f"{where}: empty text for \"{key}\"")
            if strict_order and pairs and key.encode() < pairs[-1][0].encode():
                raise CatalogueError(f"{where}: \"{key}\" is out of order (keys are sorted)")
            seen.add(key)
            pairs.append((key, text))
    return pairs


def write_catalogue(path, code, english_name, pairs):
    lines = [
        f"# Tarrowby texts: {english_name} ({code}). One \"key = text\" line per key, sorted.",
        "# \\n line break, \\t tab, \\\\ backslash, \\s space at the start or end of a text.",
    ]
    if code == "de":
        lines.append("# Generated from the game's sources by tools/i18n_catalogues.py extract --write.")
    for key, text in sorted(pairs, key=lambda p: p[0].encode()):
        lines.append(f"{key} = {escape_text(text)}")
    tmp = path + ".tmp"
    with open(tmp, "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(lines) + "\n")
    os.replace(tmp, path)


def load_all(directory, strict_order=False):
    """Returns [(code, native, english, rtl, {key: text})], German first, and
    checks every other catalogue against German."""
    langs = read_languages(directory)
    result = []
    german = None
    for code, native, english, rtl in langs:
        path = os.path.join(directory, f"{code}.txt")
        texts = dict(read_catalogue(path, strict_order))
        if german is None:
            german = texts
        else:
            for key, text in texts.items():
                if key not in german:
                    raise CatalogueError(f"{path}: \"{key}\" is not a German key")
                want = set(PLACEHOLDER_RE.findall(german[key]))
                have = set(PLACEHOLDER_RE.findall(text))
                missing = sorted(want - have)
                if missing:
                    raise CatalogueError(
                        f"{path}: \"{key}\" drops the placeholder(s) {', '.join(missing)}")
        result.append((code, native, english, rtl, texts))
    return result


# --- build step ------------------------------------------------------------

def c_literal(s):
    out = ['"']
    for b in s.encode("utf-8"):
        if b == 0x22:
            out.append('\\"')
        elif b == 0x5C:
            out.append("\\\\")
        elif 0x20 <= b < 0x7F and b != 0x3F:
            out.append(chr(b))
        else:
            out.append("\\%03o" % b)
    out.append('"')
    return "".join(out)


def generate(directory):
    cats = load_all(directory)
    german_keys = sorted(cats[0][4], key=lambda k: k.encode())
    lines = [
        "// Generated by tools/i18n_catalogues.py from data/i18n/. Do not edit.",
        '#include "i18n/i18n_data.h"',
        "",
        "namespace i18n_data {",
        "namespace {",
        "",
    ]
    for code, _, _, _, texts in cats:
        keys = sorted(texts, key=lambda k: k.encode())
        ident = re.sub(r"\W", "_", code)
        for kind, items in (("kKeys", keys), ("kValues", [texts[k] for k in keys])):
            lines.append(f"char const* const {kind}_{ident}[] = {{")
            for item in items:
                lines.append(f"    {c_literal(item)},")
            lines.append("    nullptr,")
            lines.append("};")
        lines.append("")
    lines.append("}  // namespace")
    lines.append("")
    lines.append("Catalogue const kCatalogues[kCatalogueCount] = {")
    for code, native, english, rtl, texts in cats:
        ident = re.sub(r"\W", "_", code)
        lines.append(f"    {{{c_literal(code)}, {c_literal(native)}, {c_literal(english)}, "
                     f"{'true' if rtl else 'false'}, kKeys_{ident}, kValues_{ident}, {len(texts)}}},")
    lines.append("};")
    lines.append("")
    lines.append("char const* const* const kAllKeys = kKeys_de;")
    lines.append(f"int const kKeyCount = {len(german_keys)};")
    lines.append("")
    lines.append("}  // namespace i18n_data")
    return "\n".join(lines) + "\n", len(cats)


def cmd_build(args):
    text, count = generate(args.data)
    if count != 22:
        raise CatalogueError(f"{args.data}/languages.txt lists {count} languages, the game has 22")
    os.makedirs(os.path.dirname(os.path.abspath(args.out)), exist_ok=True)
    old = None
    if os.path.exists(args.out):
        with open(args.out, encoding="utf-8") as f:
            old = f.read()
    if old != text:
        tmp = args.out + ".tmp"
        with open(tmp, "w", encoding="utf-8", newline="\n") as f:
            f.write(text)
        os.replace(tmp, args.out)
    return 0


# --- key extraction --------------------------------------------------------

C_ESCAPES = {"n": "\n", "t": "\t", "\\": "\\", '"': '"', "'": "'", "0": "\0", "r": "\r"}


def c_unquote(lit, where):
    """The value of one C string literal body (no quotes), UTF-8 aware."""
    out = bytearray()
    i = 0
    b = lit.encode("utf-8")
    while i < len(b):
        c = b[i]
        if c != 0x5C:
            out.append(c)
            i += 1
            continue
        e = chr(b[i + 1])
        if e in "01234567":
            j = i + 1
            while j < len(b) and j < i + 4 and chr(b[j]) in "01234567":
                j += 1
            out.append(int(b[i + 1:j], 8))
            i = j
        elif e == "x":
            j = i + 2
            while j < len(b) and chr(b[j]) in "0123456789abcdefABCDEF":
                j += 1
            out.append(int(b[i + 2:j], 16))
            i = j
        elif e == "u":
            out += chr(int(b[i + 2:i + 6], 16)).encode("utf-8")
            i += 6
        elif e == "U":
            out += chr(int(b[i + 2:i + 10], 16)).encode("utf-8")
            i += 10
        elif e in C_ESCAPES:
            out += C_ESCAPES[e].encode()
            i += 2
        else:
            raise CatalogueError(f"{where}: unsupported escape \\{e} in a string literal")
    return out.decode("utf-8")


def concat_literals(text, where):
    return "".join(c_unquote(m[1:-1], where) for m in re.findall(STRING, text))


def strip_comments(src):
    """Blanks out comments but keeps string literals and line numbers."""
    out = []
    i = 0
    n = len(src)
    while i < n:
        c = src[i]
        # A quote after a letter or digit is a digit separator (1'000).
        if c == '"' or (c == "'" and not (i > 0 and src[i - 1].isalnum())):
            j = i + 1
            while j < n and src[j] != c:
                j += 2 if src[j] == "\\" else 1
            out.append(src[i:j + 1])
            i = j + 1
        elif src.startswith("//", i):
            j = src.find("\n", i)
            j = n if j < 0 else j
            i = j
        elif src.startswith("/*", i):
            j = src.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append("\n" * src.count("\n", i, j))
            i = j
        else:
            out.append(c)
            i += 1
    return "".join(out)


def source_files(root):
    for base, dirs, files in os.walk(os.path.join(root, "src")):
        dirs.sort()
        for name in sorted(files):
            if name.endswith((".cpp", ".h", ".hpp", ".cc")):
                yield os.path.join(base, name)


class KeySet:
    def __init__(self):
        self.texts = {}
        self.origin = {}
        self.conflicts = []
        self.dynamic = []

    def add(self, key, text, where):
        if not KEY_RE.match(key):
            raise CatalogueError(f"{where}: malformed key \"{key}\"")
        if not text:
            raise CatalogueError(f"{where}: empty fallback for \"{key}\"")
        if key in self.texts:
            if self.texts[key] != text:
                self.conflicts.append(
                    f"{where}: \"{key}\" has the fallback \"{text}\" here but "
                    f"\"{self.texts[key]}\" at {self.origin[key]} (the first one is kept)")
            return
        self.texts[key] = text
        self.origin[key] = where


def collect_keys(root, tables=None):
    keys = KeySet()
    for path in source_files(root):
        rel = os.path.relpath(path, root)
        with open(path, encoding="utf-8") as f:
            src = strip_comments(f.read())
        for m in TR_CALL_RE.finditer(src):
            line = src.count("\n", 0, m.start()) + 1
            where = f"{rel}:{line}"
            key = c_unquote(m.group(1)[1:-1], where)
            keys.add(key, concat_literals(m.group(2), where), where)
        if rel.startswith(os.path.join("src", "i18n", "")):
            continue  # the lookup functions themselves
        for m in TR_START_RE.finditer(src):
            arg = first_argument(src, m.end())
            if arg is not None and not re.fullmatch(r"(?:" + STRING + r"\s*)+", arg):
                line = src.count("\n", 0, m.start()) + 1
                keys.dynamic.append(dict(file=rel, line=line, key=arg))
    for table in (KEY_TABLES if tables is None else tables):
        path = os.path.join(root, table["file"])
        if not os.path.exists(path):
            continue
        with open(path, encoding="utf-8") as f:
            src = strip_comments(f.read())
        for line, fields in table_rows(src, table["table"], table["file"]):
            where = f"{table['file']}:{line}"
            if "key" in table:
                key = literal_value(column(fields, table["key"], where), where)
            else:
                ident = column(fields, table["id"], where)
                ident = literal_value(ident, where) if ident.startswith('"') else ident.split("::")[-1]
                if not ident:
                    continue
                key = table["prefix"] + (ident.lower() if table.get("lower") else ident)
            if not key:
                continue
            keys.add(key, literal_value(column(fields, table["name"], where), where), where)
    return keys


def first_argument(src, i):
    """The first argument of the call whose "(" ends just before i, stripped;
    None when the call has only one argument or is not closed."""
    depth = 0
    start = i
    n = len(src)
    while i < n:
        c = src[i]
        if c == '"' or (c == "'" and not src[i - 1].isalnum()):
            j = i + 1
            while j < n and src[j] != c:
                j += 2 if src[j] == "\\" else 1
            i = j + 1
            continue
        if c in "([{":
            depth += 1
        elif c in ")]}":
            if depth == 0:
                return None
            depth -= 1
        elif c == "," and depth == 0:
            return re.sub(r"\s+", "", src[start:i])
        i += 1
    return None


def lookup_problems(root, keys, tables=None, lookups=None):
    """What is wrong with the declarations of the calls that take their key
    from a variable: a list of messages."""
    tables = KEY_TABLES if tables is None else tables
    lookups = KEY_LOOKUPS if lookups is None else lookups
    problems = []
    known_tables = {t["table"] for t in tables}
    used = set()
    for call in keys.dynamic:
        match = [i for i, d in enumerate(lookups)
                 if d["file"] == call["file"] and re.sub(r"\s+", "", d["key"]) == call["key"]]
        if not match:
            problems.append(f"{call['file']}:{call['line']}: tr({call['key']}, ...) takes its key from a "
                            "variable: list the call and its key tables in KEY_LOOKUPS")
        used.update(match)
    for i, d in enumerate(lookups):
        if not os.path.exists(os.path.join(root, d["file"])):
            continue
        if i not in used:
            problems.append(f"KEY_LOOKUPS: no call tr({d['key']}, ...) in {d['file']} any more")
        for name in d["tables"]:
            if name not in known_tables:
                problems.append(f"KEY_LOOKUPS: {d['file']} reads keys from {name}, which KEY_TABLES lacks")
    return problems


def table_rows(src, name, rel):
    """Yields (line, fields) for each row of the initializer of the variable
    name; fields are the row's top-level comma-separated texts."""
    m = re.search(r"\b" + re.escape(name) + r"\b[^=;{}()]*=\s*\{", src)
    if not m:
        raise CatalogueError(f"{rel}: table \"{name}\" not found")
    i = m.end()
    # An array of rows starts with a brace; anything else is a single row.
    single = not src[i:].lstrip().startswith("{")
    rows = []
    depth = 1
    row_start = None
    n = len(src)
    # Walk the braces, skipping string and character literals.
    while i < n and depth > 0:
        c = src[i]
        if c == '"' or (c == "'" and not src[i - 1].isalnum()):
            j = i + 1
            while j < n and src[j] != c:
                j += 2 if src[j] == "\\" else 1
            i = j + 1
            continue
        if c == "{":
            depth += 1
            if depth == 2:
                row_start = i + 1
        elif c == "}":
            if depth == 2 and not single:
                rows.append((row_start, i))
            depth -= 1
        i += 1
    if depth > 0:
        raise CatalogueError(f"{rel}: table \"{name}\" is not closed")
    if single:
        rows = [(m.end(), i - 1)]
    for begin, end in rows:
        yield src.count("\n", 0, begin) + 1, split_fields(src[begin:end])


def split_fields(text):
    fields = []
    depth = 0
    start = 0
    i = 0
    n = len(text)
    while i < n:
        c = text[i]
        if c == '"' or (c == "'" and not (i > 0 and text[i - 1].isalnum())):
            j = i + 1
            while j < n and text[j] != c:
                j += 2 if text[j] == "\\" else 1
            i = j + 1
            continue
        if c in "({[":
            depth += 1
        elif c in ")}]":
            depth -= 1
        elif c == "," and depth == 0:
            fields.append(text[start:i])
            start = i + 1
        i += 1
    fields.append(text[start:])
    # Designated initializers: ".name = value"; the named values are kept
    # apart too, for tables whose rows leave fields out.
    out = Fields(re.sub(r"^\.\w+\s*=\s*", "", f.strip()) for f in fields)
    for f in fields:
        m = re.match(r"^\.(\w+)\s*=\s*(.*)$", f.strip(), re.S)
        if m:
            out.named[m.group(1)] = m.group(2).strip()
    return out


class Fields(list):
    """A row's fields in order, with the designated ones also by name."""

    def __init__(self, items=()):
        super().__init__(items)
        self.named = {}


def column(fields, index, where):
    """The field at a position, or for a name (".signKey") the value of the
    designated field of that name; "" when the row leaves it out."""
    if isinstance(index, str):
        return getattr(fields, "named", {}).get(index.lstrip("."), "")
    if index >= len(fields):
        raise CatalogueError(f"{where}: the row has no column {index}")
    return fields[index]


def literal_value(field, where):
    """The value of a field made of string literals; "" for anything else
    (nullptr, a name)."""
    if not re.fullmatch(r"(?:u8)?(?:" + STRING + r"\s*)+", field):
        return ""
    return concat_literals(field, where)


def diff_german(old, new):
    lines = []
    for key in sorted(set(old) | set(new), key=lambda k: k.encode()):
        if key not in new:
            lines.append(f"- {key} = {escape_text(old[key])}")
        elif key not in old:
            lines.append(f"+ {key} = {escape_text(new[key])}")
        elif old[key] != new[key]:
            lines.append(f"~ {key} = {escape_text(new[key])}  (was {escape_text(old[key])})")
    return lines


def cmd_extract(args):
    directory = data_dir(args.root)
    keys = collect_keys(args.root)
    for c in keys.conflicts:
        print("warning: " + c, file=sys.stderr)
    for p in lookup_problems(args.root, keys):
        print("warning: " + p, file=sys.stderr)
    if args.verbose:
        for d in keys.dynamic:
            print(f"note: key from a variable: {d['file']}:{d['line']}: tr({d['key']}, ...)", file=sys.stderr)
    langs = read_languages(directory)
    old = dict(read_catalogue(os.path.join(directory, "de.txt")))
    changes = diff_german(old, keys.texts)
    for line in changes:
        print(line)
    print(f"{len(keys.texts)} keys, {len(changes)} change(s)")
    changed = {k for k in old if k in keys.texts and old[k] != keys.texts[k]}
    for code, _, english, _ in langs[1:]:
        path = os.path.join(directory, f"{code}.txt")
        pairs = read_catalogue(path)
        kept = [(k, t) for k, t in pairs if k in keys.texts]
        dropped = [k for k, _ in pairs if k not in keys.texts]
        review = [k for k, _ in kept if k in changed]
        if dropped:
            print(f"{code}: {'drops' if args.write else 'would drop'} {', '.join(dropped)}")
        if review:
            print(f"{code}: the German text changed, check {', '.join(review)}")
        if args.write:
            write_catalogue(path, code, english, kept)
    if args.write:
        write_catalogue(os.path.join(directory, "de.txt"), "de", "German", keys.texts.items())
    return 0


def missing_texts(langs):
    """Problems of the catalogues that lack a German key."""
    german = langs[0][4]
    problems = []
    for code, _native, _english, _rtl, texts in langs[1:]:
        missing = [key for key in german if key not in texts]
        if missing:
            shown = ", ".join(missing[:5]) + (", ..." if len(missing) > 5 else "")
            problems.append(f"{code}.txt lacks {len(missing)} of the {len(german)} German keys: {shown}")
    return problems


def cmd_check(args):
    directory = data_dir(args.root)
    langs = load_all(directory, strict_order=True)
    keys = collect_keys(args.root)
    for c in keys.conflicts:
        print("warning: " + c, file=sys.stderr)
    problems = missing_texts(langs)
    problems += lookup_problems(args.root, keys)
    old = dict(read_catalogue(os.path.join(directory, "de.txt"), strict_order=True))
    changes = diff_german(old, keys.texts)
    if changes:
        problems.append("de.txt is out of date with the sources "
                        "(run tools/i18n_catalogues.py extract --write):")
        problems += ["  " + c for c in changes]
    for p in problems:
        print(p, file=sys.stderr)
    return 1 if problems else 0


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    sub = parser.add_subparsers(dest="command", required=True)
    b = sub.add_parser("build")
    b.add_argument("--data", required=True)
    b.add_argument("--out", required=True)
    e = sub.add_parser("extract")
    e.add_argument("--write", action="store_true")
    e.add_argument("--verbose", action="store_true",
                   help="also list the tr calls whose key is not a literal")
    c = sub.add_parser("check")
    for p in (e, c):
        p.add_argument("--root", default=ROOT, help="the repository (default: this one)")
    args = parser.parse_args(argv)
    try:
        return {"build": cmd_build, "extract": cmd_extract, "check": cmd_check}[args.command](args)
    except (CatalogueError, OSError, UnicodeDecodeError) as err:
        print(f"i18n_catalogues: {err}", file=sys.stderr)
        return 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
