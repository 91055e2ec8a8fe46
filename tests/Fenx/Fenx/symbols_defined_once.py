#!/usr/bin/env python3
"""Fails when two of the program's libraries (or the program and a library)
define the same symbol.

The dynamic linker binds every call of such a symbol, from either library, to
the copy of the library loaded first: a page's own call of its own class then
runs another page's code of the same name. Read are the program and the
libraries of its folder that it loads (its needed libraries, followed); the
chip plug-ins in the folders below are opened with RTLD_LOCAL and stay apart.

A symbol counts as defined twice when
- two files define it strongly, or
- one file defines it strongly and another weakly (the strong copy wins over
  the other file's own inline copy), or
- two files define a weak object of it with different sizes (a vtable or
  typeinfo of two different classes of one name).
Weak functions of one size or another are mostly the shared headers' inline
and template code, compiled in each library from the same definition. But a
class of one name defined in two files, its code all inline, leaves only weak
symbols of equal sizes in both libraries, and the loader still binds one
library's copy into the other. So, given the source folders, a weak symbol
that two files define also counts as defined twice when its class is
defined in two source files.

Usage: symbols_defined_once.py PROGRAM [SOURCE_FOLDER...]
"""
import os
import re
import subprocess
import sys

# Defined by the linker in every file.
LINKER_SYMBOLS = {"_edata", "_end", "_init", "_fini", "__bss_start", "_IO_stdin_used"}
STRONG = set("TDBRGSC")
WEAK_OBJECT = set("Vu")


def needed(path):
    out = subprocess.run(["readelf", "-d", "-W", path], check=True, capture_output=True,
                         text=True).stdout
    names = []
    for line in out.splitlines():
        if "(NEEDED)" in line and "[" in line:
            names.append(line[line.index("[") + 1:line.rindex("]")])
    return names


def program_files(program):
    folder = os.path.dirname(os.path.abspath(program))
    files, todo = [], [os.path.abspath(program)]
    while todo:
        path = todo.pop()
        if path in files:
            continue
        files.append(path)
        for name in needed(path):
            candidate = os.path.join(folder, name)
            if os.path.isfile(candidate):
                todo.append(candidate)
    return files


def defined(path):
    """(name, kind, size) of each dynamic symbol the file defines."""
    out = subprocess.run(["nm", "-D", "--defined-only", "-S", path], check=True,
                         capture_output=True, text=True).stdout
    symbols = []
    for line in out.splitlines():
        fields = line.split()
        if len(fields) == 4:
            _, size, kind, name = fields
        elif len(fields) == 3:
            _, kind, name = fields
            size = ""
        else:
            continue
        name = name.split("@")[0]
        if name in LINKER_SYMBOLS:
            continue
        symbols.append((name, kind, size))
    return symbols


def demangled(names):
    if not names:
        return {}
    try:
        out = subprocess.run(["c++filt"], input="\n".join(names) + "\n", check=True,
                             capture_output=True, text=True).stdout.splitlines()
    except (OSError, subprocess.CalledProcessError):
        out = names
    return dict(zip(names, out)) if len(out) == len(names) else {n: n for n in names}


# A class or struct definition: its name, then its bases or its body.
CLASS_DEFINITION = re.compile(
    r"(?<!enum )\b(?:class|struct)\s+(?:alignas\([^)]*\)\s*)?(?:[A-Z][A-Z0-9_]*_EXPORT\s+)?"
    r"(\w+)\s*(?:final\s*)?(?::(?!:)[^;{()]*)?\{")
SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc")
# What precedes the class in the names of its tables and thunks.
CLASS_PREFIXES = ("vtable for ", "typeinfo for ", "typeinfo name for ", "VTT for ",
                  "construction vtable for ", "non-virtual thunk to ", "virtual thunk to ")
LIBRARY_NAMESPACES = {"std", "__gnu_cxx", "QtPrivate", "QtConcurrent", "QtMetaTypePrivate"}


NAMESPACE_OPEN = re.compile(r"\bnamespace\s+((?:\w+::)*\w+)?\s*\{")
COMMENT_OR_STRING = re.compile(r'//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'',
                               re.S)


def namespaces_at(text):
    """[(offset, namespace)] at each class definition's place: the namespace
    blocks open there, joined by '::' ('' for the global one)."""
    # Comments and strings blanked to spaces keep the offsets.
    bare = COMMENT_OR_STRING.sub(lambda m: " " * len(m.group(0)), text)
    opens = {m.end() - 1: (m.group(1) or "(anonymous namespace)")
             for m in NAMESPACE_OPEN.finditer(bare)}
    stack, places = [], []
    classes = {m.start(): m for m in CLASS_DEFINITION.finditer(bare)}
    for i, c in enumerate(bare):
        if i in classes:
            places.append((classes[i], "::".join(n for n in stack if n)))
        if c == "{":
            stack.append(opens.get(i))
        elif c == "}" and stack:
            stack.pop()
    return places


