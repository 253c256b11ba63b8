#!/usr/bin/env python3
"""Tests of tools/i18n_catalogues.py: reading and checking the catalogue
files, collecting keys from sources and tables, and the generated tables."""

import contextlib
import importlib.util
import io
import os
import shutil
import subprocess
import sys
import tempfile
import textwrap
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
TOOL = os.path.join(ROOT, "tools", "i18n_catalogues.py")

spec = importlib.util.spec_from_file_location("i18n_catalogues", TOOL)
cat = importlib.util.module_from_spec(spec)
spec.loader.exec_module(cat)

LANGUAGES = "\n".join(
    f"{code}\tN{code}\tE{code}\t{'yes' if code in ('ar', 'he') else 'no'}"
    for code in ["de", "en", "fr", "es", "it", "pt", "nl", "pl", "cs", "hu", "ro", "sv", "da",
                 "fi", "el", "tr", "ru", "ja", "zh", "ko", "ar", "he"]) + "\n"


class Fixture(unittest.TestCase):
    def setUp(self):
        self.root = tempfile.mkdtemp(prefix="i18n-tool-")
        self.data = os.path.join(self.root, "data", "i18n")
        os.makedirs(self.data)
        os.makedirs(os.path.join(self.root, "src"))
        self.write("data/i18n/languages.txt", LANGUAGES)

    def tearDown(self):
        shutil.rmtree(self.root)

    def translate_all(self):
        """Gives every other language every German key (the German text
        itself), as a whole set of catalogues has them."""
        german = cat.read_catalogue(os.path.join(self.data, "de.txt"))
        for line in LANGUAGES.splitlines()[1:]:
            code = line.split("\t")[0]
            cat.write_catalogue(os.path.join(self.data, f"{code}.txt"), code, "E" + code, german)

    def write(self, rel, text):
        path = os.path.join(self.root, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(textwrap.dedent(text))

    def read(self, rel):
        with open(os.path.join(self.root, rel), encoding="utf-8") as f:
            return f.read()

    def run_tool(self, *args):
        out, err = io.StringIO(), io.StringIO()
        with contextlib.redirect_stdout(out), contextlib.redirect_stderr(err):
            rc = cat.main(list(args))
        return rc, out.getvalue(), err.getvalue()


class CatalogueFilesTest(Fixture):
    def test_escapes_round_trip(self):
        for text in ["a", "  zwei vorn", "hinten  ", " ", "a\\b", "Zeile\nzwei", "tab\there",
                     "\\n bleibt", "{{n}} × ß"]:
            escaped = cat.escape_text(text)
            self.assertNotIn("\n", escaped)
            self.assertFalse(escaped.startswith(" ") or escaped.endswith(" "), escaped)
            self.assertEqual(cat.unescape_text(escaped, "t"), text)

    def test_rejects_broken_catalogues(self):
        german = "a.b = Eins {{n}}\nc.d = Zwei\n"
        cases = [
            ("en", "x.y = Other\n", "not a German key"),
            ("en", "a.b = One\n", "drops the placeholder(s) n"),
            ("fr", "c.d = \n", "empty text"),
            ("fr", "c.d =  \n", "as \\s"),
            ("fr", "c.d = Zwei \n", "as \\s"),
            ("es", "c.d = Dos\nc.d = Dos\n", "twice"),
            ("es", "C.d = Dos\n", "malformed key"),
            ("es", "single = Dos\n", "malformed key"),
            ("it", "c.d = bad \\q\n", "unknown escape"),
            ("it", "c.d Zwei\n", "expected"),
        ]
        for code, text, message in cases:
            with self.subTest(text=text):
                self.write("data/i18n/de.txt", german)
                for other in ("en", "fr", "es", "it"):
                    self.write(f"data/i18n/{other}.txt", text if other == code else "")
                with self.assertRaises(cat.CatalogueError) as err:
                    cat.load_all(self.data)
                self.assertIn(message, str(err.exception))

    def test_order_is_checked_only_when_asked(self):
        self.write("data/i18n/de.txt", "b.a = Zwei\na.b = Eins\n")
        cat.load_all(self.data)
        with self.assertRaises(cat.CatalogueError) as err:
            cat.load_all(self.data, strict_order=True)
        self.assertIn("out of order", str(err.exception))

    def test_translation_may_reorder_and_add_placeholders_and_builds_while_short(self):
        self.write("data/i18n/de.txt", "a.b = {{a}} von {{b}}\nc.d = Zwei\n")
        self.write("data/i18n/en.txt", "# comment\n\na.b = {{b}}: {{a}} {{extra}}\n")
        cats = cat.load_all(self.data, strict_order=True)
        self.assertEqual(len(cats), 22)
        self.assertEqual(cats[1][4], {"a.b": "{{b}}: {{a}} {{extra}}"})
        self.assertEqual(cats[5][4], {})

    def test_a_whole_language_needs_every_german_key(self):
        self.write("data/i18n/de.txt", "a.b = Eins\nc.d = Zwei {{n}}\ne.f = Drei\n")
        self.write("data/i18n/en.txt", "a.b = One\ne.f = Three\n")
        self.write("data/i18n/fr.txt", "a.b = Un\n")
        short = cat.missing_texts(cat.load_all(self.data))
        self.assertEqual(short[:2], ["en.txt lacks 1 of the 3 German keys: c.d",
                                     "fr.txt lacks 2 of the 3 German keys: c.d, e.f"])
        self.assertEqual(len(short), 21)
        self.write("data/i18n/en.txt", "a.b = One\nc.d = Two\ne.f = Three\n")
        with self.assertRaises(cat.CatalogueError) as err:
            cat.load_all(self.data)
        self.assertIn("\"c.d\" drops the placeholder(s) n", str(err.exception))
        self.write("data/i18n/en.txt", "a.b = One\nc.d = Two {{n}}\ne.f = Three\n")
        self.assertNotIn("en.txt", " ".join(cat.missing_texts(cat.load_all(self.data))))
        self.translate_all()
        self.assertEqual(cat.missing_texts(cat.load_all(self.data)), [])
        # An empty text is no translation, in any language.
        self.write("data/i18n/fr.txt", "a.b = \n")
        with self.assertRaises(cat.CatalogueError):
            cat.load_all(self.data)

    def test_the_check_names_a_short_language(self):
        self.write("data/i18n/de.txt", "a.b = Eins\n")
        self.write("src/a.cpp", 'x = tr("a.b", "Eins");\n')
        self.translate_all()
        self.assertEqual(self.run_tool("check", "--root", self.root)[0], 0)
        os.remove(os.path.join(self.data, "ko.txt"))
        rc, _, err = self.run_tool("check", "--root", self.root)
        self.assertEqual(rc, 1)
        self.assertIn("ko.txt lacks 1 of the 1 German keys: a.b", err)


class GenerateTest(Fixture):
    def test_literals_survive_the_round_trip(self):
        for text in ['"zitat"', "back\\slash", "??=", "\x01\x7f", "ß€😀", "\\1234", "é1"]:
            lit = cat.c_literal(text)
            self.assertTrue(lit.isascii())
            self.assertEqual(cat.c_unquote(lit[1:-1], "t"), text)

    def test_generated_tables_compile_and_hold_the_texts(self):
        self.write("data/i18n/de.txt", "a.b = Eins \\s\nz.z = \"Zwei\"\\n??\n")
        self.write("data/i18n/ar.txt", "z.z = اثنان\n")
        out = os.path.join(self.root, "gen", "i18n_data.cpp")
        rc, _, err = self.run_tool("build", "--data", self.data, "--out", out)
        self.assertEqual(rc, 0, err)
        main = os.path.join(self.root, "main.cpp")
        with open(main, "w") as f:
            f.write(textwrap.dedent("""\
                #include <cstdio>
                #include "i18n/i18n_data.h"
                int main() {
                    for (auto const& c : i18n_data::kCatalogues) {
                        std::printf("%s %d %d", c.code, c.rtl ? 1 : 0, c.count);
                        for (int i = 0; i < c.count; ++i) std::printf(" [%s=%s]", c.keys[i], c.values[i]);
                        std::printf("\\n");
                    }
                    std::printf("%d %s\\n", i18n_data::kKeyCount, i18n_data::kAllKeys[1]);
                }
                """))
        exe = os.path.join(self.root, "a.out")
        compiler = shutil.which("g++") or shutil.which("c++")
        if compiler is None:
            self.skipTest("no C++ compiler")
        subprocess.run([compiler, "-std=c++20", "-Wall", "-Wextra", "-Werror",
                        "-I", os.path.join(ROOT, "src"), main, out, "-o", exe], check=True)
        lines = subprocess.run([exe], check=True, capture_output=True, text=True).stdout.splitlines()
        self.assertEqual(lines[0], 'de 0 2 [a.b=Eins  ] [z.z="Zwei"')
        self.assertEqual(lines[1], '??]')
        self.assertEqual(lines[2], "en 0 0")
        self.assertEqual(lines[-3], "ar 1 1 [z.z=اثنان]")
        self.assertEqual(lines[-1], "2 z.z")

    def test_build_refuses_a_wrong_language_count(self):
        self.write("data/i18n/languages.txt", "de\tDeutsch\tGerman\tno\n")
        self.write("data/i18n/de.txt", "a.b = Eins\n")
        rc, _, err = self.run_tool("build", "--data", self.data, "--out", os.path.join(self.root, "x.cpp"))
        self.assertEqual(rc, 1)
        self.assertIn("22", err)


class ExtractTest(Fixture):
    def test_literal_calls(self):
        self.write("src/a.cpp", r'''
            // tr("comment.key", "nicht")
            /* i18n::tr("block.key", "nicht") */
            auto a = i18n::tr("a.one", "Eins");
            auto b = tr( "a.two" ,
                         "Zwei " "Teile");
            auto c = i18n::tr("a.esc", "\"Zitat\" \u00e4 \303\274 \\n");
            auto d = s.c_str("x.no", "nein");
            auto e = xtr("x.no2", "nein");
            auto f = tr("a.args", "{{n}} Stück", {{"n", "2"}});
            auto g = tr("a.one", "Anders");
            int h = 1'000; auto i = tr("a.after_separator", "Nach");
            auto j = tr(row.nameKey, row.nameDe);
            ''')
        keys = cat.collect_keys(self.root, tables=[])
        self.assertEqual(keys.texts, {
            "a.one": "Eins", "a.two": "Zwei Teile", "a.esc": '"Zitat" ä ü \\n',
            "a.args": "{{n}} Stück", "a.after_separator": "Nach",
        })
        self.assertEqual(len(keys.conflicts), 1)
        self.assertIn("Anders", keys.conflicts[0])
        self.assertEqual(keys.dynamic, [dict(file="src/a.cpp", line=13, key="row.nameKey")])

    def test_tables(self):
        self.write("src/t.cpp", r'''
            const Row kRows[3] = {
                {"WOOD", "item.wood", "Holz", {1, 2}, ObjectType::X},  // {"x", "y", "z"}
                {"NONE", "", "—", {0, 0}, ObjectType::Y},
                {.id = "STONE", .key = "item.stone", .name = "Stein" " grau", .size = {3, 4}},
            };
            const Row kUnknown = {"NONE", "item.none", "—", {0, 0}, ObjectType::Y};
            const Other kOther[] = {
                {ItemId::BIRCH_WOOD, 5, "Birke"},
                {"Fir", 6, "Tanne"},
                {ItemId::Oak, 7, "Eiche"},
            };
            ''')
        tables = [
            dict(file="src/t.cpp", table="kRows", key=1, name=2),
            dict(file="src/t.cpp", table="kUnknown", key=1, name=2),
            dict(file="src/t.cpp", table="kOther", id=0, prefix="tree.", lower=True, name=2),
            dict(file="src/missing.cpp", table="kGone", key=0, name=1),
        ]
        keys = cat.collect_keys(self.root, tables=tables)
        self.assertEqual(keys.texts, {
            "item.wood": "Holz", "item.stone": "Stein grau", "item.none": "—",
            "tree.birch_wood": "Birke", "tree.fir": "Tanne", "tree.oak": "Eiche",
        })
        self.assertEqual(keys.origin["item.stone"], "src/t.cpp:5")

    def test_missing_table_and_short_rows_are_errors(self):
        self.write("src/t.cpp", 'const Row kRows[] = {{"a.b"}};\n')
        with self.assertRaises(cat.CatalogueError):
            cat.collect_keys(self.root, tables=[dict(file="src/t.cpp", table="kOther", key=0, name=1)])
        with self.assertRaises(cat.CatalogueError):
            cat.collect_keys(self.root, tables=[dict(file="src/t.cpp", table="kRows", key=0, name=1)])

    def test_extract_write_and_check(self):
        self.write("src/a.cpp", 'x = tr("b.new", "Neu"); y = tr("a.kept", "Neuer Text {{n}}");\n')
        self.write("data/i18n/de.txt", "a.gone = Weg\na.kept = Alter Text {{n}}\n")
        self.write("data/i18n/en.txt", "a.gone = Gone\na.kept = Old text {{n}}\n")
        rc, _, err = self.run_tool("check", "--root", self.root)
        self.assertEqual(rc, 1)
        self.assertIn("out of date", err)
        rc, out, _ = self.run_tool("extract", "--root", self.root)
        self.assertEqual(rc, 0)
        self.assertIn("+ b.new = Neu", out)
        self.assertIn("- a.gone = Weg", out)
        self.assertIn("en: would drop a.gone", out)
        self.assertIn("en: the German text changed, check a.kept", out)
        self.assertIn("a.gone", self.read("data/i18n/de.txt"))
        rc, out, _ = self.run_tool("extract", "--root", self.root, "--write")
        self.assertEqual(rc, 0)
        de = [l for l in self.read("data/i18n/de.txt").splitlines() if not l.startswith("#")]
        self.assertEqual(de, ["a.kept = Neuer Text {{n}}", "b.new = Neu"])
        en = [l for l in self.read("data/i18n/en.txt").splitlines() if not l.startswith("#")]
        self.assertEqual(en, ["a.kept = Old text {{n}}"])
        self.assertTrue(os.path.exists(os.path.join(self.data, "ko.txt")))
        # The new key is still to be translated everywhere.
        rc, _, err = self.run_tool("check", "--root", self.root)
        self.assertEqual(rc, 1)
        self.assertIn("en.txt lacks 1 of the 2 German keys: b.new", err)
        self.translate_all()
        rc, _, err = self.run_tool("check", "--root", self.root)
        self.assertEqual(rc, 0, err)


class KeyLookupTest(Fixture):
    """Keys the code looks up through a variable come from declared tables;
    the check fails when such a key or declaration is missing."""

    SOURCE = r'''
        const Buff kBuffs[] = {
            {"buff.speed", "Schnelligkeit"},
            {"buff.luck", "Glück"},
        };
        std::string buffName(int i) { return i18n::tr(kBuffs[i].key, kBuffs[i].de); }
        std::string other(Row const& r) { return tr(r.key.c_str(), r.de.c_str(), {{"n", f(1, 2)}}); }
        auto t = tr("plain.key", "Schlicht");
        '''
    TABLES = [dict(file="src/b.cpp", table="kBuffs", key=0, name=1)]
    LOOKUPS = [dict(file="src/b.cpp", key="kBuffs[i].key", tables=["kBuffs"]),
               dict(file="src/b.cpp", key="r.key.c_str()", tables=["kBuffs"])]
    GERMAN = "buff.luck = Glück\nbuff.speed = Schnelligkeit\nplain.key = Schlicht\n"

    def check_with(self, tables, lookups):
        saved = cat.KEY_TABLES, cat.KEY_LOOKUPS
        cat.KEY_TABLES, cat.KEY_LOOKUPS = tables, lookups
        try:
            return self.run_tool("check", "--root", self.root)
        finally:
            cat.KEY_TABLES, cat.KEY_LOOKUPS = saved

    def test_declared_lookups_pass(self):
        self.write("src/b.cpp", self.SOURCE)
        self.write("data/i18n/de.txt", self.GERMAN)
        keys = cat.collect_keys(self.root, tables=self.TABLES)
        self.assertEqual([(d["line"], d["key"]) for d in keys.dynamic],
                         [(6, "kBuffs[i].key"), (7, "r.key.c_str()")])
        self.translate_all()
        rc, _, err = self.check_with(self.TABLES, self.LOOKUPS)
        self.assertEqual(rc, 0, err)

    def test_check_fails_on_a_missing_table_key(self):
        self.write("src/b.cpp", self.SOURCE)
        self.write("data/i18n/de.txt", "buff.speed = Schnelligkeit\nplain.key = Schlicht\n")
        rc, _, err = self.check_with(self.TABLES, self.LOOKUPS)
        self.assertEqual(rc, 1)
        self.assertIn("+ buff.luck = Glück", err)

    def test_check_fails_on_undeclared_or_stale_lookups(self):
        self.write("src/b.cpp", self.SOURCE)
        self.write("data/i18n/de.txt", self.GERMAN)
        cases = [
            ("an undeclared call", self.LOOKUPS[:1], "src/b.cpp:7: tr(r.key.c_str(), ...) takes its key"),
            ("a table KEY_TABLES lacks",
             self.LOOKUPS[:1] + [dict(file="src/b.cpp", key="r.key.c_str()", tables=["kGone"])],
             "reads keys from kGone, which KEY_TABLES lacks"),
            ("a stale entry", self.LOOKUPS + [dict(file="src/b.cpp", key="x.key", tables=["kBuffs"])],
             "no call tr(x.key, ...) in src/b.cpp any more"),
        ]
        for what, lookups, message in cases:
            with self.subTest(what):
                rc, _, err = self.check_with(self.TABLES, lookups)
                self.assertEqual(rc, 1)
                self.assertIn(message, err)

    def test_the_game_declares_every_lookup(self):
        keys = cat.collect_keys(ROOT)
        self.assertEqual(cat.lookup_problems(ROOT, keys), [])
        for key in ["buff.speed", "buff.regen", "recipe.build", "recipe.bootssteg_2"]:
            self.assertIn(key, keys.texts)


if __name__ == "__main__":
    unittest.main(verbosity=1)
