#!/usr/bin/env bash
# Builds the normal tree and runs the benchmark programs of bench/, inside a
# private network namespace where loopback is the only interface (the link
# benchmark talks to the loopback simulator). Prints one line per figure
# beside its reference measured in the same run. Extra arguments go to every
# program (e.g. --benchmark_min_time=0.1 for a quick look).
set -euo pipefail
cd "$(dirname "$0")/.."
export CCACHE_BASEDIR="$(pwd)"
ROOT=$(pwd)
bash scripts/deps.sh --tests

JOBS=$(nproc)
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
# Every program bench/CMakeLists.txt builds (the list it writes, where the
# tests of the tree come from too), each with its exit status counted; those
# that work with device sets (the loopback simulator among them) come last
# and run only inside a private network namespace. The widget ones run
# offscreen. The main window's program runs on its own after them.
LIST=build/bench/programs.txt
if [ ! -s "$LIST" ]; then
  echo "No benchmark programs configured ($LIST): is Google Benchmark (libbenchmark-dev) installed?"
  exit 1
fi
LOCAL=() NETWORKED=()
while read -r name needs; do
  case "$name" in '' | bench_project_shell) continue ;; esac
  if [ "${needs:-}" = network ]; then NETWORKED+=("$name"); else LOCAL+=("$name"); fi