def class_files(folders):
    """{class name: {source file: namespaces the class is defined in}}."""
    found = {}
    for folder in folders:
        for root, dirs, names in os.walk(folder):
            dirs[:] = [d for d in dirs if not d.startswith(".") and not d.startswith("build")]
            for name in names:
                if not name.endswith(SOURCE_SUFFIXES):
                    continue
                path = os.path.join(root, name)
                try:
                    with open(path, encoding="utf-8", errors="replace") as f:
                        text = f.read()
                except OSError:
                    continue
                for m, namespace in namespaces_at(text):
                    found.setdefault(m.group(1), {}).setdefault(os.path.normpath(path),
                                                                set()).add(namespace)
    return found


def split_scope(name):
    """Parts of a qualified name, not splitting inside <> or ()."""
    parts, depth, start, i = [], 0, 0, 0
    while i < len(name):
        c = name[i]
        if c in "<(":
            depth += 1
        elif c in ">)":
            depth -= 1
        elif depth == 0 and name.startswith("::", i):
            parts.append(name[start:i])
            i += 2
            start = i
            continue
        i += 1
    parts.append(name[start:])
    return parts


def class_of(readable):
    """Scope of a demangled member, table or thunk: [] for a free function."""
    for prefix in CLASS_PREFIXES:
        if readable.startswith(prefix):
            rest = readable[len(prefix):]
            return split_scope(rest) if "thunk" not in prefix else class_of(rest)
    depth = 0
    for i, c in enumerate(readable):
        if c == "<":
            depth += 1
        elif c == ">":
            depth -= 1
        elif c == "(" and depth == 0:
            readable = readable[:i]
            break
    return split_scope(readable)[:-1]


def twice_by_source(weak_names, readable, classes):
    """{symbol: files defining its class} for weak symbols two files define
    whose class is defined in more than one source file."""
    found = {}
    for name in weak_names:
        scope = class_of(readable.get(name, name))
        if not scope or scope[0] in LIBRARY_NAMESPACES:
            continue
        base = scope[-1].split("<")[0].strip()
        # A file counts when its class stands in a namespace the symbol's
        # scope begins with: hwvideo::S is not the global S.
        outer = [part.split("<")[0].strip() for part in scope[:-1]]
        files = {path for path, spaces in classes.get(base, {}).items()
                 if any(not ns or outer[:len(ns.split("::"))] == ns.split("::")
                        for ns in spaces)}
        if len(files) > 1:
            found[name] = sorted(files)
    return found


def twice(files, folders=()):
    """{symbol: [description of each definition]} for symbols defined twice."""
    strong, weak = {}, {}
    for path in files:
        lib = os.path.basename(path)
        for name, kind, size in defined(path):
            if kind in STRONG:
                strong.setdefault(name, {})[lib] = kind
            elif kind in WEAK_OBJECT or kind == "W":
                weak.setdefault(name, {})[lib] = (kind, size)
    found = {}
    for name, libs in strong.items():
        if len(libs) > 1:
            found[name] = ["%s (strong)" % lib for lib in sorted(libs)]
        elif name in weak:
            others = sorted(lib for lib in weak[name] if lib not in libs)
            if others:
                found[name] = ["%s (strong)" % lib for lib in libs] + \
                              ["%s (weak)" % lib for lib in others]
    for name, libs in weak.items():
        if name in found:
            continue
        sizes = {size for kind, size in libs.values() if kind in WEAK_OBJECT}
        if len(sizes) > 1:
            found[name] = ["%s (object of size 0x%s)" % (lib, libs[lib][1].lstrip("0") or "0")
                           for lib in sorted(libs) if libs[lib][0] in WEAK_OBJECT]
    if folders:
        shared = [name for name, libs in weak.items() if len(libs) > 1 and name not in found]
        by_source = twice_by_source(shared, demangled(shared), class_files(folders))
        for name, sources in by_source.items():
            found[name] = ["%s (weak)" % lib for lib in sorted(weak[name])] + \
                          ["class defined in %s" % " and ".join(sources)]
    return found


def main():
    if len(sys.argv) < 2 or not os.path.isfile(sys.argv[1]):
        print("usage: symbols_defined_once.py PROGRAM [SOURCE_FOLDER...] (the built program)")
        return 2
    folders = sys.argv[2:]
    for folder in folders:
        if not os.path.isdir(folder):
            print("No source folder %s" % folder)
            return 2
    files = program_files(sys.argv[1])
    names = [os.path.basename(f) for f in files]
    print("Read %d files: %s" % (len(files), " ".join(sorted(names))))
    # Without its libraries the check would pass on nothing.
    if len(files) < 2:
        print("The program loads none of its folder's libraries: nothing to compare.")
        return 1
    found = twice(files, folders)
    readable = demangled(sorted(found))
    for name in sorted(found, key=lambda n: readable[n]):
        print("Defined twice: %s [%s] in %s" % (readable[name], name, ", ".join(found[name])))
    if found:
        print("%d symbols are defined by two of the program's files." % len(found))
        return 1
    print("Each of the program's symbols is defined by one file.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
