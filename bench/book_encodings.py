#!/usr/bin/env python3
"""Counts books read in the wrong encoding, on real Japanese words.

Books of 1, 2 and 10 random entries of Debian's edict dictionary (EUC-JP,
/usr/share/edict/edict), in three kinds: headword, reading and English
meaning a line each; the same with the reading also in half-width
katakana; and the half-width reading alone. Each is written in Shift-JIS
(CR LF) and in UTF-8 (LF, no mark) and read by the book_encoding program as
the program opens a book.

    bench/book_encodings.py build/bench/book_encoding [--books 1000] [--seed 24]
"""
import argparse
import os
import random
import subprocess
import tempfile
import unicodedata

EDICT = "/usr/share/edict/edict"


def half_width_table():
    table = {}
    for code in range(0xFF61, 0xFFA0):
        half = chr(code)
        table.setdefault(unicodedata.normalize("NFKC", half), half)
        for mark in "\uFF9E\uFF9F":
            full = unicodedata.normalize("NFKC", half + mark)
            if len(full) == 1:
                table.setdefault(full, half + mark)
    return table


HALF = half_width_table()


def half_width(reading):
    out = []
    for c in reading:
        if "\u3041" <= c <= "\u3096":
            c = chr(ord(c) + 0x60)
        if c not in HALF:
            return None
        out.append(HALF[c])
    return "".join(out)


def entries():
    with open(EDICT, encoding="euc_jp", errors="replace") as f:
        next(f)
        for line in f:
            head, _, rest = line.partition(" ")
            reading = head
            if rest.startswith("["):
                reading, _, rest = rest[1:].partition("] ")
            meaning = rest.strip("/\n").split("/")[0]
            half = half_width(reading)
            text = head + reading + meaning + (half or "")
            if half and "\uFFFD" not in text:
                try:
                    text.encode("cp932")
                except UnicodeEncodeError:
                    continue
                yield head, reading, half, meaning


KINDS = {
    "words": lambda e: [e[0], e[1], e[3]],
    "with half-width": lambda e: [e[0], e[1], e[2], e[3]],
    "half-width only": lambda e: [e[2]],
}
ENCODINGS = {"cp932": ("cp932", "\r\n"), "utf8": ("utf-8", "\n")}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("reader")
    parser.add_argument("--books", type=int, default=1000)
    parser.add_argument("--seed", type=int, default=24)
    args = parser.parse_args()
    rng = random.Random(args.seed)
    words = list(entries())
    print(f"{len(words)} entries; {args.books} books a set; wrong encoding / books")
    with tempfile.TemporaryDirectory() as folder:
        for size in (1, 2, 10):
            for kind, lines in KINDS.items():
                for name, (codec, end) in ENCODINGS.items():
                    paths, wrong = [], []
                    for i in range(args.books):
                        book = [line for e in rng.sample(words, size) for line in lines(e)]
                        path = os.path.join(folder, f"{size}-{i}.txt")
                        with open(path, "wb") as f:
                            f.write((end.join(book) + end).encode(codec))
                        paths.append(path)
                    read = subprocess.run([args.reader], input="\n".join(paths) + "\n", capture_output=True,
                                          text=True, check=True).stdout.split()
                    wrong = [p for p, r in zip(paths, read) if r != name]
                    examples = ""
                    if wrong:
                        with open(wrong[0], "rb") as f:
                            examples = f" e.g. {f.read()[:40]!r}"
                    print(f"{size:2} entries, {kind:16} {name:5}: {len(wrong):4} / {args.books}{examples}")


if __name__ == "__main__":
    main()