done <"$LIST"
PROGRAMS=("${LOCAL[@]}" "${NETWORKED[@]}")
LOCAL_COUNT=${#LOCAL[@]}
cmake --build build -j "$JOBS" --target "${PROGRAMS[@]}" bench_project_shell

OUT="$ROOT/build/bench/results"
rm -rf "$OUT" && mkdir -p "$OUT"
EXTRA=""
for a in "$@"; do EXTRA+=" '$a'"; done
# The shell line that runs the given programs, one JSON file each. A
# program that met an error exits non-zero: the others still run, and the
# line ends non-zero naming them.
commands() {
  local line="failed=''"
  for p in "$@"; do
    line+="; echo '== $p' >&2; QT_QPA_PLATFORM=offscreen '$ROOT/build/bench/$p' --benchmark_out='$OUT/$p.json' --benchmark_out_format=json$EXTRA > '$OUT/$p.txt' || failed=\"\$failed $p\""
    # The 16-to-16 flows write their scan text file in the system temporary
    # folder (TMPDIR or /tmp), on a disk as the program's data folder is; a
    # second run on a RAM disk measures the formatting without the disk's
    # flushes, printed beside.
    if [ "$p" = bench_calc9935 ] && [ -z "${TMPDIR:-}" ] && [ -d /dev/shm ] && [ -w /dev/shm ]; then
      line+="; TMPDIR=/dev/shm '$ROOT/build/bench/$p' --benchmark_filter='Flow' --benchmark_out='$OUT/$p.ramdisk' --benchmark_out_format=json$EXTRA > '$OUT/$p.ramdisk.txt' || failed=\"\$failed $p\""
    fi
  done
  line+="; if [ -n \"\$failed\" ]; then echo \"met an error:\$failed\" >&2; printf '%s' \"\$failed\" > '$OUT/failed'; exit 1; fi"
  echo "$line"
}
STATUS=0
if [ "$(id -u)" -eq 0 ] && unshare -n true 2>/dev/null; then
  unshare -n sh -c "ip link set lo up && $(commands "${PROGRAMS[@]}")" || STATUS=1
elif unshare -rn true 2>/dev/null; then
  unshare -rn sh -c "ip link set lo up && $(commands "${PROGRAMS[@]}")" || STATUS=1
else
  echo "No private network namespace can be made here: ${PROGRAMS[*]:$LOCAL_COUNT} left out."
  sh -c "$(commands "${PROGRAMS[@]:0:$LOCAL_COUNT}")" || STATUS=1
fi

# A report that cannot be printed (a program left no readable results) is
# named too, and the rest still runs.
python3 - "$OUT" <<'PY' || { STATUS=1; echo "the report of the main run met an error"; }
import json, os, sys
out = sys.argv[1]
runs = {}
for f in sorted(os.listdir(out)):
    if not f.endswith(".json"):
        continue
    try:
        with open(os.path.join(out, f)) as fh:
            rows = json.load(fh).get("benchmarks", [])
    except (OSError, ValueError):
        print(f"{f}: no readable results")
        continue
    for b in rows:
        runs[b["name"]] = b

# The 16-to-16 flows again with their scan file on a RAM disk, if run.
ramdisk = {}
try:
    with open(os.path.join(out, "bench_calc9935.ramdisk")) as fh:
        ramdisk = {b["name"]: b for b in json.load(fh).get("benchmarks", [])
                   if not b.get("error_occurred")}
except (OSError, ValueError):
    pass

def get(name):
    b = runs.get(name)
    if b is None or b.get("error_occurred"):
        return None
    return b

def ns(b):
    scale = {"ns": 1, "us": 1e3, "ms": 1e6, "s": 1e9}[b.get("time_unit", "ns")]
    return b["real_time"] * scale

def line(text):
    print(text)

def ratio(label, a, b, goal=None):
    if a is None or b is None:
        line(f"{label:<46} (not measured)")
        return
    r = ns(a) / ns(b)
    g = f"   goal {goal}" if goal else ""
    line(f"{label:<46} {r:8.2f}{g}")

print("== image checksums (1 MiB)")
zl = get("BM_ZlibCrc32")
for n, label in (("BM_ImageCrc32", "ImageCrc32"), ("BM_StandardCrc32", "StandardCrc32"),
                 ("BM_ZlibCrc32", "zlib crc32 (reference)"), ("BM_BareLoop", "bare loop (reference)")):
    b = get(n)
    if b:
        line(f"{label:<46} {b['bytes_per_second'] / 1e9:8.3f} GB/s")
for n, label in (("BM_ImageCrc32", "ImageCrc32 speed / zlib crc32 speed"),
                 ("BM_StandardCrc32", "StandardCrc32 speed / zlib crc32 speed")):
    b = get(n)
    if b and zl:
        line(f"{label:<46} {ns(zl) / ns(b):8.2f}   goal >= 0.9")

print("== parameter image")
bb, br = get("BM_ParamImageBuild"), get("BM_ParamImageRead")
for b, label in ((bb, "build"), (br, "read")):
    if b:
        line(f"{label:<46} {ns(b) / 1e3:8.1f} us")
ratio("read / build", br, bb, "<= 3")

print("== gamma tables")
for name, b in runs.items():
    if name.startswith("Cal") and not b.get("error_occurred"):
        said = f"   {b['label']}" if b.get("label") else ""
        line(f"{name:<46} {ns(b) / 1e3:8.1f} us{said}")
for bits in ("8", "10", "12"):
    ratio(f"PQ / HLG table, {bits} bits", get(f"CalHDR{bits}bitGamaTable"),
          get(f"CalHLG{bits}bitGamaTable"), "<= 2")

print("== zip of a project folder")
for n, label in (("BM_ZipPack/real_time", "pack (ours, archive and folder synced)"),
                 ("BM_ZipPackCommand/real_time", "zip -r (no sync)"),
                 ("BM_ZipPackSyncedCommand/real_time", "zip -r, archive and folder synced (ref.)"),
                 ("BM_ZipUnpack/real_time", "unpack (ours, files and folders synced)"),
                 ("BM_UnzipCommand/real_time", "unzip (no sync)"),
                 ("BM_UnzipSyncedCommand/real_time", "unzip, files and folders synced (ref.)")):
    b = get(n)
    if b:
        line(f"{label:<46} {ns(b) / 1e6:8.1f} ms")
ratio("pack / zip with the archive synced", get("BM_ZipPack/real_time"),
      get("BM_ZipPackSyncedCommand/real_time"))
ratio("unpack / unzip with each file synced", get("BM_ZipUnpack/real_time"),
      get("BM_UnzipSyncedCommand/real_time"))

print("== project save and open")
for op in ("Save", "Open"):
    for n in (2500, 5000, 10000, 20000):
        b = get(f"BM_Project{op}/{n}/min_time:0.500")
        if b:
            line(f"{op.lower()} {n:>6} cabinets{'':<26} {ns(b) / 1e6:8.1f} ms   peak {b['peak_MB']:7.1f} MB")
            if b.get("above_project_per_text") is not None and op == "Open":
                line(f"{'  peak above the open project / project text':<46} "
                     f"{b['above_project_per_text']:8.2f}   ({b['text_MB']:.1f} MB of text,"
                     f" project {b['project_MB']:.1f} MB)   goal <= 5")
            elif b.get("text_MB"):
                over = (b["peak_MB"] - b["own_MB"]) / b["text_MB"]
                line(f"{'  peak above the project / project text':<46} {over:8.2f}"
                     f"   ({b['text_MB']:.1f} MB of text)   goal <= 1.2")
    ratio(f"{op.lower()} time 20,000 / 10,000 cabinets", get(f"BM_Project{op}/20000/min_time:0.500"),
          get(f"BM_Project{op}/10000/min_time:0.500"), "about 2 (linear)")
    # The open's peak above the project has a part that does not grow with
    # the file (12 to 15 MB): the ratio to the text of a small project is
    # mostly that part. What grows with the file is the slope between two
    # sizes, and the goal of 5 holds for it.
    lo, hi = get(f"BM_Project{op}/10000/min_time:0.500"), get(f"BM_Project{op}/20000/min_time:0.500")
    if op == "Open" and lo and hi and hi["text_MB"] > lo["text_MB"]:
        above = lambda b: b["above_project_per_text"] * b["text_MB"]
        slope = (above(hi) - above(lo)) / (hi["text_MB"] - lo["text_MB"])
        fixed = above(lo) - slope * lo["text_MB"]
        line(f"{'  open: peak above the project per text, 10,000 to 20,000':<46} {slope:8.2f}"
             f"   goal <= 5   (the part that does not grow: {fixed:.1f} MB)")

for op, label in ((0, "save"), (1, "open")):
    g = get(f"BM_ProjectGap/{op}/20000/iterations:3")
    if g:
        line(f"{'longest event-loop gap, ' + label + ' 20,000 cabinets':<46} {g['gap_ms']:8.1f} ms"
             f"   goal < 100 ms")
    else:
        line(f"{'longest event-loop gap, ' + label + ' 20,000 cabinets':<46} (not measured)")

print("== XML readers on hostile files")
for n in (40000, 160000):
    ratio(f"open of {n:,} empty sections, Latin-1 / UTF-8", get(f"BM_SectionsOpen/1/{n}/min_time:0.500"),
          get(f"BM_SectionsOpen/0/{n}/min_time:0.500"), "<= 1.5")
ratio("Latin-1 open, 160,000 / 40,000 sections", get("BM_SectionsOpen/1/160000/min_time:0.500"),
      get("BM_SectionsOpen/1/40000/min_time:0.500"), "about 4 (linear)")
shapes = ("empty elements", "attributes", "one long attribute")
readers = ("whole-document reader", "project open, as sections", "project open, in one port")
for s, shape in enumerate(shapes):
    for r, reader in enumerate(readers):
        b = get(f"BM_HostileMemory/{s}/{r}/iterations:1")
        if b:
            state = "read" if b["read"] else "refused"
            line(f"{'  ' + shape + ', ' + reader:<46} {b['peak_above_per_file']:8.2f}"
                 f"   peak above the process / file ({b['file_MB']:.0f} MB, {state})   goal <= 5")

print("== undo")
for n in (50, 500, 5000):
    u = get(f"BM_UndoStepBytes/{n}/iterations:20")
    if u:
        line(f"{'bytes per step, one cabinet moved, port of ' + str(n):<46} {u['bytes_per_step']:8.0f}"
             f"   goal < 2048")

w = get("BM_UndoWholeMoves/20000/iterations:200")
if w:
    line(f"{'history of 200 whole-wall moves, 20,000 cabinets':<46} {w['history_MB']:8.1f} MB"
         f"   ({w['steps_kept']:.0f} steps kept)   goal <= cap {w['cap_MB']:.0f} MB")

print("== calibration coefficients of an 8K wall (brightness 6, chroma 18 bytes a point)")
cali = {}
for name, b in runs.items():
    if b.get("error_occurred") or not name.startswith(("BM_Export/", "BM_Import/", "BM_Lz4Command")):
        continue
    kind, size = name.split("/")[0][3:], name.split("/")[1]
    cali[(kind, size)] = b["bytes_per_second"] / 1e6
    line(f"{kind + ' ' + size + ' bytes a point':<46} {cali[(kind, size)]:8.0f} MB/s")
for ours, ref in (("Export", "Lz4CommandCompress"), ("Import", "Lz4CommandDecompress")):
    for size in ("6", "18"):
        if (ours, size) in cali and (ref, size) in cali:
            line(f"{ours.lower() + ' / lz4 command, ' + size + ' bytes a point':<46} "
                 f"{cali[(ours, size)] / cali[(ref, size)]:8.2f}")

print("== layout canvas, 10,000 cabinets")
for n, label in (("BM_CanvasRebuild", "rebuild"), ("BM_BareRectsCreate", "bare rectangles created (reference)"),
                 ("BM_CanvasPanZoom/iterations:200", "pan and zoom frame"),
                 ("BM_PicturePanZoom/iterations:200", "the same picture in plain Qt items (reference)")):
    b = get(n)
    if b:
        line(f"{label:<46} {ns(b) / 1e6:8.1f} ms")
# The ratio runs take turns frame by frame between the canvas and its
# reference, so that a shared machine's load falls on both alike.
for n in (10000, 20000):
    rb = get(f"BM_RebuildRatio/{n}/iterations:10")
    if not rb:
        line(f"{'rebuild / bare creation, ' + str(n):<46} (not measured)")
        continue
    line(f"{'rebuild ' + str(n) + ' cabinets':<46} {rb['canvas_ms']:8.1f} ms")
    line(f"{'rebuild / the canvas shape in bare Qt items':<46} {rb['canvas_to_shape']:8.2f}   goal <= 1.5")
    line(f"{'rebuild / bare rectangles':<46} {rb['ratio']:8.2f}")
    line(f"{'  the canvas shape in bare items / bare':<46} {rb['shape_ratio']:8.2f}")
# Pan and zoom against the same picture in plain Qt items; at zoom 1.0 also
# 5,000 and 20,000 cabinets with the same ones in view.
for n, zoom in ((10000, 10), (10000, 30), (10000, 100), (5000, 100), (20000, 100)):
    pz = get(f"BM_PanZoomRatio/{n}/{zoom}/iterations:200")
    label = f"frame rate / same picture, {n}, zoom {zoom / 100:.1f}"
    if not pz:
        line(f"{label:<46} (not measured)")
        continue
    line(f"{label:<46} {pz['ratio']:8.2f}   goal >= 0.8   ({pz['canvas_ms']:.1f} ms a frame)")
sel = get("BM_SelectionRatio/iterations:5")
if sel:
    line(f"{'select-all':<46} {sel['select_ms']:8.1f} ms")
    line(f"{'click on the empty canvas, all selected':<46} {sel['click_ms']:8.1f} ms")
    line(f"{'click on a cabinet, all selected':<46} {sel['cabinet_click_ms']:8.1f} ms")
    for key, label in (("select_ratio", "select-all / bare view"), ("deselect_ratio", "deselect / bare view"),
                       ("click_ratio", "click on the empty canvas / bare view"),
                       ("cabinet_click_ratio", "click on a cabinet / bare view")):
        line(f"{label:<46} {sel[key]:8.2f}   goal <= 5")

print("== link pacing (3,968-byte commands, each with a reply)")
for n, label in (("BM_UsbPacedCommands/min_time:2.000/real_time", "USB"),
                 ("BM_UdpPacedCommands/min_time:2.000/real_time", "UDP (loopback simulator)")):
    b = get(n)
    if b:
        # The engine's threads only: the simulator's are left out.
        left = b.get("left_out_cpu_per_s")
        said = f"   (simulator's {100 * left:.1f} % left out)" if left else ""
        line(f"{label:<46} {b['commands_per_s']:8.0f} commands/s   engine CPU {100 * b['cpu_per_s']:5.1f} % of a core"
             f"   goal < 5 %{said}")
print("== 9904 calibration files")
s9 = get("BM_Cali9904CoefStream/iterations:2/real_time")
cp = get("BM_CopyCommand/iterations:2/real_time")
if s9:
    line(f"{'row scaling, 4096 x 2160 coefficient lines':<46} {ns(s9) / 1e6:8.0f} ms   {s9['lines_per_s'] / 1e6:6.2f} M lines/s")
ratio("row scaling / cp of the same file", s9, cp)
ratio("row scaling / plain from_chars-to_chars loop", s9,
      get("BM_PlainConversionLoop/iterations:2/real_time"), "<= 1.5")
st = get("BM_Cali9904StreamFiles/iterations:3")
if st:
    line(f"{'stream files of 64 ports (64 x 64 blocks)':<46} {ns(st) / 1e6:8.1f} ms")
print("== 9935 16t16 check (65536 levels)")
ck = get("check9935_16t16_new_v2")
if ck:
    line(f"{'check9935_16t16_new_v2':<46} {ns(ck) / 1e3:8.1f} us")
ratio("check / bare walk of the same levels", ck, get("BM_BareLevelWalk"))
print("== 9919 float 16t16 (65536 levels)")
fl = get("calc_16T16_9919_float")
if fl:
    line(f"{'calc_16T16_9919_float':<46} {ns(fl) / 1e3:8.1f} us")
ratio("float method / bare light sums of the codes", fl, get("BM_BareLightSums"))
print("== 16-to-16 calculators: image generation; the library's flow (load, generate with the")
print("   scan text file, read the table and image back); the engine's own call. The scan file")
print("   lies in the system temporary folder; 'RAM disk' is the same flow with it under /dev/shm")
for i, fam in enumerate(("9935", "9935 v9", "9935 v9 jian", "9935B", "9935C", "9931")):
    g, lf, fw = get(f"BM_Generation/{i}"), get(f"BM_LibraryFlow/{i}"), get(f"BM_LoadFlow/{i}")
    if g:
        line(f"{'generation ' + fam:<46} {ns(g) / 1e3:8.1f} us")
    ratio(f"library flow / generation, {fam}", lf, g, "<= 4")
    if lf and g:
        line(f"{'  the same by CPU time':<46} {lf['cpu_time'] / g['cpu_time']:8.2f}   goal <= 4")
    rl = ramdisk.get(f"BM_LibraryFlow/{i}")
    if rl and g:
        line(f"{'  RAM disk: library flow / generation':<46} {ns(rl) / ns(g):8.2f}"
             f"   by CPU {rl['cpu_time'] / g['cpu_time']:.2f}")
    # The engine's call also runs the black-level search, a whole OE
    # calculation per step, and the gamma and scan-table generations.
    if fw and g:
        line(f"{'  the engine call / generation, by CPU':<46} {fw['cpu_time'] / g['cpu_time']:8.2f}")
    rw = ramdisk.get(f"BM_LoadFlow/{i}")
    if rw and g:
        line(f"{'  RAM disk: the engine call / generation, by CPU':<46} {rw['cpu_time'] / g['cpu_time']:8.2f}")
print("== demo set rebuilt from the project's cabinets")
for n in (2500, 5000, 10000, 20000):
    b = get(f"BM_DemoRebuild/{n}")
    if b:
        line(f"{'rebuild ' + str(n) + ' cabinets':<46} {ns(b) / 1e6:8.2f} ms")
ratio("rebuild time 20,000 / 10,000 cabinets", get("BM_DemoRebuild/20000"),
      get("BM_DemoRebuild/10000"), "about 2 (linear)")
ratio("rebuild 20,000 / card record loop", get("BM_DemoRebuild/20000"),
      get("BM_CardRecordLoop/20000"), "within 5 times")
ratio("rebuild of unordered sets 20,000 / loop", get("BM_DemoRebuildUnordered/20000"),
      get("BM_CardRecordLoop/20000"), "within 5 times")
ratio("monitoring tips 20,000 / 10,000 cards, medians of 7", get("BM_TipCycle/20000/repeats:7_median"),
      get("BM_TipCycle/10000/repeats:7_median"), "about 2 (linear)")
print("== black level: one full delta K search (64 scan lines)")
for i, chip in enumerate(("9929, 320 periods", "9935 v9")):
    s, st = get(f"BM_BlackSearch/{i}"), get(f"BM_BlackStep/{i}")
    if s:
        line(f"{'search ' + chip:<46} {ns(s) / 1e6:8.3f} ms   goal < 10 ms")
    ratio(f"search / one step of it, {chip}", s, st)
print("== gray-code tables of three colours (nearest sums, 512 x 256 x 8)")
t, bare = get("BM_GrayCodeTables"), get("BM_BareSumLoop")
for b, label in ((t, "tables (ours)"), (bare, "bare loop over the sums (reference)")):
    if b:
        line(f"{label:<46} {ns(b) / 1e3:8.1f} us")
ratio("tables / bare loop", t, bare, "<= 2")
print("== 9929 16t16 (65536 codes, 768 slots)")
ref = get("BM_BareSlotSums")
for n, label in (("BM_LightModel16t16", "light model of all codes"),
                 ("BM_FloatMethod16t16", "float method"),
                 ("BM_Nuvalo24BitSearch", "24-bit Nuvalo search (2^18 candidates)")):
    b = get(n)
    if b is None:
        line(f"{label:<46} (not measured)")
        continue
    # The slot sums are the floor of the light model only: the other two
    # work on levels and candidates, not on every code's slots.
    r = f"   {ns(b) / ns(ref):6.2f} x bare slot sums" if ref and n == "BM_LightModel16t16" else ""
    line(f"{label:<46} {ns(b) / 1e6:8.1f} ms{r}")
print("== 9931 16t16 check (65536 inputs)")
ck, ref = get("Check16t16Sc9931_m0"), get("BM_BareInputWalk9931")
if ck:
    line(f"{'Check16t16Sc9931_m0':<46} {ns(ck) / 1e3:8.1f} us")
ratio("check / bare walk of the same inputs", ck, ref)
print("== shared dialogs")
c = get("BM_SlotsToBareRatio/iterations:1")
if c:
    line(f"{'chart background slots at 450 x 500':<46} {c['render_ms']:8.2f} ms   bare inside loop {c['bare_ms']:.2f} ms")
    line(f"{'chart slots / bare inside loop':<46} {c['ratio']:8.2f}   goal <= 1.5")
else:
    line(f"{'chart slots / bare inside loop':<46} (not measured)")
e = get("BM_EdidSendGap/iterations:1/real_time")
if e:
    line(f"{'EDID send, longest event-loop gap':<46} {e['gap_ms']:8.0f} ms   goal < 50 ms   ({e['send_s']:.1f} s)")
    line(f"{'  gap / one blocking 120 ms step':<46} {e['ratio']:8.2f}   ({e['blocking_step_ms']:.0f} ms)")
else:
    line(f"{'EDID send, longest event-loop gap':<46} (not measured)")
print("== cabinet-type library: folder import of 100 files into 500 types")
li = get("BM_LibraryImport/iterations:1/real_time")
if li:
    for key, label in (("import_ms", "import"), ("hash_ms", "hashing the files once (reference)"),
                       ("copy_ms", "copying the files, bare (reference)")):
        line(f"{label:<46} {li[key]:8.2f} ms")
    line(f"{'import / hashing':<46} {li['ratio']:8.2f}   goal <= 2")
    line(f"{'import / (hashing + bare copy)':<46} {li['ratio_with_copy']:8.2f}")
else:
    line(f"{'import / hashing':<46} (not measured)")
print("== processor parameter file: a colour-cube section padded with 200,000 elements")
p1, p1024 = get("BM_ProcessorFileBoards/1"), get("BM_ProcessorFileBoards/1024")
for b, label in ((p1, "import naming 1 board (reference)"), (p1024, "import naming 1,024 boards")):
    if b:
        line(f"{label:<46} {ns(b) / 1e6:8.1f} ms")
ratio("1,024 boards / 1 board", p1024, p1, "<= 2")
# Every row of the two layout-page programs with its figures.
print("== layout connection read back (goal: longest gap < 50 ms); layout page: select all,")
print("   clicks, zoom step (goal < 100 ms), coming back unchanged and changed")
for name, b in runs.items():
    if not name.startswith(("BM_DemoReadBack", "BM_DeviceReadBack", "BM_LoopbackReadBack",
                            "BM_PageSelectAll", "BM_PageZoomStep", "BM_PageSwitchBack")):
        continue
    if b.get("error_occurred"):
        line(f"{name:<46} ERROR {b.get('error_message', '')}")
        continue
    figures = "   ".join(f"{k} {b[k]:.1f}" for k in sorted(b)
                         if k.endswith("_ms") and isinstance(b[k], (int, float)))
    line(f"{name:<46} {figures}")
# Each save beside the floor of its commands at the link's pace (one every
# 6 ms), counted by the simulated Z sender in the run.
print("== saves on the simulated Z sender: time / floor of the commands sent (goal <= 1.5)")
for name, label in (("BM_ConnectionSave/300/0/iterations:1/manual_time", "connection save, 300 cards"),
                    ("BM_ConnectionSave/3000/0/iterations:1/manual_time", "connection save, 3,000 cards"),
                    ("BM_ConnectionSave/4342/10/iterations:1/manual_time", "connection save, 4,340 cards, 10 ports"),
                    ("BM_CalibrationSave/0/24/iterations:1/manual_time", "calibration save, 8 cards 224 x 24"),
                    ("BM_CalibrationSave/1/24/iterations:1/manual_time", "  its read-back"),
                    ("BM_CalibrationSave/0/192/iterations:1/manual_time", "calibration save, 8 cards 224 x 192"),
                    ("BM_CalibrationSave/1/192/iterations:1/manual_time", "  its read-back")):
    b = runs.get(name)
    if b is None:
        line(f"{label:<46} (not measured)")
    elif b.get("error_occurred"):
        line(f"{label:<46} ERROR {b.get('error_message', '')}")
    else:
        still = (f"   bar still at most {b['progress_still_s']:.1f} s (goal < 10 s)"
                 if "progress_still_s" in b else "")
        line(f"{label:<46} {b['to_floor']:8.2f}   ({b['time_s']:.1f} s, floor {b['floor_s']:.1f} s,"
             f" {b['commands_per_card']:.1f} commands a card){still}")
PY

# Save and open of a 20,000-cabinet project through the program's own
# commands (main window, host, the layout page shown, its canvas built again
# after the open): the longest time the window does not answer, from the
# command until the window has settled. The same while the default
# (broadcast) detection's rounds run and the user zooms and switches pages,
# and while monitoring stops 0.1, 0.3 and 1 s after its start. Goal: under
# 100 ms each. The rounds broadcast: the program runs in a loopback-only
# namespace, and without one that row is left out.
echo "== the window's longest unanswered time in the program (goal < 100 ms each)"
SHELL_RUN="QT_QPA_PLATFORM=offscreen '$ROOT/build/bench/bench_project_shell' --benchmark_out='$OUT/bench_project_shell.json' --benchmark_out_format=json$EXTRA > '$OUT/bench_project_shell.txt' 2>&1"
SHELL_RC=0
if [ "$(id -u)" -eq 0 ] && unshare -n true 2>/dev/null; then
  unshare -n sh -c "ip link set lo up && $SHELL_RUN" || SHELL_RC=1
elif unshare -rn true 2>/dev/null; then
  unshare -rn sh -c "ip link set lo up && $SHELL_RUN" || SHELL_RC=1
else
  echo "No private network namespace can be made here: BM_ShellRoundsGap left out."
  sh -c "$SHELL_RUN --benchmark_filter='BM_ShellProjectGap|BM_MonitorStopGap|BM_MonitorStartStopSlowDisk'" || SHELL_RC=1
fi
if [ "$SHELL_RC" -ne 0 ]; then
  STATUS=1; echo "bench_project_shell met an error"; printf ' %s' bench_project_shell >> "$OUT/failed"
fi
python3 - "$OUT/bench_project_shell.json" <<'PY' || { STATUS=1; echo "a row of the program met an error"; }
import json, sys
try:
    runs = {b["name"]: b for b in json.load(open(sys.argv[1])).get("benchmarks", [])}
except (OSError, ValueError):
    runs = {}
failed = False
def row(name, text, extra=lambda b: ""):
    global failed
    b = runs.get(name)
    if b is None:
        print(f"{text:<52} (not measured)")
        return None
    if b.get("error_occurred"):
        print(f"{text:<52} ERROR {b.get('error_message', '')}")
        failed = True
        return None
    print(f"{text:<52} {b['gap_ms']:8.1f} ms   goal < 100 ms{extra(b)}")
    return b
for op, label in ((0, "save"), (1, "open")):
    row(f"BM_ShellProjectGap/{op}/20000/iterations:3", f"longest gap, {label} 20,000 cabinets")
# Beside it the same actions without rounds, measured in the same run.
row("BM_ShellRoundsGap/20000/iterations:3", "longest gap, zoom and page switch during rounds",
    lambda b: f"   ({b['overlapping']:.0f} of {b['actions']:.0f} actions met a round;"
              f" {b['rounds']:.0f} broadcast rounds; without rounds {b['alone_ms']:.1f} ms;"
              f" layout page {b['layout_page_ms']:.1f}, zoom {b['zoom_ms']:.1f},"
              f" device page {b['info_page_ms']:.1f} ms)")
stops = [row(f"BM_MonitorStopGap/{ms}/iterations:5",
             f"longest gap, monitoring Stop {ms / 1000:g} s after Start") for ms in (100, 300, 1000)]
stops = [b for b in stops if b]
if stops:
    print(f"{'longest gap of the monitoring Stops':<52} {max(b['gap_ms'] for b in stops):8.1f} ms"
          "   goal < 100 ms")
# Start and Stop with every flush to the disk 150 ms slower, beside the
# same on the quiet disk in this run: the window waits for no flush.
quiet = row("BM_MonitorStartStopSlowDisk/0/iterations:5",
            "longest gap, monitoring Start and Stop, quiet disk",
            lambda b: f"   (Start {b['start_ms']:.1f}, Stop {b['stop_ms']:.1f} ms;"
                      f" {b['cabinets']:.0f} cabinets)")
busy = row("BM_MonitorStartStopSlowDisk/1/iterations:5",
           "longest gap, monitoring Start and Stop, slow disk",
           lambda b: f"   (Start {b['start_ms']:.1f}, Stop {b['stop_ms']:.1f} ms;"
                     f" {b['cabinets']:.0f} cabinets)")
if quiet and busy:
    r = busy["gap_ms"] / max(quiet["gap_ms"], 1e-3)
    print(f"{'  slow disk / quiet disk':<52} {r:8.2f}   goal about 1")
sys.exit(1 if failed else 0)
PY

# A program that met an error fails the whole run, named again at its end.
if [ -s "$OUT/failed" ]; then echo "met an error:$(cat "$OUT/failed")"; fi
exit "$STATUS"
