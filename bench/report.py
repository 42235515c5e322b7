#!/usr/bin/env python3
"""Writes the Markdown table of scripts/bench from its measurements.

report.py STARTUP_TSV BENCH_JSON FETCHED_BYTES FILE_COUNT MACHINE_LINE GUI_TSV MEMORY_TSV
          FIRST_TSV ONESHOT_TSV SERVER HERALDRY_JSON
  STARTUP_TSV: lines "program|reference/SETTING<TAB>start<TAB>end" (seconds), one per run
  BENCH_JSON:  the Google Benchmark JSON output of armorist-bench run
  GUI_TSV:     lines "label<TAB>shown<TAB>stall<TAB>complete" (ms) of armorist-bench-gui
  MEMORY_TSV:  lines "families<TAB>VmHWM KiB<TAB>fetched bytes"
  FIRST_TSV:   lines "query<TAB>ms" of armorist-bench first, one per query and load
  ONESHOT_TSV: lines "query<TAB>ours|sqlite3<TAB>ms" of oneshot.py
  SERVER:      the content server's name and version
  HERALDRY_JSON: the figures of armorist-bench heraldry
Exits with status 1 when a search finds other families than its FTS5 equivalent.
"""

import json
import statistics
import sys

START_TARGET = 1.5
# Peak memory against the fetched bytes: at full scale, and on a small base.
MEMORY_TARGET = 1.5
SMALL_MEMORY_TARGET = 3.0
QUERY_TARGET_MS = 5.0
QUERY_TARGET_RATIO = 1.0
ONESHOT_TARGET = 1.5
PAGE_TARGET_MS = 100.0
READ_TARGET = 0.95
SHIELD_TARGET_MS = 1.0


def seconds(text):
    # $EPOCHREALTIME uses the locale's decimal separator.
    return float(text.strip().replace(",", "."))


def spread(values):
    return f"{min(values):.0f}–{max(values):.0f}"


def verdict(ok):
    return "yes" if ok else "**no**"


def ms(value):
    return f"{value:.1f}" if value >= 1 else f"{value:.2f}"


def figure(values):
    """median [min–max] of a list of milliseconds"""
    return f"{ms(statistics.median(values))} [{ms(min(values))}–{ms(max(values))}]"


def read_tsv(path):
    with open(path, encoding="utf-8") as f:
        return [line.rstrip("\n").split("\t") for line in f if line.strip()]


