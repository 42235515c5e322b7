#!/usr/bin/env python3
"""Times armorist-cli search as a one-shot command against sqlite3 on the FTS5 file.

oneshot.py BENCH_JSON CLI BASE_URL FTS_DB RUNS
  BENCH_JSON: the Google Benchmark JSON output of armorist-bench run (its context holds each
              query's armorist-cli options and SQL)
Prints "label<TAB>ours|sqlite3<TAB>ms" per query and run, the two commands interleaved. The
program keeps the cache of $XDG_CACHE_HOME: scripts/bench fills it beforehand.
"""

import json
import shlex
import subprocess
import sys
import time


def timed(command):
    start = time.perf_counter()
    subprocess.run(command, stdout=subprocess.DEVNULL, check=True)
    return (time.perf_counter() - start) * 1000


def main():
    bench_path, cli, base, fts, runs = sys.argv[1:6]
    with open(bench_path, encoding="utf-8") as f:
        context = json.load(f)["context"]
    labels = sorted(key[len("query "):] for key in context if key.startswith("query "))
    for label in labels:
        ours = [cli, "--base", base, "search"] + shlex.split(context["query " + label])
        reference = ["sqlite3", fts, context["sql " + label]]
        for _ in range(int(runs)):
            print(f"{label}\tours\t{timed(ours):.1f}")
            print(f"{label}\tsqlite3\t{timed(reference):.1f}")


if __name__ == "__main__":
    main()
