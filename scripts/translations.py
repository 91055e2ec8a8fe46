#!/usr/bin/env python3
"""The interface translations: one file per library in Fenx/Fenx/Language.

  translations.py update [LIB...]   run lupdate over each library's folder into
                                     its file, keeping the translations it has
  translations.py check [LIB...]    fail when lupdate finds a text of a library
                                     without its finished translation
  translations.py terms              fail when one Chinese text reads two ways,
                                     a glossary term reads against the glossary,
                                     a text was glued from pieces or a
                                     placeholder is glued to a word (the check
                                     runs this too)
  translations.py list               the libraries and their folders

A new language is a new suffix in LANGUAGES (see the README).
"""
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
LANGUAGE_DIR = os.environ.get("FENX_LANGUAGE_DIR", os.path.join(ROOT, "Fenx", "Fenx", "Language"))
LANGUAGES = ["en"]

# Library name (the file's prefix) and the folder lupdate reads.
LIBRARIES = [
    ("Fenx", "Fenx/Fenx"),
    ("FenxData", "Fenx/FenxData"),
    ("Devlogic", "Fenx/Devlogic"),
    ("Dialogkit", "Fenx/Dialogkit"),
    ("OstrelControl", "CommonPrj/OstrelControl"),
    ("Basalune", "CommonPrj/Basalune"),
    ("Lumavex", "CommonPrj/Lumavex"),
    ("Tintoria", "CommonPrj/Tintoria"),
    ("Blendline", "Fenx/InterfaceShow/Blendline"),
    ("Calibration", "Fenx/InterfaceShow/Calibration"),
    ("Control", "Fenx/InterfaceShow/Control"),
    ("Feedstage", "Fenx/InterfaceShow/Feedstage"),
    ("Huecraft", "Fenx/InterfaceShow/Huecraft"),
    ("Layout", "Fenx/InterfaceShow/Layout"),
    ("Monitoring", "Fenx/InterfaceShow/Monitoring"),
    ("Quillmere", "Fenx/InterfaceShow/Quillmere"),
    ("Statusboard", "Fenx/InterfaceShow/Statusboard"),
]


def ts_path(lib, lang):
    return os.path.join(LANGUAGE_DIR, "%s_%s.ts" % (lib, lang))


