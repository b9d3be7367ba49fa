#!/usr/bin/env python3
"""Writes the sequences (assets/Sequences/sequence-N.txt) so that the game's difficulty rises evenly.

The first sequence is the tutorial's and stays as it is. The others ask for a number of moves a second
of their clock (the fewest moves of their pictures' shuffles over the seconds the run gives) that rises
in a straight line from the first sequences' gentle start to the last one's pace, which the autoplay
bot and a quick player still meet. Pictures come in order of how much there is to place (tiles of
parts, then different parts), so that a sequence plays pictures of about the same richness, the simple
ones first; every picture plays in some sequence, none twice in one. `mavrel-levels check` holds the
result to the curve (no sequence much easier than the one before); `mavrel-levels report --plot` draws it.
Run it after the pictures change, then `mavrel-levels check assets`.
"""
import os
import re

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", "..", ".."))
LEVELS = os.path.join(ROOT, "assets", "Levels")
SHUFFLES = os.path.join(ROOT, "assets", "Shuffles")
SEQUENCES = os.path.join(ROOT, "assets", "Sequences")

LAST = 32                   # the number of the last sequence
TUTORIAL_PICTURE = 3        # the tutorial's sequence plays only this picture
FIRST_LOAD = 3 / 34         # moves a second: three one-move pictures in 34 seconds
LAST_LOAD = 0.82            # the pace of the hardest sequence
START_SECONDS = 30          # a sequence's clock ...
BONUS_SECONDS = 2           # ... and the seconds each solved picture but the last adds
DOWNGRADED = {2, 3, 6, 9, 13, 20}  # sequences whose reward box is a grade lower (as they always were)
WINDOW = 12                 # how far along the order a sequence looks for its pictures


def pictures_per_sequence(k):
    return 3 if k <= 5 else 4 if k <= 12 else 5 if k <= 21 else 6


def read_pictures():
    """Picture number -> (tiles of parts, different parts, the greatest difficulty it has shuffles of)."""
    out = {}
    for name in os.listdir(LEVELS):
        m = re.fullmatch(r"level-(\d+)\.txt", name)
        if not m:
            continue
        lines = [l for l in open(os.path.join(LEVELS, name)).read().splitlines() if l.strip() and not l.startswith("#")]
        values = [int(v) for v in ",".join(lines).split(",")]
        parts = [v for v in values if v > 0]
        out[int(m.group(1))] = [len(parts), len(set(parts)), 0]
    for name in os.listdir(SHUFFLES):
        m = re.fullmatch(r"level-(\d+)-(\d+)\.txt", name)
        if m and int(m.group(1)) in out:
            out[int(m.group(1))][2] = max(out[int(m.group(1))][2], int(m.group(2)))
    return out


def split(total, count, most):
    """`total` moves over `count` pictures, as even as can be, the harder ones last."""
    base, extra = divmod(total, count)
    moves = [base + (1 if i >= count - extra else 0) for i in range(count)]
    moves = [min(max(1, m), most[i]) for i, m in enumerate(moves)]
    return moves


def main():
    pictures = read_pictures()
    order = sorted((p for p in pictures if p != TUTORIAL_PICTURE),
                   key=lambda p: (pictures[p][0], pictures[p][1], p))
    used = {p: 0 for p in order}
    sequences = {}
    for k in range(2, LAST + 1):
        count = pictures_per_sequence(k)
        clock = START_SECONDS + BONUS_SECONDS * (count - 1)
        load = FIRST_LOAD + (LAST_LOAD - FIRST_LOAD) * (k - 2) / (LAST - 2)
        total = max(count, round(load * clock))
        # Pictures near this sequence's place in the order: the least played first, then those the
        # sequence before did not play, then the nearest.
        centre = (k - 2) / (LAST - 2) * (len(order) - 1)
        window = [p for p in order if abs(order.index(p) - centre) <= WINDOW]
        before = {p for p, _ in sequences.get(k - 1, [])}
        near = sorted(window, key=lambda p: (used[p], p in before, abs(order.index(p) - centre)))
        chosen = sorted(near[:count], key=lambda p: order.index(p))
        for p in chosen:
            used[p] += 1
        moves = split(total, count, [pictures[p][2] for p in chosen])
        sequences[k] = list(zip(chosen, moves))
    missing = [p for p in order if used[p] == 0]
    if missing:
        raise SystemExit("pictures in no sequence: " + ", ".join(map(str, missing)))
    for old in os.listdir(SEQUENCES):
        m = re.fullmatch(r"sequence-(\d+)\.txt", old)
        if m and int(m.group(1)) > 1:
            os.remove(os.path.join(SEQUENCES, old))
    for k, items in sequences.items():
        with open(os.path.join(SEQUENCES, "sequence-%d.txt" % k), "w") as out:
            out.write(",".join("%d-%d" % item for item in items) + "|" + ("y" if k in DOWNGRADED else "n"))
    print("%d sequences after the tutorial, %d pictures, each played %d to %d times" % (
        len(sequences), len(order), min(used.values()), max(used.values())))


if __name__ == "__main__":
    main()
