#!/usr/bin/env python3
"""Writes the Markdown table of scripts/bench from its measurements.

report.py STARTUP_TSV BENCH_JSON FETCHED_BYTES FILE_COUNT MACHINE_LINE GUI_TSV HERALDRY_JSON
  STARTUP_TSV: lines "program|reference<TAB>start<TAB>end" (seconds), one per run
  BENCH_JSON:  the Google Benchmark JSON output of armorist-bench run
  GUI_TSV:     lines "label<TAB>shown<TAB>stall<TAB>complete" (ms) of armorist-bench-gui
  HERALDRY_JSON: the figures of armorist-bench heraldry
"""

import json
import statistics
import sys

START_TARGET = 3.0
MEMORY_TARGET = 3.0
QUERY_TARGET_MS = 50.0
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


def main():
    startup_path, bench_path, fetched, files, machine, gui_path = sys.argv[1:7]
    fetched = int(fetched)

    runs = {"program": [], "reference": []}
    with open(startup_path, encoding="utf-8") as f:
        for line in f:
            kind, start, end = line.split("\t")
            runs[kind].append((seconds(end) - seconds(start)) * 1000)

    with open(bench_path, encoding="utf-8") as f:
        bench = json.load(f)
    context = bench["context"]

    # name -> {"median": (real, cpu), "min": ..., "max": ..., "results": n}
    figures = {}
    for b in bench["benchmarks"]:
        if b.get("run_type") != "aggregate":
            continue
        name = b["run_name"].split("/min_time")[0]
        entry = figures.setdefault(name, {})
        entry[b["aggregate_name"]] = (b["real_time"], b["cpu_time"])
        entry["runs"] = b["repetitions"]
        if b["aggregate_name"] == "median":
            entry["results"] = int(round(b.get("results", 0)))

    out = []
    out.append("# ARMORIST benchmarks")
    out.append("")
    out.append(f"Machine: {machine}.")
    out.append("")
    out.append(f"Content: `armorist-make-content` with {context['families']} families, served "
               "from `armorist-bench-server` (cpp-httplib) on 127.0.0.1. Times are wall-clock "
               "medians with the spread (fastest–slowest run) in brackets.")
    out.append("")

    program = statistics.median(runs["program"])
    reference = statistics.median(runs["reference"])
    ratio = program / reference
    out.append("## Start-up")
    out.append("")
    out.append("| | median (ms) | spread (ms) | runs |")
    out.append("|---|---:|---:|---:|")
    out.append(f"| `armorist-cli info`: fetch, parse and index of the start-up files "
               f"| {program:.0f} | {spread(runs['program'])} | {len(runs['program'])} |")
    out.append(f"| reference: `curl` of the same {files} files ({fetched / 1e6:.1f} MB) "
               f"piped into `wc -l` | {reference:.0f} | {spread(runs['reference'])} "
               f"| {len(runs['reference'])} |")
    out.append("")
    out.append(f"Ratio: **{ratio:.2f}×** the reference (target ≤ {START_TARGET:.0f}×: "
               f"{verdict(ratio <= START_TARGET)}).")
    out.append("")

    hwm = int(context["vmhwm_kib"]) * 1024
    memory_ratio = hwm / fetched
    out.append("## Memory")
    out.append("")
    out.append("Peak resident memory (VmHWM) of `armorist-bench` right after the same load as "
               "`armorist-cli info`, against the bytes of the files fetched.")
    out.append("")
    out.append("| peak RSS after load (VmHWM) | fetched bytes | ratio | target ≤ 3× |")
    out.append("|---:|---:|---:|---|")
    out.append(f"| {hwm / 2**20:.1f} MiB | {fetched / 2**20:.1f} MiB | {memory_ratio:.2f}× "
               f"| {verdict(memory_ratio <= MEMORY_TARGET)} |")
    out.append("")

    out.append("## Searches")
    out.append("")
    out.append("Each search runs as the assistant's \"Valider la recherche\" (validation, search, "
               "name lines of the families found) inside one process after a single load; "
               "FTS5 runs `SELECT rowid, nom FROM familles WHERE familles MATCH ... ORDER BY "
               "rowid` on a table of the same families (SQLite "
               f"{context.get('sqlite_version', '')}). Ratio = ours ÷ FTS5.")
    out.append("")
    out.append("| # | query | families (ours / FTS5) | ours (ms) | FTS5 (ms) | ratio "
               "| ≤ 50 ms and faster than FTS5 |")
    out.append("|---|---|---:|---:|---:|---:|---|")
    labels = sorted(name[len("ours/"):] for name in figures if name.startswith("ours/"))
    for label in labels:
        ours = figures["ours/" + label]
        fts = figures["fts5/" + label]
        ours_ms = ours["median"][0]
        fts_ms = fts["median"][0]
        number, text = label.split(" ", 1)
        ok = ours_ms <= QUERY_TARGET_MS and ours_ms < fts_ms
        out.append(f"| {number} | {text} | {ours['results']} / {fts['results']} "
                   f"| {ms(ours_ms)} [{ms(ours['min'][0])}–{ms(ours['max'][0])}] "
                   f"| {ms(fts_ms)} [{ms(fts['min'][0])}–{ms(fts['max'][0])}] "
                   f"| {ours_ms / fts_ms:.2f} | {verdict(ok)} |")
    out.append("")
    out.append("| # | criteria (`armorist-cli search` options) | FTS5 equivalent |")
    out.append("|---|---|---|")
    for label in labels:
        number = label.split(" ", 1)[0]
        criteria = context.get("query " + label, "")
        fts = context.get("fts5 " + label, "").replace("|", "\\|")
        out.append(f"| {number} | `{criteria}` | `{fts}` |")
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
    out.extend(heraldry(sys.argv[7]))
    print("\n".join(out))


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