def lupdate(folder, ts):
    cmd = [os.environ.get("LUPDATE", "lupdate"), "-silent", "-no-obsolete", "-locations", "none", "-target-language", "en_US", "-source-language", "zh_CN",
           os.path.join(ROOT, folder), "-ts", ts]
    out = subprocess.run(cmd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    # lupdate reports texts it cannot place but still exits 0.
    problems = [l for l in out.stdout.splitlines() if "cannot be called" in l or "Discarding" in l]
    if out.returncode != 0:
        sys.exit("lupdate failed for %s:\n%s" % (folder, out.stdout))
    return problems


def messages(ts):
    """(context, source) -> (translation, finished)"""
    out = {}
    if not os.path.exists(ts):
        return out
    for ctx in ET.parse(ts).getroot().iter("context"):
        name = ctx.findtext("name", "")
        for m in ctx.iter("message"):
            tr = m.find("translation")
            text = "" if tr is None or tr.text is None else tr.text
            finished = tr is not None and tr.get("type") not in ("unfinished", "obsolete", "vanished")
            out[(name, m.findtext("source", ""))] = (text, finished)
    return out


def pick(names):
    known = dict(LIBRARIES)
    for n in names:
        if n not in known:
            sys.exit("unknown library %s" % n)
    return [(n, f) for n, f in LIBRARIES if not names or n in names]


def glossary_table(title):
    """The rows of the glossary's table under the heading `title`."""
    rows, inside = [], False
    path = os.path.join(LANGUAGE_DIR, "Glossary.md")
    if not os.path.exists(path):
        return rows
    for line in open(path, encoding="utf-8"):
        if line.startswith("#"):
            inside = line.lstrip("#").strip() == title
        elif inside and line.startswith("|") and not line.startswith("| ---"):
            cells = [c.strip() for c in line.strip().strip("|").split("|")]
            if len(cells) >= 2 and cells[0] != "Chinese":
                rows.append(cells)
    return rows


def quoted(cell):
    return re.findall(r'"([^"]*)"', cell)


def terms(lang):
    """One English text per Chinese text across every library and context,
    less the texts whose meanings the glossary lists; no glossary term in a
    word the glossary says not to use; no text that begins or ends with a
    space its Chinese has not (a piece the code joins to others); no
    placeholder glued to letters ("types%1are") but in the forms the
    glossary allows ("%1x%2", "0x%1", units)."""
    failures = []
    glued = re.compile(r"[A-Za-z]%\d|%\d[A-Za-z]")
    # "%n" in the glossary stands for any placeholder.
    joins = [re.compile(re.escape(q).replace("%n", r"%\d+"))
             for row in glossary_table("Placeholders joined to letters") for q in quoted(row[0])]
    senses = {row[0]: set(quoted(row[1])) for row in glossary_table("One text, more than one meaning")}
    avoid = [([t.strip() for t in row[0].split(",")], quoted(row[1]))
             for row in glossary_table("Words not to use")]
    renderings = {}
    for lib, _ in LIBRARIES:
        for (ctx, source), (text, finished) in messages(ts_path(lib, lang)).items():
            if not finished:
                continue
            where = "%s_%s.ts: %s" % (lib, lang, ctx)
            renderings.setdefault(source, {}).setdefault(text, []).append(where)
            for chinese, words in avoid:
                if not any(c in source for c in chinese):
                    continue
                for w in words:
                    if re.search(r"\b%s\b" % re.escape(w), text, re.IGNORECASE):
                        failures.append('%s: %s reads "%s" against the glossary: %s'
                                        % (where, source, w, text))
                        break
            rest = text
            for j in joins:
                rest = j.sub(" ", rest)
            if glued.search(rest):
                failures.append('%s: "%s" glues a placeholder to a word: "%s"' % (where, source, text))
            # A list separator ("、") is no piece of a sentence.
            for strip in (str.lstrip, str.rstrip) if re.search(r"\w", source) else ():
                if strip(text, " ") != text and strip(source, " ") == source:
                    failures.append('%s: "%s" is a piece of a sentence: "%s"' % (where, source, text))
                    break
    for source in sorted(renderings):
        texts = renderings[source]
        if len(texts) < 2:
            continue
        allowed = senses.get(source)
        if allowed is not None and set(texts) <= allowed:
            continue
        failures.append("%s reads %s" % (source, "; ".join(
            '"%s" (%s)' % (t, ", ".join(sorted(w))) for t, w in sorted(texts.items()))))
    return failures


def report(failures, what):
    for f in failures:
        print(f, file=sys.stderr)
    if failures:
        print("%d %s" % (len(failures), what), file=sys.stderr)
        return 1
    return 0


def check(libs):
    failures = []
    with tempfile.TemporaryDirectory() as tmp:
        for lib, folder in libs:
            found = os.path.join(tmp, lib + ".ts")
            for p in lupdate(folder, found):
                failures.append("%s: %s" % (lib, p))
            texts = messages(found)
            for lang in LANGUAGES:
                ours = messages(ts_path(lib, lang))
                for key in sorted(texts):
                    text, finished = ours.get(key, ("", False))
                    if not finished or not text.strip():
                        failures.append("%s_%s.ts: %s: %s" % (lib, lang, key[0], key[1]))
    # All files go into one file per language: a text two libraries hold in
    # one context must read the same in both.
    for lang in LANGUAGES:
        seen = {}
        for lib, _ in LIBRARIES:
            for key, (text, finished) in messages(ts_path(lib, lang)).items():
                if not finished:
                    continue
                if key in seen and seen[key][1] != text:
                    failures.append("%s_%s.ts and %s_%s.ts translate %s: %s differently"
                                    % (seen[key][0], lang, lib, lang, key[0], key[1]))
                seen.setdefault(key, (lib, text))
    if report(failures, "interface texts have no translation (scripts/translations.py update, "
              "then translate them)"):
        return 1
    return terms_check()


def terms_check():
    failures = []
    for lang in LANGUAGES:
        failures += terms(lang)
    return report(failures, "interface texts disagree with each other or with Glossary.md")


def main(argv):
    if len(argv) < 2 or argv[1] not in ("update", "check", "terms", "list"):
        print(__doc__)
        return 2
    libs = pick(argv[2:])
    if argv[1] == "list":
        for lib, folder in libs:
            print(lib, folder)
        return 0
    if argv[1] == "check":
        return check(libs)
    if argv[1] == "terms":
        return terms_check()
    for lib, folder in libs:
        for lang in LANGUAGES:
            for p in lupdate(folder, ts_path(lib, lang)):
                print("%s: %s" % (lib, p), file=sys.stderr)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