def main():
    (startup_path, bench_path, fetched, files, machine, gui_path, memory_path, first_path,
     oneshot_path, server) = sys.argv[1:11]
    fetched = int(fetched)

    # "program/on" -> [ms, ...]
    runs = {}
    for kind, start, end in read_tsv(startup_path):
        runs.setdefault(kind, []).append((seconds(end) - seconds(start)) * 1000)

    with open(bench_path, encoding="utf-8") as f:
        bench = json.load(f)
    context = bench["context"]

    # name -> {"median": real, "min": ..., "max": ..., "results": n}
    figures = {}
    for b in bench["benchmarks"]:
        if b.get("run_type") != "aggregate":
            continue
        name = b["run_name"].split("/min_time")[0]
        entry = figures.setdefault(name, {})
        entry[b["aggregate_name"]] = b["real_time"]
        if b["aggregate_name"] == "median":
            entry["results"] = int(round(b.get("results", 0)))

    out = []
    out.append("# ARMORIST benchmarks")
    out.append("")
    out.append(f"Machine: {machine}.")
    out.append("")
    out.append(f"Content: `armorist-make-content` with {context['families']} families, served "
               f"by {server} (Debian's nginx-light, run by `scripts/bench` as this user with "
               "the configuration it writes: keep-alive on, sendfile on, no compression) on "
               "127.0.0.1. Times are wall-clock: median [fastest–slowest run].")
    out.append("")

    out.append("## Start-up")
    out.append("")
    out.append(f"`armorist-cli info` (fetch, parse and index of the start-up files) against "
               f"one `curl` of the same {files} files ({fetched / 1e6:.1f} MB, one kept-alive "
               "connection) piped into `wc -l`, from the same server, interleaved. Cold: each "
               "run of the program starts with an empty cache of its own, fetches every file "
               "whole and writes its copies.")
    out.append("")
    out.append(f"| nginx `tcp_nopush` | program (ms) | reference (ms) | runs | ratio of the "
               f"medians | ≤ {START_TARGET}× |")
    out.append("|---|---:|---:|---:|---:|---|")
    for setting, label in (("on", "on (Debian's default)"), ("off", "off")):
        program = runs["program/" + setting]
        reference = runs["reference/" + setting]
        ratio = statistics.median(program) / statistics.median(reference)
        out.append(f"| {label} | {figure(program)} | {figure(reference)} | {len(program)} "
                   f"| {ratio:.2f}× | {verdict(ratio <= START_TARGET)} |")
    out.append("")
    out.extend(warm_startup(runs))

    out.append("## Memory")
    out.append("")
    out.append("Peak resident memory (VmHWM) of `armorist-bench load`, a process that loads "
               "the content as `armorist-cli info` does, against the bytes it fetched.")
    out.append("")
    out.append("| families | peak RSS | fetched | ratio | target | met |")
    out.append("|---:|---:|---:|---:|---:|---|")
    memory = read_tsv(memory_path)
    for k, (families, hwm_kib, size) in enumerate(memory):
        ratio = int(hwm_kib) * 1024 / int(size)
        target = MEMORY_TARGET if k == 0 else SMALL_MEMORY_TARGET
        out.append(f"| {families} | {int(hwm_kib) / 1024:.1f} MiB | {int(size) / 2**20:.1f} MiB "
                   f"| {ratio:.2f}× | ≤ {target}× | {verdict(ratio <= target)} |")
    out.append("")

    first = {}
    for label, value in read_tsv(first_path):
        first.setdefault(label, []).append(float(value))
    oneshot = {}
    for label, kind, value in read_tsv(oneshot_path):
        oneshot.setdefault((label, kind), []).append(float(value))

    out.append("## Searches")
    out.append("")
    out.append("Each search runs as the assistant's \"Valider la recherche\" (validation, "
               "search, name lines of the families found) inside one process after a single "
               "load. FTS5 is the bare index: `SELECT rowid FROM familles WHERE familles MATCH "
               "... ORDER BY rowid`, prepared once, on a table of the same families with "
               "`tokenchars '-'` (SQLite "
               f"{context.get('sqlite_version', '')}). Families: the families each finds, "
               "compared one by one (\"same\", or how many differ). Warm: repeated runs. "
               "First: the same search as the first of its kind after a fresh load (each "
               "query once, in order, after each of as many loads). Ratio = ours ÷ FTS5, "
               f"medians. Target: ≤ {QUERY_TARGET_MS:.0f} ms and ≤ {QUERY_TARGET_RATIO:.0f}× "
               "FTS5, warm and first, with the same families.")
    out.append("")
    out.append("| # | query | families (ours / FTS5) | same | warm (ms) | first (ms) "
               "| FTS5 (ms) | ratio warm / first | met |")
    out.append("|---|---|---:|---|---:|---:|---:|---:|---|")
    labels = sorted(name[len("ours/"):] for name in figures if name.startswith("ours/"))
    differing = 0
    for label in labels:
        ours = figures["ours/" + label]
        fts = figures["fts5/" + label]
        firsts = first[label]
        difference = context.get("differences " + label, "?")
        same = difference == "0"
        differing += not same
        number, text = label.split(" ", 1)
        ratio = ours["median"] / fts["median"]
        first_ratio = statistics.median(firsts) / fts["median"]
        ok = (same and ours["median"] <= QUERY_TARGET_MS and ratio <= QUERY_TARGET_RATIO
              and statistics.median(firsts) <= QUERY_TARGET_MS
              and first_ratio <= QUERY_TARGET_RATIO)
        out.append(f"| {number} | {text} | {ours['results']} / {fts['results']} "
                   f"| {'same' if same else '**' + difference + '**'} "
                   f"| {ms(ours['median'])} [{ms(ours['min'])}–{ms(ours['max'])}] "
                   f"| {figure(firsts)} "
                   f"| {ms(fts['median'])} [{ms(fts['min'])}–{ms(fts['max'])}] "
                   f"| {ratio:.2f} / {first_ratio:.2f} | {verdict(ok)} |")
    out.append("")
    out.append("| # | criteria (`armorist-cli search` options) | FTS5 equivalent |")
    out.append("|---|---|---|")
    for label in labels:
        number = label.split(" ", 1)[0]
        criteria = context.get("query " + label, "")
        fts = context.get("fts5 " + label, "").replace("|", "\\|")
        out.append(f"| {number} | `{criteria}` | `{fts}` |")
    out.append("")

    out.append("## One-shot searches")
    out.append("")
    out.append("`armorist-cli search` with the options above, a whole process (start-up from "
               "the server included, with the cache filled: each file confirmed by the server "
               "and read from its copy), against `sqlite3` running the SQL of the same search "
               "on the prepared FTS5 file, interleaved.")
    out.append("")
    out.append(f"| # | armorist-cli search (ms) | sqlite3 (ms) | ratio of the medians "
               f"| ≤ {ONESHOT_TARGET}× |")
    out.append("|---|---:|---:|---:|---|")
    for label in labels:
        ours = oneshot[(label, "ours")]
        reference = oneshot[(label, "sqlite3")]
        ratio = statistics.median(ours) / statistics.median(reference)
        out.append(f"| {label.split(' ', 1)[0]} | {figure(ours)} | {figure(reference)} "
                   f"| {ratio:.1f}× | {verdict(ratio <= ONESHOT_TARGET)} |")
    out.append("")

    # label -> {"shown": [...], "stall": [...], "complete": [...]}, in the order first met
    pages = {}
    with open(gui_path, encoding="utf-8") as f:
        for line in f:
            label, shown, stall, complete = line.rstrip("\n").split("\t")
            entry = pages.setdefault(label, {"shown": [], "stall": [], "complete": []})
            entry["shown"].append(float(shown))
            entry["stall"].append(float(stall))
            entry["complete"].append(float(complete))
    out.append("## Family lists in the window")
    out.append("")
    out.append("`armorist-bench-gui`: the real main window (offscreen platform) after one "
               "start-up and the simple search, its left list switched from 100 to 5000 names a "
               "page, then a page on and a page back. Shown: from the command until the text "
               "panel has painted the new page; longest stall: the longest time the event loop "
               "was held meanwhile (the window frozen); complete: until the whole page is "
               "written into the text panel, while the window answers.")
    out.append("")
    out.append("| measurement | shown (ms) | longest stall (ms) | complete (ms) | runs "
               f"| shown and stalls ≤ {PAGE_TARGET_MS:.0f} ms |")
    out.append("|---|---:|---:|---:|---:|---|")
    for label, entry in pages.items():
        shown = statistics.median(entry["shown"])
        stall = statistics.median(entry["stall"])
        complete = statistics.median(entry["complete"])
        ok = max(entry["shown"]) <= PAGE_TARGET_MS and max(entry["stall"]) <= PAGE_TARGET_MS
        out.append(f"| {label} | {ms(shown)} [{ms(min(entry['shown']))}–"
                   f"{ms(max(entry['shown']))}] | {ms(stall)} [{ms(min(entry['stall']))}–"
                   f"{ms(max(entry['stall']))}] | {complete:.0f} [{spread(entry['complete'])}] "
                   f"| {len(entry['shown'])} | {verdict(ok)} |")
    out.append("")
    out.extend(heraldry(sys.argv[11]))
    print("\n".join(out))
    if differing:
        print(f"report: {differing} searches find other families than FTS5", file=sys.stderr)
        sys.exit(1)


