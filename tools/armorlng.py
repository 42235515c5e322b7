#!/usr/bin/env python3
"""Builds the embedded language table ARMORLNG from its editable source armorlng.tsv.

The source is UTF-8, tab-separated, one line per used row: the row number, then the eight
texts (French, English, Italian, German, Spanish, Dutch, Portuguese, Brazilian Portuguese).
Rows it does not list are placeholder rows, "-" in every column. The table is Windows-1252,
fields joined by the currency sign, every line ended by CR LF, rows 0 to 300.

    armorlng.py SOURCE TABLE            write TABLE
    armorlng.py --check SOURCE TABLE    exit 1 when TABLE differs from what SOURCE gives
"""

import argparse
import sys

ROWS = 301
HEADER = ["row", "fr", "en", "it", "de", "es", "nl", "pt", "pt-BR"]
SEPARATOR = "\u00a4"
PLACEHOLDER = "-"


class SourceError(Exception):
    pass


def read_source(path):
    with open(path, encoding="utf-8", newline="") as f:
        text = f.read()
    if "\r" in text:
        raise SourceError(f"{path}: carriage return found; the source uses LF line ends")
    lines = text.split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    if not lines or lines[0].split("\t") != HEADER:
        raise SourceError(f"{path}:1: header must be: " + "\\t".join(HEADER))
    rows = {}
    for number, line in enumerate(lines[1:], start=2):
        where = f"{path}:{number}"
        cells = line.split("\t")
        if len(cells) != len(HEADER):
            raise SourceError(f"{where}: {len(cells)} cells, expected {len(HEADER)}")
        if not cells[0].isdigit() or not 0 <= int(cells[0]) < ROWS:
            raise SourceError(f"{where}: row number must be 0..{ROWS - 1}")
        row = int(cells[0])
        if rows and row <= max(rows):
            raise SourceError(f"{where}: row {row} out of order or repeated")
        texts = cells[1:]
        for lang, t in zip(HEADER[1:], texts):
            if t == "" or t == PLACEHOLDER:
                raise SourceError(f"{where}: {lang} text is empty or a placeholder")
            if SEPARATOR in t:
                raise SourceError(f"{where}: {lang} text holds the field separator")
            try:
                t.encode("cp1252")
            except UnicodeEncodeError as e:
                raise SourceError(f"{where}: {lang} text has {t[e.start]!r}, "
                                  "which Windows-1252 cannot hold") from None
        rows[row] = texts
    return rows


def build_table(rows):
    placeholder = [PLACEHOLDER] * (len(HEADER) - 1)
    lines = (SEPARATOR.join(rows.get(n, placeholder)) + "\r\n" for n in range(ROWS))
    return "".join(lines).encode("cp1252")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true")
    parser.add_argument("source")
    parser.add_argument("table")
    args = parser.parse_args()
    try:
        table = build_table(read_source(args.source))
    except SourceError as e:
        print(e, file=sys.stderr)
        return 2
    if args.check:
        with open(args.table, "rb") as f:
            if f.read() != table:
                print(f"{args.table} is out of date: run {sys.argv[0]} {args.source} "
                      f"{args.table}", file=sys.stderr)
                return 1
        return 0
    with open(args.table, "wb") as f:
        f.write(table)
    return 0


if __name__ == "__main__":
    sys.exit(main())