def warm_startup(runs):
    out = ["### Start-up with the cache filled", ""]
    out.append("`armorist-cli info` again, `tcp_nopush` off. Warm: with the copies of an earlier "
               "run and the server unchanged, every file is asked with If-None-Match / "
               "If-Modified-Since on the one connection, answered `304 Not Modified` and read "
               "from its copy after its length and checksum are checked. `--no-cache`: every "
               "file fetched whole, no copy read or written.")
    out.append("")
    out.append("| start | program (ms) | runs | ratio to curl + `wc -l` | ratio to the cold start |")
    out.append("|---|---:|---:|---:|---:|")
    reference = statistics.median(runs["reference/off"])
    cold = statistics.median(runs["program/off"])
    for kind, label in (("warm", "warm"), ("no-cache", "`--no-cache`")):
        program = runs["program/" + kind]
        median = statistics.median(program)
        out.append(f"| {label} | {figure(program)} | {len(program)} | {median / reference:.2f}× "
                   f"| {median / cold:.2f}× |")
    out.append("")
    return out


def heraldry(path):
    with open(path, encoding="utf-8") as f:
        h = json.load(f)
    blazons = h["blazons"]
    fully = h["read_fully"] / blazons
    same = h["same_text"] / blazons
    out = ["## Arms drawn from their blazon", ""]
    out.append(f"The blazon of each of the {blazons} families read by the French blazon reader. "
               "Read fully: no word left over. Field and ordinaries right: counted only where "
               "the model, blazoned again by the writer, gives back the very text read, which "
               "proves the field, the ordinaries and the charges right (a lower bound). Time: "
               f"reading and painting one shield, median over {h['timed']} families (one in "
               "40), into a transparent image of the width given.")
    out.append("")
    out.append("| measure | value | target |")
    out.append("|---|---:|---|")
    out.append(f"| read fully | {h['read_fully']} / {blazons} ({fully:.2%}) "
               f"| ≥ {READ_TARGET:.0%}: {verdict(fully >= READ_TARGET)} |")
    out.append(f"| drawn with field and ordinaries right (lower bound) | {h['same_text']} / "
               f"{blazons} ({same:.2%}) | |")
    for width in (32, 200):
        t = h[f"median_ms_{width}"]
        out.append(f"| read + paint, {width} px wide (median) | {t:.3f} ms "
                   f"| ≤ {SHIELD_TARGET_MS:.0f} ms: {verdict(t <= SHIELD_TARGET_MS)} |")
    out.append("")
    return out


if __name__ == "__main__":
    main()
