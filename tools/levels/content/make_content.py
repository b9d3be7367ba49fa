#!/usr/bin/env python3
"""Writes the picture-part patterns (assets/Tiles/pattern-NN.svg) and the pictures (assets/Levels/level-N.txt).

Every part is one type number; its pattern is drawn in a 100 x 100 tile, edge to edge wherever it must
join a neighbour, so that parts side by side make one shape. A picture is either a 4 x 4 grid of part
names as they look, top row first, or a Drawing of the whole board that the script cuts into its tiles
(tiles that come out alike become one part, so that tiles a player cannot tell apart are interchangeable).
The level files name their picture on a first line ("# Fir trees") and list the rows from the bottom up
(the board puts row 0 at the bottom), while the patterns stay upright.

Every part of a picture must be seen as itself: a part covering too little of its tile, or two parts of
one picture that look alike (or differ by colour only), stop the script before it writes anything. It
sees the parts through rsvg-convert (librsvg2-bin). Run it from anywhere; `--preview FILE.svg` also writes
a sheet of every picture. Shuffles are not made here: after a picture changes run
`mavrel-levels generate assets --picture N` (or all) and `mavrel-levels check assets`, whose distinctness
check compares every picture's thumbnail with every other's.
Type numbers stay with their parts (tools/levels/content/types.txt, appended to for new parts), as
saved games hold them.
"""
import argparse
import math
import os
import struct
import subprocess
import zlib

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", "..", ".."))
TYPES_FILE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "types.txt")

# The game's palette: bright parts over a deep indigo-to-teal board.
COLOURS = {
    "c": ("#FF7A66", "#D9574A"),  # coral
    "a": ("#FFC04A", "#DB9A25"),  # amber
    "m": ("#4FD6A0", "#2EAE7C"),  # mint
    "s": ("#5CC3F2", "#3798CF"),  # sky
    "v": ("#AA8CF6", "#8265D8"),  # violet
    "w": ("#FFF2DE", "#E6D3B8"),  # cream
}
INK = "#2E2452"

# Corners as (x, y) of the tile, named by where they sit.
CORNER = {"tl": (0, 0), "tr": (100, 0), "bl": (0, 100), "br": (100, 100)}
OPPOSITE = {"tl": "br", "tr": "bl", "bl": "tr", "br": "tl"}


def f(v):
    return ("%.2f" % v).rstrip("0").rstrip(".")


def path(d, fill, extra=""):
    return '<path d="%s" fill="%s"%s/>' % (d, fill, extra)


def circle(cx, cy, r, fill):
    return '<circle cx="%s" cy="%s" r="%s" fill="%s"/>' % (f(cx), f(cy), f(r), fill)


def rect(x, y, w, h, fill, rx=0):
    extra = ' rx="%s"' % f(rx) if rx else ""
    return '<rect x="%s" y="%s" width="%s" height="%s"%s fill="%s"/>' % (f(x), f(y), f(w), f(h), extra, fill)


def sector(cx, cy, r0, r1, a0, a1, fill):
    """An annulus sector (r0 = 0 for a pie slice); angles in degrees, y down, a0 < a1 clockwise."""
    def pt(r, a):
        return cx + r * math.cos(math.radians(a)), cy + r * math.sin(math.radians(a))
    large = 1 if a1 - a0 > 180 else 0
    x1, y1 = pt(r1, a0)
    x2, y2 = pt(r1, a1)
    d = "M%s,%s A%s,%s 0 %d 1 %s,%s " % (f(x1), f(y1), f(r1), f(r1), large, f(x2), f(y2))
    if r0 <= 0:
        d += "L%s,%s Z" % (f(cx), f(cy))
    else:
        x3, y3 = pt(r0, a1)
        x4, y4 = pt(r0, a0)
        d += "L%s,%s A%s,%s 0 %d 0 %s,%s Z" % (f(x3), f(y3), f(r0), f(r0), large, f(x4), f(y4))
    return path(d, fill)


# Angles (y down) of the quarter that a disc centred at a tile corner shows inside the tile.
QUARTER_ANGLES = {"tl": (180, 270), "tr": (270, 360), "bl": (90, 180), "br": (0, 90)}


def quarter_centre(o):
    """A quarter named by the part of the whole circle it is: 'tl' is centred at the tile's bottom-right."""
    return CORNER[OPPOSITE[o]]


def poly(points, fill):
    return '<polygon points="%s" fill="%s"/>' % (" ".join("%s,%s" % (f(x), f(y)) for x, y in points), fill)


# ---- shape families -------------------------------------------------------------------------------

def quarter_disc(o, col, r=100):
    cx, cy = quarter_centre(o)
    return [sector(cx, cy, 0, r, *QUARTER_ANGLES[o], col)]


def triangle(o, col):
    """The half of the tile on the side of corner o (the right angle is there)."""
    pts = {"tl": [(0, 0), (100, 0), (0, 100)], "tr": [(0, 0), (100, 0), (100, 100)],
           "bl": [(0, 0), (0, 100), (100, 100)], "br": [(100, 0), (100, 100), (0, 100)]}[o]
    return [poly(pts, col)]


def half(o, col):
    return [{"t": rect(0, 0, 100, 50, col), "b": rect(0, 50, 100, 50, col),
             "l": rect(0, 0, 50, 100, col), "r": rect(50, 0, 50, 100, col)}[o]]


def dome(o, col):
    """A half disc of the tile's width bulging towards side o, its flat side on the opposite edge."""
    if o == "t":
        return [path("M0,100 A50,50 0 0 1 100,100 Z", col)]
    if o == "b":
        return [path("M0,0 A50,50 0 0 0 100,0 Z", col)]
    if o == "l":
        return [path("M100,0 A50,50 0 0 0 100,100 Z", col)]
    return [path("M0,0 A50,50 0 0 1 0,100 Z", col)]


def concave(o, col):
    """The tile less a quarter disc centred at corner o."""
    cx, cy = CORNER[o]
    others = {"tl": "M100,0 L100,100 L0,100 A100,100 0 0 0 100,0 Z",
              "tr": "M0,0 L0,100 L100,100 A100,100 0 0 1 0,0 Z",
              "bl": "M0,0 L100,0 L100,100 A100,100 0 0 0 0,0 Z",
              "br": "M0,0 L100,0 A100,100 0 0 0 0,100 Z"}
    del cx, cy
    return [path(others[o], col)]


def ring(o, col, inner=52):
    cx, cy = quarter_centre(o)
    return [sector(cx, cy, inner, 100, *QUARTER_ANGLES[o], col)]


def lens(diagonal, col):
    """A leaf from corner to corner: 'd' from top-left to bottom-right, 'a' from bottom-left to top-right."""
    if diagonal == "d":
        return [path("M0,0 A100,100 0 0 1 100,100 A100,100 0 0 1 0,0 Z", col)]
    return [path("M0,100 A100,100 0 0 1 100,0 A100,100 0 0 1 0,100 Z", col)]


PIPE_IN, PIPE_OUT = 31, 69


def pipe(kind, col):
    """Pipe pieces joining edge midpoints: 'h', 'v', corners 'ne', 'nw', 'se', 'sw', ends 'end-<edge>'."""
    w = PIPE_OUT - PIPE_IN
    if kind == "h":
        return [rect(0, PIPE_IN, 100, w, col)]
    if kind == "v":
        return [rect(PIPE_IN, 0, w, 100, col)]
    if kind in ("ne", "nw", "se", "sw"):
        cx = 100 if "e" in kind else 0
        cy = 0 if "n" in kind else 100
        a0 = {"ne": 90, "nw": 0, "se": 180, "sw": 270}[kind]
        return [sector(cx, cy, 50 - w / 2, 50 + w / 2, a0, a0 + 90, col)]
    edge = kind.split("-")[1]  # the edge the piece leaves by; it ends in a round cap at the centre
    bar = {"n": rect(PIPE_IN, 0, w, 50, col), "s": rect(PIPE_IN, 50, w, 50, col),
           "e": rect(50, PIPE_IN, 50, w, col), "w": rect(0, PIPE_IN, 50, w, col)}[edge]
    return [bar, circle(50, 50, w / 2, col)]


def block(col):
    return [rect(0, 0, 100, 100, col)]


def disc(col, r=47):
    return [circle(50, 50, r, col)]


def eye(cx, cy, r=19, slit=False):
    out = [circle(cx, cy, r, COLOURS["w"][0])]
    if slit:
        out.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s"/>' % (f(cx), f(cy), f(r * 0.28), f(r * 0.8), INK))
    else:
        out.append(circle(cx + r * 0.15, cy - r * 0.1, r * 0.48, INK))
    out.append(circle(cx + r * 0.35, cy - r * 0.38, r * 0.16, "#FFFFFF"))
    return out


def star_points(cx, cy, r_out, r_in, n=5, rot=-90):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def drop(col, dark):
    return [path("M50,12 C50,12 74,44 74,62 A24,24 0 0 1 26,62 C26,44 50,12 50,12 Z", col),
            path("M40,62 A10,10 0 0 0 50,72", "none", ' stroke="#FFFFFF" stroke-opacity="0.6" stroke-width="5" stroke-linecap="round"')]


def wave(col, dark):
    return [path("M0,38 C20,22 30,22 50,38 S80,54 100,38 L100,100 L0,100 Z", col),
            path("M0,66 C20,50 30,50 50,66 S80,82 100,66", "none",
                 ' stroke="%s" stroke-width="6" stroke-linecap="round"' % dark)]


def crescent(part, col):
    """A crescent moon over two by two tiles; part is 'tl', 'tr', 'bl' or 'br' of it."""
    R, cx, cy = 92, 100, 100          # the moon's disc
    r, ox, oy = 78, 142, 64           # the shadow that bites it
    # The two circles cross where both distances hold; solve along the line of centres.
    dx, dy = ox - cx, oy - cy
    d = math.hypot(dx, dy)
    a = (R * R - r * r + d * d) / (2 * d)
    h = math.sqrt(R * R - a * a)
    mx, my = cx + a * dx / d, cy + a * dy / d
    p1 = (mx + h * dy / d, my - h * dx / d)
    p2 = (mx - h * dy / d, my + h * dx / d)
    dpath = "M%s,%s A%s,%s 0 1 0 %s,%s A%s,%s 0 0 1 %s,%s Z" % (
        f(p1[0]), f(p1[1]), R, R, f(p2[0]), f(p2[1]), r, r, f(p1[0]), f(p1[1]))
    tx, ty = {"tl": (0, 0), "tr": (-100, 0), "bl": (0, -100), "br": (-100, -100)}[part]
    return ['<g transform="translate(%d,%d)">' % (tx, ty), path(dpath, col), "</g>"]


# ---- the parts: name -> drawing ------------------------------------------------------------------
# Type numbers are given in this order; the first four are the tutorial's ball (top-left, top-right,
# bottom-right, bottom-left), so its picture, bottom row first, reads 0,0,0,0,0,4,3,0,0,1,2,0,0,0,0,0.

def C(k):
    return COLOURS[k][0]


def D(k):
    return COLOURS[k][1]


PARTS = []  # (name, [svg elements])


def part(name, elements):
    PARTS.append((name, elements))


for o in ("tl", "tr", "br", "bl"):
    part("Q%s/c" % o, quarter_disc(o, C("c")))


def quarters(k, extra=lambda o: []):
    for o in ("tl", "tr", "bl", "br"):
        part("Q%s/%s" % (o, k), quarter_disc(o, C(k)) + extra(o))


def triangles(k, orients=("tl", "tr", "bl", "br")):
    for o in orients:
        part("T%s/%s" % (o, k), triangle(o, C(k)))


def build_parts():
    # Triangles in every colour that pictures use.
    for k in "acmswv":
        triangles(k)
    # Blocks, halves and domes.
    for k in "camswv":
        part("B/%s" % k, block(C(k)))
    for k in "camswv":
        for o in "tblr":
            part("H%s/%s" % (o, k), half(o, C(k)))
            part("S%s/%s" % (o, k), dome(o, C(k)))
    # Quarter discs in further colours.
    quarters("w")
    quarters("m")
    quarters("a")
    quarters("v")
    quarters("s")
    # Rings, lenses, concave corners, pipes.
    for o in ("tl", "tr", "bl", "br"):
        part("R%s/s" % o, ring(o, C("s")))
    sprinkles = {"tl": [(40, 64, 30), (70, 40, -40), (82, 22, 80)], "tr": [(30, 40, 40), (60, 62, -30), (20, 22, 0)],
                 "bl": [(36, 30, -20), (72, 62, 50), (22, 78, 10)], "br": [(40, 36, 70), (64, 70, -50), (82, 30, 20)]}
    for o in ("tl", "tr", "bl", "br"):
        bits = ['<rect x="%d" y="%d" width="12" height="5" rx="2.5" fill="%s" transform="rotate(%d %d %d)"/>' % (
            x - 6, y - 2, C("w") if i % 2 else C("a"), a, x, y) for i, (x, y, a) in enumerate(sprinkles[o])]
        part("R%s/c" % o, ring(o, C("c")) + bits)
    part("Ld/m", lens("d", C("m")))
    part("La/m", lens("a", C("m")))
    for o in ("tl", "tr", "bl", "br"):
        part("C%s/a" % o, concave(o, C("a")))
    part("Cbr/v", concave("br", C("v")))
    part("Cbl/v", concave("bl", C("v")))
    for k in "ma":
        for kind in ("h", "v", "ne", "nw", "se", "sw", "end-n", "end-e", "end-s", "end-w"):
            part("P%s/%s" % (kind, k), pipe(kind, C(k)))
    # Parts with details of their own.
    part("eye/m", block(C("m")) + eye(44, 46))               # fish
    part("eye/w", block(C("w")) + eye(50, 54, 17))           # ghost
    part("cateye/a", block(C("a")) + eye(50, 56, 20, slit=True))
    part("nose/a", block(C("a")) + [poly([(38, 0), (62, 0), (50, 14)], C("c")),
                                     path("M50,14 Q50,30 34,32 M50,14 Q50,30 66,32", "none",
                                          ' stroke="%s" stroke-width="4" stroke-linecap="round"' % INK)])
    part("window/a", block(C("a")) + [rect(20, 20, 60, 60, C("w"), 8), rect(47, 20, 6, 60, C("a")),
                                      rect(20, 47, 60, 6, C("a"))])
    part("door/a", block(C("a")) + [path("M30,100 L30,44 A20,20 0 0 1 70,44 L70,100 Z", C("v")),
                                    circle(60, 72, 4, C("w"))])
    part("brick/a", block(C("a")) + [path("M0,33 H100 M0,66 H100 M30,0 V33 M75,33 V66 M30,66 V100", "none",
                                          ' stroke="%s" stroke-width="5"' % D("a"))])
    part("spot/c", block(C("c")) + [circle(50, 48, 17, C("w"))])
    part("drop/s", drop(C("s"), D("s")))
    part("wave/s", wave(C("s"), D("s")))
    part("porthole/w", block(C("w")) + [circle(50, 50, 27, D("w")), circle(50, 50, 20, C("s")),
                                        circle(43, 43, 6, "#FFFFFF")])
    part("jewel/a", block(C("a")) + [poly([(50, 22), (76, 50), (50, 78), (24, 50)], C("c")),
                                     poly([(50, 22), (76, 50), (50, 50)], "#FF9C8C")])
    part("peakl/v", triangle("br", C("v")) + [path("M100,0 L48,52 L62,58 L74,46 L86,60 L100,52 Z", C("w"))])
    part("peakr/v", triangle("bl", C("v")) + [path("M0,0 L52,52 L38,58 L26,46 L14,60 L0,52 Z", C("w"))])
    band = D("c")
    part("potl/c", triangle("tr", C("c")) + [poly([(24, 24), (100, 24), (100, 36), (36, 36)], band)])
    part("pot/c", block(C("c")) + [rect(0, 24, 100, 12, band)])
    part("potr/c", triangle("tl", C("c")) + [poly([(0, 24), (76, 24), (64, 36), (0, 36)], band)])
    mast = rect(0, 0, 9, 100, D("a"))
    part("sailtop/w", triangle("bl", C("w")) + [mast])
    part("sail/w", block(C("w")) + [mast])
    part("snowtl/w", quarter_disc("tl", C("w")) + [circle(74, 70, 8, INK)])
    part("snowtr/w", quarter_disc("tr", C("w")) + [circle(26, 70, 8, INK)])
    part("snowbl/w", quarter_disc("bl", C("w")) + [poly([(100, 8), (100, 26), (52, 20)], "#FF9F43")])
    part("snowbr/w", quarter_disc("br", C("w")) + [poly([(0, 8), (0, 26), (10, 17)], "#FF9F43")])
    part("star/a", [poly(star_points(50, 53, 40, 17), C("a"))])
    part("star/w", [poly(star_points(50, 53, 26, 11), C("w"))])
    part("disc/a", disc(C("a")))
    part("disc/m", disc(C("m")))
    part("head/c", disc(C("c")) + eye(60, 44, 12))
    part("antennae/c", [path("M30,100 Q26,60 12,40 M70,100 Q74,60 88,40", "none",
                             ' stroke="%s" stroke-width="6" stroke-linecap="round"' % C("c")),
                        circle(12, 38, 8, C("c")), circle(88, 38, 8, C("c"))])
    part("leaf/m", [path("M8,92 C8,40 40,10 92,8 C90,60 60,92 8,92 Z", C("m")),
                    path("M8,92 L60,40", "none", ' stroke="%s" stroke-width="5" stroke-linecap="round"' % D("m"))])
    part("stemleaf/m", [rect(PIPE_IN + 10, 0, PIPE_OUT - PIPE_IN - 20, 100, D("m")),
                        path("M50,70 C40,40 16,30 4,34 C8,56 30,72 50,70 Z", C("m"))])
    part("snakehead/m", [rect(0, PIPE_IN, 40, PIPE_OUT - PIPE_IN, C("m")), path(
        "M30,26 C50,14 86,22 92,50 C86,78 50,86 30,74 Z", C("m"))] + eye(62, 40, 9) +
         [path("M92,50 L100,46 M92,50 L100,54", "none", ' stroke="%s" stroke-width="3" stroke-linecap="round"' % C("c"))])
    part("tail/m", [path("M100,%d L100,%d L20,52 Z" % (PIPE_IN, PIPE_OUT), C("m"))])
    for p in ("tl", "tr", "bl", "br"):
        part("moon%s/a" % p, crescent(p, C("a")))
    part("qbl/a", quarter_disc("bl", C("a"), 46))
    part("qbr/a", quarter_disc("br", C("a"), 46))
    part("ray/a", [path("M100,100 L24,36 L36,24 Z", C("a"))])
    part("rayr/a", [path("M0,100 L76,36 L64,24 Z", C("a"))])
    part("rayb/a", [path("M100,0 L24,64 L36,76 Z", C("a"))])
    part("raybr/a", [path("M0,0 L76,64 L64,76 Z", C("a"))])
    part("basket/a", [rect(50, 0, 50, 70, C("a"), 0), path("M50,23 H100 M50,46 H100 M75,0 V70", "none",
                                                          ' stroke="%s" stroke-width="5"' % D("a"))])
    part("basketl/a", [rect(0, 0, 50, 70, C("a")), path("M0,23 H50 M0,46 H50 M25,0 V70", "none",
                                                         ' stroke="%s" stroke-width="5"' % D("a"))])
    part("balloonl/c", [path("M0,0 L100,0 L100,100 L66,100 C40,74 0,46 0,0 Z", C("c")),
                        path("M66,0 L100,0 L100,100 L86,100 C74,60 68,30 66,0 Z", C("a"))])
    part("balloonr/c", [path("M100,0 L0,0 L0,100 L34,100 C60,74 100,46 100,0 Z", C("c")),
                        path("M34,0 L0,0 L0,100 L14,100 C26,60 32,30 34,0 Z", C("a"))])
    part("balloontl/c", quarter_disc("tl", C("c")) + [path("M66,100 C64,60 76,20 100,0 L100,100 Z", C("a"))])
    part("balloontr/c", quarter_disc("tr", C("c")) + [path("M34,100 C36,60 24,20 0,0 L0,100 Z", C("a"))])
    rope = ' stroke="%s" stroke-width="5" stroke-linecap="round"' % C("w")
    part("rope/w", [path("M68,0 L58,100", "none", rope)])
    part("roper/w", [path("M32,0 L42,100", "none", rope)])
    part("stripe/c", block(C("w")) + [rect(0, 30, 100, 40, C("c"))])
    part("lamp/a", block(C("a")) + [rect(18, 18, 64, 64, C("w"), 12), circle(50, 50, 18, "#FFE9A8")])
    part("beam/a", [poly([(100, 30), (100, 70), (10, 90), (10, 10)], "#FFE9A8")])
    part("beamr/a", [poly([(0, 30), (0, 70), (90, 90), (90, 10)], "#FFE9A8")])
    part("wheel/v", dome("b", C("v")) + [circle(50, 0, 16, C("w"))])
    part("car/s", block(C("s")) + [rect(16, 14, 68, 40, C("w"), 8)])
    part("merlon/v", [path("M0,0 H34 V32 H66 V0 H100 V100 H0 Z", C("v"))])
    part("steam/w", [path("M50,96 C30,76 70,56 50,36 C36,22 48,10 56,4", "none",
                          ' stroke="%s" stroke-width="8" stroke-linecap="round"' % C("w"))])
    part("handle/c", [path("M0,20 A34,32 0 0 1 0,84 L0,66 A16,14 0 0 0 0,38 Z", C("c"))])
    part("kitetail/c", [path("M0,0 C40,30 10,60 50,80 C70,90 80,96 84,100", "none",
                             ' stroke="%s" stroke-width="5" stroke-linecap="round"' % C("w")),
                        poly([(40, 50), (62, 36), (58, 64)], C("c")), poly([(40, 50), (18, 38), (24, 64)], C("c"))])
    # Parts added later go last, so the type numbers of the earlier ones stay as they are.
    part("slit/v", block(C("v")) + [rect(42, 22, 16, 56, INK, 8), rect(30, 42, 40, 12, INK, 6)])


build_parts()


# ---- pictures drawn whole -------------------------------------------------------------------------
# A Drawing is a picture drawn on the whole 400 x 400 board (y down, top row first) and cut into its
# tiles by the script: tiles it leaves empty are background, tiles that come out alike are one part.

class Drawing:
    def __init__(self, *elements):
        self.elements = []
        for e in elements:
            self.elements.extend(e if isinstance(e, list) else [e])


def placed(drawing, scale=1.0, dx=0, dy=0):
    """The drawing scaled about the board's centre and moved: where its tiles fall decides the puzzle it makes."""
    return Drawing(['<g transform="translate(%s,%s) translate(200,200) scale(%s) translate(-200,-200)">' % (
        f(dx), f(dy), f(scale))] + drawing.elements + ["</g>"])


def ellipse(cx, cy, rx, ry, fill, turn=0):
    t = ' transform="rotate(%s %s %s)"' % (f(turn), f(cx), f(cy)) if turn else ""
    return '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s"%s/>' % (f(cx), f(cy), f(rx), f(ry), fill, t)


def annulus(cx, cy, r_out, r_in, fill):
    """A ring: the disc of r_out less the disc of r_in."""
    def circ(r):
        return "M%s,%s A%s,%s 0 1 0 %s,%s A%s,%s 0 1 0 %s,%s Z" % (
            f(cx - r), f(cy), f(r), f(r), f(cx + r), f(cy), f(r), f(r), f(cx - r), f(cy))
    return '<path d="%s %s" fill="%s" fill-rule="evenodd"/>' % (circ(r_out), circ(r_in), fill)


def stroke(d, colour, width, cap="round"):
    return path(d, "none", ' stroke="%s" stroke-width="%s" stroke-linecap="%s" stroke-linejoin="round"' % (
        colour, f(width), cap))


def turned(angle, cx, cy, elements):
    return ['<g transform="rotate(%s %s %s)">' % (f(angle), f(cx), f(cy))] + elements + ["</g>"]


def ellipse_band(cx, cy, rx, ry, x1, x2, fill, steps=16):
    """The part of an ellipse between x = x1 and x = x2 (a stripe across it)."""
    x1, x2 = max(x1, cx - rx), min(x2, cx + rx)
    xs = [x1 + (x2 - x1) * i / steps for i in range(steps + 1)]
    h = [ry * math.sqrt(max(0.0, 1 - ((x - cx) / rx) ** 2)) for x in xs]
    return poly([(x, cy - y) for x, y in zip(xs, h)] + [(x, cy + y) for x, y in reversed(list(zip(xs, h)))], fill)


def wavy_disc(cx, cy, r, amp, waves, fill, inner=0):
    """A disc with a scalloped edge (and a round hole of radius `inner`)."""
    pts = []
    for i in range(180):
        a = 2 * math.pi * i / 180
        rr = r + amp * math.cos(waves * a)
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    d = "M" + " L".join("%s,%s" % (f(x), f(y)) for x, y in pts) + " Z"
    if inner:
        d += " M%s,%s A%s,%s 0 1 0 %s,%s A%s,%s 0 1 0 %s,%s Z" % (
            f(cx - inner), f(cy), f(inner), f(inner), f(cx + inner), f(cy), f(inner), f(inner), f(cx - inner), f(cy))
    return '<path d="%s" fill="%s" fill-rule="evenodd"/>' % (d, fill)


def crescent_path(cx, cy, R, ox, oy, r):
    """The disc of radius R at (cx, cy) less the disc of radius r at (ox, oy) that bites it."""
    dx, dy = ox - cx, oy - cy
    d = math.hypot(dx, dy)
    a = (R * R - r * r + d * d) / (2 * d)
    h = math.sqrt(R * R - a * a)
    mx, my = cx + a * dx / d, cy + a * dy / d
    p1 = (mx + h * dy / d, my - h * dx / d)
    p2 = (mx - h * dy / d, my + h * dx / d)
    return "M%s,%s A%s,%s 0 1 0 %s,%s A%s,%s 0 0 1 %s,%s Z" % (
        f(p1[0]), f(p1[1]), f(R), f(R), f(p2[0]), f(p2[1]), f(r), f(r), f(p1[0]), f(p1[1]))


def bezier(p, t):
    """The point at t of the cubic curve through the four points p."""
    u = 1 - t
    return tuple(u ** 3 * p[0][k] + 3 * u * u * t * p[1][k] + 3 * u * t * t * p[2][k] + t ** 3 * p[3][k] for k in (0, 1))


def pips(points, r, colour):
    return [circle(x, y, r, colour) for x, y in points]


def big_eye(cx, cy, r, look=(0.15, 0.0)):
    return [circle(cx, cy, r, C("w")), circle(cx + r * look[0], cy + r * look[1], r * 0.48, INK),
            circle(cx + r * look[0] + r * 0.2, cy + r * look[1] - r * 0.2, r * 0.15, "#FFFFFF")]


def star(cx, cy, r_out, r_in, fill, facet=None, n=5, rot=-90):
    """A star, each point's one half in `facet` so that it reads as folded."""
    pts = star_points(cx, cy, r_out, r_in, n, rot)
    out = [poly(pts, fill)]
    if facet:
        for i in range(0, 2 * n, 2):
            out.append(poly([(cx, cy), pts[i], pts[(i + 1) % (2 * n)]], facet))
    return out


def sector_points(cx, cy, r, a0, a1, steps=24):
    return [(cx + r * math.cos(math.radians(a0 + (a1 - a0) * i / steps)),
             cy + r * math.sin(math.radians(a0 + (a1 - a0) * i / steps))) for i in range(steps + 1)]


def arc_band(cx, cy, r_out, r_in, a0, a1, fill):
    """A band of a ring between two angles (degrees, y down, a0 < a1 clockwise)."""
    return poly(sector_points(cx, cy, r_out, a0, a1) + list(reversed(sector_points(cx, cy, r_in, a0, a1))), fill)


def ellipse_ring_half(cx, cy, rx, ry, width, turn, lower, fill, steps=40):
    """The near (lower) or far half of a flat ring round a planet, as a band `width` wide."""
    out_pts, in_pts = [], []
    t0, t1 = (0, 180) if lower else (180, 360)
    c, s = math.cos(math.radians(turn)), math.sin(math.radians(turn))
    for i in range(steps + 1):
        t = math.radians(t0 + (t1 - t0) * i / steps)
        for radius_x, radius_y, into in ((rx, ry, out_pts), (rx - width, ry - width * ry / rx, in_pts)):
            x, y = radius_x * math.cos(t), radius_y * math.sin(t)
            into.append((cx + x * c - y * s, cy + x * s + y * c))
    return poly(out_pts + list(reversed(in_pts)), fill)

# ---- the drawn pictures ---------------------------------------------------------------------------
# Each draws one picture on the whole 400 x 400 board.

def key():
    return Drawing(annulus(95, 200, 80, 34, C("a")), annulus(95, 200, 62, 50, D("a")),
                   rect(165, 178, 205, 44, C("a"), 14), rect(286, 212, 34, 66, C("a"), 6),
                   rect(336, 212, 34, 86, C("a"), 6), rect(190, 195, 80, 10, D("a"), 5))


def donut():
    return Drawing(annulus(200, 200, 136, 52, C("a")),
                   wavy_disc(200, 200, 112, 9, 9, C("c"), inner=64),
                   stroke("M%s,%s A94,94 0 0 1 %s,%s" % (f(200 + 94 * math.cos(math.radians(200))),
                                                        f(200 + 94 * math.sin(math.radians(200))),
                                                        f(200 + 94 * math.cos(math.radians(250))),
                                                        f(200 + 94 * math.sin(math.radians(250)))), "#FFB3A6", 12))


def anchor():
    s, d = C("s"), D("s")
    return Drawing(annulus(200, 52, 36, 16, s), rect(182, 84, 36, 250, s, 12), rect(112, 104, 176, 32, s, 14),
                   stroke("M59,246 A150,150 0 0 0 341,246", s, 36),
                   poly([(22, 214), (92, 236), (44, 282)], s), poly([(378, 214), (308, 236), (356, 282)], s),
                   rect(193, 150, 14, 150, d, 7))


def butterfly():
    body = C("v")
    return Drawing(ellipse(118, 118, 96, 74, C("a"), -32), ellipse(282, 118, 96, 74, C("a"), 32),
                   ellipse(128, 288, 72, 60, C("c"), 28), ellipse(272, 288, 72, 60, C("c"), -28),
                   circle(108, 112, 30, INK), circle(292, 112, 30, INK),
                   circle(126, 292, 20, C("w")), circle(274, 292, 20, C("w")),
                   stroke("M190,110 C180,70 160,50 140,34", body, 9), stroke("M210,110 C220,70 240,50 260,34", body, 9),
                   circle(138, 32, 13, body), circle(262, 32, 13, body),
                   ellipse(200, 215, 22, 120, body))


def big_star():
    return Drawing(star(200, 200, 168, 72, C("a"), facet="#FFD98A"))


def lightning():
    return Drawing(poly([(210, 6), (30, 250), (160, 250), (100, 396), (370, 120), (236, 140), (296, 6)], C("a")),
                   poly([(210, 6), (296, 6), (236, 140), (150, 140)], "#FFD98A"))


def rainbow():
    bands = [("c", 196, 166), ("a", 166, 136), ("m", 136, 106), ("s", 106, 76)]
    out = [arc_band(200, 330, ro, ri, 180, 360, C(k)) for k, ro, ri in bands]
    for x in (56, 344):
        out += [circle(x - 26, 340, 34, C("w")), circle(x + 24, 336, 38, C("w")), circle(x, 310, 38, C("w")),
                rect(x - 60, 330, 122, 44, C("w"), 22)]
    return Drawing(out)


def windmill():
    blade = C("w")
    blades = []
    for a in (45, 135, 225, 315):
        blades += turned(a, 200, 140, [rect(212, 116, 180, 48, blade, 10), rect(232, 131, 146, 18, D("w"), 6)])
    return Drawing(poly([(160, 170), (240, 170), (276, 400), (124, 400)], C("c")),
                   path("M176,400 L176,350 A24,24 0 0 1 224,350 L224,400 Z", C("v")),
                   rect(180, 240, 40, 40, C("s"), 8), blades, circle(200, 140, 30, C("v")))


def whale():
    s = C("s")
    return Drawing(path("M24,270 C24,190 110,160 200,166 C262,170 300,210 318,252 C332,220 340,190 352,150 "
                        "L392,118 L380,180 C372,230 336,270 276,310 C220,346 120,356 70,336 C40,322 24,300 24,270 Z", s),
                   path("M40,300 C80,340 210,350 280,322 C240,300 120,300 40,300 Z", C("w")),
                   poly([(352, 150), (330, 104), (392, 118)], s),
                   circle(96, 236, 12, INK),
                   stroke("M118,150 C112,110 96,88 70,70", C("s"), 14), stroke("M118,150 C124,108 140,86 168,72", C("s"), 14),
                   circle(64, 64, 16, C("s")), circle(174, 66, 16, C("s")))


def cherries():
    stem = D("m")
    return Drawing(stroke("M122,236 C150,160 200,110 242,66", stem, 14), stroke("M278,246 C272,160 262,110 242,66", stem, 14),
                   path("M242,66 C276,22 336,20 370,46 C336,86 276,94 242,66 Z", C("m")),
                   circle(120, 296, 78, C("c")), circle(280, 306, 72, C("c")),
                   circle(94, 268, 16, "#FFB3A6"), circle(256, 280, 14, "#FFB3A6"))


def pencil():
    body = [rect(40, 160, 310, 80, C("a")), rect(40, 186, 310, 28, D("a")),
            poly([(40, 160), (40, 240), (-38, 200)], C("w")), poly([(-38, 200), (-8, 184), (-8, 216)], C("v")),
            rect(348, 156, 34, 88, C("s"), 4), rect(378, 156, 64, 88, C("c"), 18)]
    return Drawing(turned(-45, 200, 200, body))


def alarm_clock():
    ticks = []
    for i in range(12):
        a = math.radians(30 * i)
        ticks.append(stroke("M%s,%s L%s,%s" % (f(200 + 110 * math.cos(a)), f(220 + 110 * math.sin(a)),
                                               f(200 + 126 * math.cos(a)), f(220 + 126 * math.sin(a))), D("v"), 9))
    bells = []
    for x in (50, 350):  # each in the middle of its corner tile, so the two tiles are alike
        bells.append(path("M%d,114 A44,44 0 0 1 %d,114 Z" % (x - 44, x + 44), C("c")))
    return Drawing(bells, rect(90, 352, 40, 40, C("c"), 12), rect(270, 352, 40, 40, C("c"), 12),
                   circle(200, 220, 150, C("v")), circle(200, 220, 130, C("w")), ticks,
                   stroke("M200,220 L148,180", D("v"), 16), stroke("M200,220 L266,140", C("c"), 11),
                   circle(200, 220, 16, C("c")))


def palm_tree():
    p = [(282, 396), (278, 300), (250, 196), (176, 132)]
    trunk = [stroke("M%d,%d C%d,%d %d,%d %d,%d" % tuple(v for xy in p for v in xy), C("a"), 40)]
    for t in (0.15, 0.35, 0.55):
        x, y = bezier(p, t)
        trunk.append(stroke("M%s,%s L%s,%s" % (f(x - 17), f(y - 3), f(x + 17), f(y + 3)), D("a"), 8))
    leaf = C("m")
    fronds = [path("M176,128 C120,60 60,60 12,96 C70,90 120,104 176,128 Z", leaf),
              path("M176,128 C140,40 190,10 250,16 C214,40 190,80 176,128 Z", leaf),
              path("M176,128 C240,70 320,72 384,110 C320,104 250,110 176,128 Z", leaf),
              path("M176,128 C110,128 60,150 24,190 C80,164 130,150 176,128 Z", leaf),
              path("M176,128 C250,128 310,150 350,190 C300,166 240,150 176,128 Z", leaf)]
    return Drawing(ellipse(250, 392, 150, 40, C("w")), trunk, fronds,
                   circle(160, 148, 20, C("c")), circle(196, 152, 20, C("c")))


def train():
    return Drawing(circle(136, 62, 30, C("w")), circle(176, 34, 20, C("w")),
                   rect(88, 110, 48, 64, C("v"), 8), rect(76, 102, 72, 22, C("v"), 8),
                   rect(50, 168, 220, 130, C("v"), 30), rect(250, 108, 124, 190, C("a"), 14),
                   rect(278, 134, 70, 60, C("w"), 10), rect(20, 280, 360, 26, D("v"), 10),
                   poly([(50, 250), (50, 306), (12, 306)], C("v")),
                   [circle(x, 344, 40, C("c")) for x in (150, 250)], [circle(x, 344, 13, D("c")) for x in (150, 250)],
                   circle(346, 338, 44, C("c")), circle(346, 338, 15, D("c")), circle(60, 350, 32, C("c")), circle(60, 350, 11, D("c")))


def moon():
    return Drawing(path(crescent_path(150, 200, 148, 240, 150, 118), C("a")), star(348, 58, 40, 17, C("w")),
                   star(340, 342, 34, 14, C("w")))


def crab():
    c = C("c")
    legs = []
    for side in (-1, 1):
        for k, (dx, dy) in enumerate(((150, 40), (170, 96), (150, 142))):
            x0 = 200 + side * 90
            legs.append(stroke("M%d,%d Q%d,%d %d,%d" % (x0, 250 + 20 * k, 200 + side * (dx + 10), 250 + 20 * k,
                                                        200 + side * dx, 250 + dy), c, 18))
    claws = []
    for side in (-1, 1):
        cx = 200 + side * 140
        claws += [stroke("M%d,250 Q%d,200 %d,150" % (200 + side * 80, 200 + side * 150, cx), c, 24),
                  path("M%d,%d A60,60 0 1 1 %d,%d L%d,%d Z" % (cx - side * 40, 150, cx + side * 2, 66, cx, 118), c)]
    return Drawing(legs, claws, ellipse(200, 250, 132, 84, c), ellipse(136, 232, 30, 16, "#FFB3A6", -20),
                   stroke("M160,180 L150,120", c, 12), stroke("M240,180 L250,120", c, 12),
                   big_eye(150, 112, 26), big_eye(250, 112, 26),
                   stroke("M170,268 Q200,290 230,268", D("c"), 8))


def airplane():
    w = C("w")
    return Drawing(poly([(200, 150), (14, 240), (14, 276), (200, 232), (386, 276), (386, 240)], C("s")),
                   poly([(200, 314), (112, 362), (112, 388), (200, 366), (288, 388), (288, 362)], C("s")),
                   path("M200,12 C224,12 232,60 232,110 L228,350 C226,380 174,380 172,350 L168,110 C168,60 176,12 200,12 Z", w),
                   path("M200,36 C214,36 220,62 220,84 L180,84 C180,62 186,36 200,36 Z", C("s")),
                   rect(66, 250, 30, 40, C("v"), 8), rect(304, 250, 30, 40, C("v"), 8))


def guitar():
    a = C("a")
    neck = turned(-45, 315, 135, [rect(220, 119, 170, 32, D("a"), 6), rect(380, 107, 52, 56, C("c"), 12)] +
                  [rect(244 + 30 * i, 119, 6, 32, C("w")) for i in range(4)])
    return Drawing(neck, circle(150, 300, 96, a), circle(218, 232, 70, a), circle(170, 280, 30, INK),
                   turned(-45, 136, 314, [rect(96, 304, 80, 20, D("a"), 8)]))


def magnet():
    return Drawing(stroke("M142,40 L142,210 A100,100 0 0 0 342,210 L342,40", C("c"), 84, cap="butt"),
                   rect(100, 20, 84, 84, C("w"), 10), rect(300, 20, 84, 84, C("w"), 10),
                   stroke("M64,130 L30,106 M70,170 L30,174 M64,210 L30,236", C("a"), 10))


def bat():
    v = C("v")
    wings = path("M200,160 C150,124 90,108 12,114 C40,150 46,190 40,236 C70,218 96,222 110,250 C128,226 156,226 176,256 "
                 "L200,264 L224,256 C244,226 272,226 290,250 C304,222 330,218 360,236 C354,190 360,150 388,114 "
                 "C310,108 250,124 200,160 Z", v)
    return Drawing(wings, poly([(164, 150), (172, 106), (192, 138)], D("v")), poly([(236, 150), (228, 106), (208, 138)], D("v")),
                   ellipse(200, 206, 46, 70, D("v")), circle(182, 184, 10, C("a")), circle(218, 184, 10, C("a")),
                   poly([(188, 222), (194, 240), (200, 222)], C("w")), poly([(200, 222), (206, 240), (212, 222)], C("w")))


def swan():
    w = C("w")
    return Drawing(path("M18,400 L18,330 C90,300 160,360 220,330 C280,300 330,350 382,326 L382,400 Z", C("s")),
                   stroke("M156,300 C90,250 90,160 126,106 C142,82 160,68 176,68", w, 34),
                   circle(176, 66, 30, w), poly([(200, 52), (256, 72), (200, 86)], C("a")), circle(184, 60, 8, INK),
                   path("M92,300 C110,230 200,210 286,228 C330,238 360,226 380,204 C380,270 330,330 230,334 "
                        "C170,336 110,330 92,300 Z", w),
                   path("M170,276 C210,240 270,238 320,250 C290,274 230,290 170,276 Z", D("w")))


def ladder():
    a = C("a")
    return Drawing(rect(62, 14, 34, 380, a, 12), rect(304, 14, 34, 380, a, 12),
                   [rect(96, 44 + 92 * i, 208, 30, D("a")) for i in range(4)])


def watering_can():
    s = C("m")
    return Drawing(stroke("M116,170 C116,60 276,60 276,170", s, 26),
                   poly([(268, 290), (366, 146), (388, 160), (294, 318)], s),
                   turned(34, 372, 140, [rect(344, 112, 58, 34, C("c"), 8)]),
                   path("M106,170 L294,170 L282,360 C282,372 272,380 260,380 L132,380 C120,380 112,372 112,360 Z", s),
                   rect(102, 162, 196, 26, D("m"), 10), circle(198, 276, 34, C("w")),
                   [path("M%d,%d C%d,%d %d,%d %d,%d Z" % (x, y, x + 12, y + 20, x - 12, y + 20, x, y), C("s")) for x, y in ()])


def snail():
    spiral = []
    pts = []
    for i in range(90):
        t = i / 89
        a = math.radians(-90 + 640 * t)
        r = 88 * (1 - t) + 8
        pts.append((250 + r * math.cos(a), 214 + r * math.sin(a)))
    spiral.append(stroke("M" + " L".join("%s,%s" % (f(x), f(y)) for x, y in pts), C("w"), 14))
    return Drawing(path("M30,360 C30,300 60,230 90,210 L120,220 C110,270 120,300 150,318 L380,318 C380,356 360,372 330,372 "
                        "L60,372 C40,372 30,368 30,360 Z", C("m")),
                   stroke("M76,218 L52,130 M98,214 L110,128", C("m"), 10), circle(52, 126, 14, C("m")), circle(110, 124, 14, C("m")),
                   circle(250, 214, 100, C("c")), spiral, circle(80, 250, 10, INK))


def giraffe():
    a = C("a")
    spots = [circle(x, y, r, C("c")) for x, y, r in ((230, 150, 14), (212, 230, 16), (120, 290, 18), (180, 300, 14),
                                                     (250, 280, 14))]
    return Drawing([rect(x, 300, 26, 96, a, 10) for x in (84, 130, 212, 258)],
                   ellipse(172, 286, 124, 58, a), poly([(196, 270), (246, 270), (286, 80), (236, 70)], a),
                   ellipse(290, 54, 68, 34, a, 14), stroke("M262,24 L256,4 M296,24 L300,6", a, 10),
                   circle(310, 56, 9, INK), spots, stroke("M52,270 C30,300 30,330 40,350", a, 10))


def hammer():
    return Drawing(rect(174, 120, 52, 270, C("a"), 16), rect(170, 290, 60, 104, C("c"), 18),
                   path("M96,40 L316,40 C330,40 340,50 340,64 L340,116 C340,130 330,140 316,140 L96,140 "
                        "C70,140 40,150 20,176 L40,90 C56,60 76,40 96,40 Z", C("v")))


def robot():
    s, d = C("s"), D("s")
    return Drawing(stroke("M200,40 L200,12", C("v"), 10), circle(200, 14, 13, C("c")),
                   stroke("M316,60 Q336,40 316,20 M340,74 Q370,40 340,6", C("a"), 10),
                   rect(128, 36, 144, 112, s, 26), big_eye(170, 90, 24), big_eye(230, 90, 24),
                   rect(176, 124, 48, 12, C("v"), 6),
                   stroke("M112,216 L60,250 L60,300", d, 28), stroke("M288,216 L340,250 L340,300", d, 28),
                   circle(60, 306, 22, C("a")), circle(340, 306, 22, C("a")),
                   rect(112, 156, 176, 140, d, 22), rect(150, 184, 100, 70, C("w"), 12),
                   circle(178, 219, 12, C("c")), circle(222, 219, 12, C("m")),
                   rect(134, 292, 44, 86, s, 12), rect(222, 292, 44, 86, s, 12),
                   rect(116, 362, 72, 30, C("v"), 12), rect(212, 362, 72, 30, C("v"), 12))


def owl():
    v, d = C("v"), D("v")
    return Drawing(stroke("M8,352 C120,330 280,334 392,356", D("a"), 30),
                   path("M318,346 C340,300 380,296 396,300 C384,330 352,348 318,346 Z", C("m")),
                   poly([(120, 84), (128, 20), (176, 72)], d), poly([(280, 84), (272, 20), (224, 72)], d),
                   ellipse(200, 214, 122, 140, d), ellipse(104, 236, 34, 84, v, 12), ellipse(296, 236, 34, 84, v, -12),
                   circle(150, 160, 64, C("w")), circle(250, 160, 64, C("w")),
                   circle(156, 162, 28, INK), circle(244, 162, 28, INK), circle(166, 150, 9, "#FFFFFF"), circle(254, 150, 9, "#FFFFFF"),
                   poly([(184, 204), (216, 204), (200, 238)], C("a")),
                   ellipse(170, 344, 22, 14, C("a")), ellipse(230, 344, 22, 14, C("a")))


def rocket():
    body = [poly([(60, 160), (0, 110), (0, 290), (60, 240)], "#FFD98A"), poly([(60, 176), (20, 150), (20, 250), (60, 224)], C("a")),
            path("M40,140 L270,140 C330,140 380,170 410,200 C380,230 330,260 270,260 L40,260 Z", C("w")),
            path("M320,150 C360,160 390,180 410,200 C390,220 360,240 320,250 Z", C("c")),
            circle(240, 200, 32, C("s")), circle(240, 200, 20, "#BDE7FA"),
            poly([(80, 140), (150, 140), (110, 64), (70, 64)], C("c")), poly([(80, 260), (150, 260), (110, 336), (70, 336)], C("c"))]
    return Drawing(turned(-45, 200, 200, body))


def paw():
    v = C("v")
    return Drawing(path("M200,200 C250,200 300,250 312,300 C322,350 290,380 250,370 C228,364 214,356 200,356 "
                        "C186,356 172,364 150,370 C110,380 78,350 88,300 C100,250 150,200 200,200 Z", v),
                   ellipse(64, 180, 44, 56, v, -24), ellipse(148, 86, 46, 60, v, -8), ellipse(252, 86, 46, 60, v, 8),
                   ellipse(336, 180, 44, 56, v, 24))


def music_notes():
    v = C("v")
    return Drawing(ellipse(92, 320, 62, 44, v, -22), ellipse(296, 286, 62, 44, v, -22),
                   rect(130, 70, 26, 254, v), rect(334, 40, 26, 250, v),
                   poly([(130, 70), (360, 40), (360, 110), (130, 140)], v), poly([(130, 146), (360, 116), (360, 146), (130, 176)], D("v")))


def mushrooms():
    return Drawing(rect(60, 180, 80, 200, C("w"), 20), path("M10,190 C10,80 190,80 190,190 Z", C("c")),
                   circle(60, 140, 18, C("w")), circle(120, 126, 14, C("w")),
                   rect(262, 282, 60, 110, C("w"), 16), path("M212,292 C212,208 372,208 372,292 Z", C("v")),
                   circle(292, 258, 14, C("w")),
                   path("M0,392 C100,376 300,376 400,392 L400,400 L0,400 Z", C("m")))


def snowman():
    w = C("w")
    return Drawing(stroke("M330,396 L370,40", D("a"), 12), path("M350,396 L390,396 L384,330 L356,330 Z", C("a")),
                   stroke("M112,230 L30,170 M288,230 L370,170", D("a"), 12),
                   stroke("M52,186 L40,150 M348,186 L360,150", D("a"), 10),
                   circle(200, 300, 96, w), circle(200, 150, 70, w),
                   rect(140, 8, 120, 70, D("v"), 10), rect(116, 70, 168, 22, D("v"), 10),
                   path("M130,200 L270,200 L270,226 L242,226 L242,290 L214,290 L214,226 L130,226 Z", C("c")),
                   circle(176, 140, 9, INK), circle(224, 140, 9, INK), poly([(200, 160), (250, 172), (200, 180)], "#FF9F43"),
                   circle(200, 270, 10, INK), circle(200, 320, 10, INK))


def sunset():
    rays = []
    for k, a in enumerate((195, 215, 240, 255, 270, 285, 300, 325, 345)):
        r_out = 192 if k % 2 == 0 else 165
        rays.append(poly([(200 + 140 * math.cos(math.radians(a - 5)), 300 + 140 * math.sin(math.radians(a - 5))),
                          (200 + r_out * math.cos(math.radians(a)), 300 + r_out * math.sin(math.radians(a))),
                          (200 + 140 * math.cos(math.radians(a + 5)), 300 + 140 * math.sin(math.radians(a + 5)))],
                         C("a") if k % 2 == 0 else "#FFD98A"))
    birds = [stroke("M24,64 Q42,38 58,60 Q74,38 92,64", C("v"), 10), stroke("M300,74 Q318,50 334,70 Q350,50 368,74", C("v"), 10),
             stroke("M214,40 Q226,24 236,38 Q246,24 258,40", C("v"), 8)]
    return Drawing(birds, rays, path("M80,300 A120,120 0 0 1 320,300 Z", C("a")), path("M110,300 A90,90 0 0 1 290,300 Z", "#FFD98A"),
                   rect(0, 300, 400, 26, C("s")), rect(40, 340, 320, 18, C("s"), 9), rect(110, 372, 180, 16, C("s"), 8))


def ladybug():
    c = C("c")
    leaf = path("M16,384 C16,170 170,16 384,16 C384,230 230,384 16,384 Z", C("m"))
    vein = stroke("M30,370 L370,30", D("m"), 10)
    bug = turned(45, 220, 190, [circle(220, 200, 96, c), circle(220, 110, 44, D("v")),
                                stroke("M220,140 L220,296", D("c"), 8),
                                circle(180, 190, 18, INK), circle(262, 210, 18, INK), circle(196, 256, 16, INK),
                                circle(250, 160, 14, INK)])
    return Drawing(leaf, vein, bug)


def spider():
    v = C("v")
    legs = []
    for side in (-1, 1):
        for k, (kx, ky, fx, fy) in enumerate(((80, 120, 92, 48), (110, 170, 170, 170), (100, 230, 160, 270),
                                             (114, 270, 140, 392))):
            legs.append(stroke("M%d,%d L%d,%d L%d,%d" % (200 + side * 30, 190 + 10 * k, 200 + side * kx, ky,
                                                        200 + side * fx, fy), v, 16))
    return Drawing(stroke("M206,0 L206,120", C("w"), 10), legs, ellipse(200, 220, 58, 66, v), circle(200, 150, 40, v),
                   big_eye(184, 144, 13), big_eye(216, 144, 13), ellipse(200, 234, 24, 30, D("v")))


def cat():
    c = C("c")
    return Drawing(stroke("M288,360 C390,350 396,250 340,210 C310,190 300,150 330,120", c, 30),
                   path("M124,392 C104,392 104,340 110,290 C118,240 130,200 200,196 C270,200 286,240 294,290 C300,340 300,392 280,392 Z", c),
                   path("M130,82 L118,10 L176,54 L224,54 L282,10 L270,82 C290,110 290,160 260,190 C240,210 160,210 140,190 "
                        "C110,160 110,110 130,82 Z", c),
                   poly([(134, 64), (128, 30), (158, 54)], "#FFB3A6"), poly([(266, 64), (272, 30), (242, 54)], "#FFB3A6"),
                   ellipse(166, 120, 12, 18, INK), ellipse(234, 120, 12, 18, INK), poly([(190, 148), (210, 148), (200, 160)], "#FFB3A6"),
                   path("M160,320 C170,290 230,290 240,320 C230,360 170,360 160,320 Z", C("w")),
                   stroke("M166,392 L166,360 M234,392 L234,360", D("c"), 10))


def crown():
    a = C("a")
    return Drawing(poly([(30, 320), (40, 110), (120, 240), (200, 70), (280, 240), (360, 110), (370, 320)], a),
                   circle(40, 104, 24, C("w")), circle(200, 62, 26, C("w")), circle(360, 104, 24, C("w")),
                   rect(30, 286, 340, 20, D("a")), rect(0, 300, 400, 60, D("a")),
                   [circle(x, 330, 18, C("s")) for x in (50, 150, 250, 350)],
                   poly([(200, 160), (228, 204), (200, 248), (172, 204)], C("c")), poly([(200, 160), (228, 204), (200, 204)], "#FFB3A6"))


def kite():
    tail = [stroke("M200,250 C150,290 196,318 176,350 C150,374 100,360 60,390", C("w"), 6)]
    for x, y in ((196, 286), (150, 364), (90, 378)):
        tail += [poly([(x, y), (x - 22, y - 16), (x - 22, y + 16)], C("s")), poly([(x, y), (x + 22, y - 16), (x + 22, y + 16)], C("s"))]
    return Drawing(tail, poly([(200, 14), (330, 130), (200, 256), (70, 130)], C("c")),
                   poly([(200, 14), (330, 130), (200, 130)], C("a")), poly([(70, 130), (200, 256), (200, 130)], C("a")),
                   stroke("M200,18 L200,252 M74,130 L326,130", D("c"), 6))


def tulip():
    c = C("c")
    return Drawing(stroke("M200,392 L200,190", C("m"), 18),
                   path("M200,330 C150,320 100,290 70,236 C140,236 190,270 200,330 Z", C("m")),
                   path("M200,300 C250,280 300,260 336,214 C270,210 214,240 200,300 Z", D("m")),
                   path("M120,40 L160,90 L200,30 L240,90 L280,40 C296,120 280,200 200,210 C120,200 104,120 120,40 Z", c),
                   path("M200,30 L240,90 L280,40 C296,120 280,200 200,210 Z", D("c")))


def shooting_star():
    tail = [stroke("M250,150 L40,360", C("a"), 24), stroke("M200,110 L30,280", "#FFD98A", 16), stroke("M290,200 L120,370", "#FFD98A", 16)]
    return Drawing(tail, star(290, 110, 96, 40, C("a"), facet="#FFD98A", rot=-80))


def house():
    return Drawing(rect(272, 40, 46, 90, C("v"), 6), circle(304, 22, 16, C("w")), circle(334, 14, 12, C("w")),
                   poly([(200, 30), (390, 190), (10, 190)], C("v")), rect(10, 176, 380, 22, D("v"), 8),
                   rect(48, 198, 304, 194, C("c")),
                   rect(76, 226, 76, 70, C("a"), 10), rect(248, 226, 76, 70, C("a"), 10),
                   rect(110, 226, 8, 70, C("c")), rect(76, 257, 76, 8, C("c")), rect(282, 226, 8, 70, C("c")),
                   rect(248, 257, 76, 8, C("c")),
                   path("M168,392 L168,300 A32,32 0 0 1 232,300 L232,392 Z", C("w")), circle(218, 346, 6, C("c")))


def scissors():
    blades = [poly([(196, 214), (380, 40), (392, 60), (214, 232)], C("w")), poly([(204, 214), (20, 40), (8, 60), (186, 232)], C("w"))]
    return Drawing(blades, annulus(112, 316, 70, 38, C("c")), annulus(288, 316, 70, 38, C("c")),
                   stroke("M158,262 L200,224 L242,262", C("c"), 26), circle(200, 222, 14, C("v")))


def popsicle():
    c = C("c")
    lolly = [rect(176, 270, 48, 124, C("w"), 20),
             path("M120,60 C120,30 140,20 170,20 L230,20 C260,20 280,30 280,60 L280,280 C280,300 270,306 250,306 "
                  "L150,306 C130,306 120,300 120,280 Z", c),
             circle(288, 40, 50, INK), rect(120, 200, 160, 40, "#FFB3A6"), rect(150, 60, 22, 110, "#FFB3A6", 11)]
    return Drawing(['<g transform="translate(10,0)">'] + turned(24, 200, 200, lolly) + ['</g>'])


def balloons():
    out = [stroke("M118,190 C124,250 170,290 196,340", C("w"), 5), stroke("M300,130 C290,220 230,290 204,340", C("w"), 5),
           stroke("M210,236 C214,280 204,310 200,340", C("w"), 5)]
    for cx, cy, rx, ry, k in ((118, 104, 74, 90, "c"), (300, 82, 70, 84, "s"), (214, 174, 60, 72, "m")):
        out += [ellipse(cx, cy, rx, ry, C(k)), poly([(cx, cy + ry - 6), (cx - 14, cy + ry + 16), (cx + 14, cy + ry + 16)], D(k)),
                ellipse(cx - rx * 0.4, cy - ry * 0.4, rx * 0.18, ry * 0.26, "#FFFFFF", -20)]
    out += [stroke("M340,378 C336,390 344,394 338,400", C("w"), 4), ellipse(340, 340, 30, 36, C("v")),
            ellipse(330, 328, 6, 9, "#FFFFFF", -20)]
    out += [path("M200,340 C170,320 150,330 150,350 C150,370 176,372 200,346 C224,372 250,370 250,350 C250,330 230,320 200,340 Z",
                 C("v")), poly([(196, 344), (176, 392), (196, 384)], C("v")), poly([(204, 344), (224, 392), (204, 384)], C("v"))]
    return Drawing(out)


def birdhouse():
    return Drawing(rect(184, 250, 32, 146, D("a"), 6), rect(120, 376, 160, 20, D("a"), 8),
                   poly([(200, 24), (300, 118), (100, 118)], C("c")), rect(112, 110, 176, 150, C("a"), 10),
                   circle(200, 180, 34, INK), rect(188, 224, 24, 8, D("a"), 4), stroke("M200,228 L200,250", D("a"), 8),
                   circle(300, 68, 28, C("s")), poly([(322, 62), (350, 70), (322, 78)], C("c")), circle(306, 62, 6, INK),
                   ellipse(286, 78, 22, 13, D("s"), 20))


def bee():
    a = C("a")
    body = [ellipse(270, 148, 74, 54, a)]
    for x in (236, 278):
        body.append(ellipse_band(270, 148, 74, 54, x, x + 22, C("v")))
    trail = [circle(x, y, 13, C("w")) for x, y in ((160, 210), (120, 260), (140, 318), (210, 330), (240, 282), (200, 244),
                                                     (90, 356))]
    return Drawing(trail, ellipse(244, 76, 34, 52, C("w"), -24), ellipse(304, 72, 34, 52, C("w"), 24),
                   poly([(200, 140), (168, 150), (200, 162)], C("v")), body,
                   circle(350, 136, 40, C("v")), big_eye(360, 128, 13))


def fir_trees():
    def tree(cx, top, bottom, half, trunk):
        h = bottom - top
        pts = [(cx, top)]
        right = [(cx + half * 0.45, top + h * 0.33), (cx + half * 0.25, top + h * 0.33), (cx + half * 0.75, top + h * 0.66),
                 (cx + half * 0.5, top + h * 0.66), (cx + half, bottom)]
        left = [(2 * cx - x, y) for x, y in reversed(right)]
        pts += right + left
        return [rect(cx - trunk / 2, bottom - 4, trunk, 44, C("a"), 6), poly(pts, C("m")),
                poly([(cx, top)] + [(2 * cx - x, y) for x, y in right] + [(cx, bottom)], D("m"))]
    return Drawing(tree(130, 40, 330, 116, 40), tree(306, 150, 350, 80, 28), star(130, 34, 30, 12, C("a")))


def planet():
    turn = -22
    return Drawing(ellipse_ring_half(200, 200, 198, 70, 46, turn, False, C("a")),
                   circle(200, 200, 84, C("v")), ellipse_band(200, 200, 84, 84, 116, 284, C("v")),
                   poly([(118, 170), (282, 150), (284, 176), (116, 196)], D("v")),
                   poly([(122, 230), (280, 210), (276, 236), (130, 254)], D("v")),
                   ellipse_ring_half(200, 200, 198, 70, 46, turn, True, C("a")),
                   star(56, 320, 24, 10, C("w")), star(344, 56, 28, 11, C("w")))


def candle():
    return Drawing(path("M200,20 C232,60 240,90 226,114 C218,126 182,126 174,114 C160,90 168,60 200,20 Z", C("a")),
                   path("M200,58 C214,80 216,96 208,108 C204,114 196,114 192,108 C184,96 186,80 200,58 Z", "#FFE9A8"),
                   stroke("M200,124 L200,140", INK, 6), rect(160, 136, 80, 220, C("w"), 14),
                   path("M160,150 C160,176 176,186 182,170 C186,160 184,150 196,150 Z", "#E6D3B8"),
                   stroke("M330,330 C390,330 390,390 330,390", C("c"), 18),
                   path("M30,340 L330,340 C330,370 300,392 270,392 L90,392 C60,392 30,370 30,340 Z", C("c")))


def heart():
    c = C("c")
    fletch = [poly([(60, 390), (44, 360), (74, 372)], C("a")), poly([(60, 390), (90, 404), (78, 376)], C("a"))]
    outer = ("M200,372 C130,316 16,246 16,150 C16,90 60,56 112,56 C150,56 184,80 200,110 C216,80 250,56 288,56 "
             "C340,56 384,90 384,150 C384,246 270,316 200,372 Z")
    k = 0.9
    return Drawing(stroke("M40,390 L200,230", C("w"), 12), fletch,
                   ['<g transform="translate(200,214) scale(%s) translate(-200,-214)">' % f(k), path(outer, c), "</g>"],
                   ['<g transform="translate(200,214) scale(%s) translate(-200,-214)">' % f(0.6 * k), path(outer, INK), "</g>"],
                   stroke("M250,180 L370,60", C("w"), 12), poly([(394, 36), (346, 52), (378, 84)], C("v")))


def fish():
    c, w = C("c"), C("w")
    body = path("M40,200 C90,116 230,96 310,150 C338,168 358,184 372,200 C358,216 338,232 310,250 C230,304 90,284 40,200 Z", c)
    return Drawing(poly([(60, 200), (8, 130), (26, 200), (8, 270)], c),
                   path("M206,130 C226,60 266,56 296,88 C266,100 246,112 236,132 Z", D("c")),
                   path("M206,272 C222,320 258,330 280,318 C258,300 246,286 240,270 Z", D("c")),
                   body, [ellipse_band(206, 200, 166, 94, x, x + 34, w) for x in (110, 240)],
                   big_eye(312, 182, 18), stroke("M340,222 Q354,218 362,206", D("c"), 6),
                   circle(360, 110, 16, C("w")), circle(340, 56, 22, C("w")))


def flag():
    return Drawing(rect(20, 366, 100, 30, C("v"), 10), rect(56, 30, 26, 346, C("w"), 8), circle(69, 26, 22, C("a")),
                   poly([(82, 44), (392, 130), (82, 192)], C("c")), poly([(82, 96), (200, 126), (82, 152)], C("a")))


def submarine():
    k = C("m")
    return Drawing(stroke("M222,126 L222,54 L272,54", D("m"), 14), rect(264, 40, 30, 28, D("m"), 6),
                   rect(150, 112, 100, 90, k, 20), rect(20, 190, 330, 100, k, 50),
                   [circle(104 + 74 * i, 240, 22, C("w")) for i in range(3)],
                   [circle(104 + 74 * i, 240, 14, C("s")) for i in range(3)],
                   ellipse(372, 196, 20, 44, C("c")), ellipse(372, 284, 20, 14, C("c")), rect(344, 221, 30, 18, C("c")),
                   circle(50, 124, 16, C("w")), circle(68, 78, 20, C("w")))


def car():
    c = C("c")
    return Drawing(path("M30,300 L30,240 C30,216 48,206 70,204 L110,200 L150,130 C160,114 174,106 194,106 L270,106 "
                        "C292,106 304,116 314,134 L344,196 C372,202 390,220 390,246 L390,300 Z", c),
                   path("M166,190 L190,138 C194,130 200,126 210,126 L236,126 L236,190 Z", C("s")),
                   path("M256,126 L276,126 C286,126 292,130 296,138 L320,190 L256,190 Z", C("s")),
                   rect(360, 226, 30, 22, C("a"), 8), rect(30, 226, 24, 22, C("w"), 8),
                   circle(112, 304, 56, INK), circle(112, 304, 26, C("w")), circle(300, 304, 56, INK), circle(300, 304, 26, C("w")),
                   rect(190, 222, 40, 10, D("c"), 5))


def boomerang():
    s = C("s")
    arm1 = "M70,180 L320,40 C346,26 376,44 372,74 C370,92 358,102 344,108 L128,232 Z"
    arm2 = "M70,220 L320,360 C346,374 376,356 372,326 C370,308 358,298 344,292 L128,168 Z"
    return Drawing(path(arm1, s), path(arm2, s), circle(86, 200, 62, s),
                   stroke("M110,184 L320,66 M110,216 L320,334", D("s"), 10), circle(86, 200, 20, C("w")))


def rabbit():
    k = C("m")
    return Drawing(ellipse(150, 96, 34, 92, k, -8), ellipse(300, 156, 34, 92, k, 62),
                   ellipse(150, 100, 16, 66, C("w"), -8), ellipse(300, 156, 16, 66, C("w"), 62),
                   ellipse(200, 320, 170, 76, k), circle(200, 226, 92, k),
                   circle(164, 212, 13, INK), circle(236, 212, 13, INK), ellipse(200, 252, 16, 11, C("c")),
                   ellipse(110, 372, 40, 20, C("w")))


def lamp():
    a = C("a")
    shade = turned(30, 300, 120, [path("M240,80 L360,80 L392,180 L208,180 Z", C("c")), rect(284, 60, 32, 24, D("c"), 6)])
    moth = [ellipse(40, 50, 20, 14, C("w"), -30), ellipse(66, 44, 20, 14, C("w"), 30), ellipse(54, 54, 6, 16, D("w"))]
    return Drawing(moth, poly([(250, 210), (350, 150), (380, 380), (220, 380)], "#FFE9A8"),
                   stroke("M110,360 L84,234 L270,110", C("v"), 26), circle(84, 234, 22, D("v")), shade,
                   ellipse(110, 370, 90, 24, C("v")))


def dice():
    big = [rect(104, 186, 192, 192, C("v"), 30)] + pips([(150, 232), (250, 232), (200, 282), (150, 332), (250, 332)], 19, C("w"))
    small = []
    for dx in (0, 200):
        small += turned(-16, 100 + dx, 92, [rect(44 + dx, 36, 112, 112, C("c"), 22)] +
                        pips([(72 + dx, 64), (128 + dx, 120)], 13, C("w")))
    return Drawing(big, small)


def jellyfish():
    v = C("v")
    legs = []
    for k, x in enumerate((132, 166, 200, 234, 268)):
        sway = 20 if k % 2 == 0 else -20
        legs.append(stroke("M%d,170 C%d,230 %d,280 %d,330 C%d,360 %d,380 %d,396" % (x, x + sway, x - sway, x, x + sway, x, x - 10),
                           C("c") if k % 2 else "#C3ADF9", 20))
    return Drawing(legs, path("M60,200 C20,70 120,30 200,30 C280,30 380,70 340,200 C310,180 290,220 260,196 C240,220 220,196 200,210 "
                              "C180,196 160,220 140,196 C110,220 90,180 60,200 Z", v),
                   big_eye(160, 120, 26), big_eye(240, 120, 26), ellipse(120, 74, 36, 16, "#C3ADF9", -24),
                   stroke("M170,168 Q200,186 230,168", D("v"), 8), circle(344, 350, 20, C("w")), circle(318, 318, 10, C("w")))


NEW_PICTURES = [
    ("Owl", placed(owl(), 0.82, -40, -40)), ("Paw", placed(paw(), 0.82, 0, -40)), ("Rabbit", rabbit()), ("Crab", placed(crab(), 0.88, -40, -40)),
    ("Airplane", placed(airplane(), 0.82, -20, 20)), ("Robot", placed(robot(), 0.94, -20, -20)), ("Scissors", placed(scissors(), 1.0, -40, -20)), ("Dice", dice()),
    ("Guitar", guitar()), ("Bee", bee()), ("Magnet", magnet()), ("Bat", placed(bat(), 0.88, -40, 0)),
    ("Shooting star", shooting_star()), ("Submarine", submarine()), ("Flag", flag()), ("Boomerang", placed(boomerang(), 1.0, -20, -20)),
    ("Swan", placed(swan(), 1.0, 20, 0)), ("Planet", planet()), ("Music", placed(music_notes(), 0.94, 20, 40)), ("Ladder", ladder()),
    ("Watering can", placed(watering_can(), 1.0, 20, 40)), ("Snail", placed(snail(), 1.0, -20, -40)), ("Jellyfish", placed(jellyfish(), 1.0, -40, 0)), ("Lamp", placed(lamp(), 0.82, 20, 40)),
    ("Giraffe", giraffe()), ("Hammer", hammer()), ("Spider", spider()), ("Ladybug", ladybug()),
]


EASY = {"Ball", "Caterpillar"}  # may have fewer than six tiles of parts: easy ones for the first sequences

# ---- the pictures ---------------------------------------------------------------------------------
# Either four rows of four part names as seen, top row first ("." is background), or a Drawing of the
# whole board. Picture numbers are the list positions from 1: a picture keeps its number when it is
# redrawn, so players' records of it stay with it.

PICTURES = [
    ("Key", key()),
    ("Arrow", """. . . .
                 Hb/s Hb/s Hb/s Tbl/s
                 Ht/s Ht/s Ht/s Ttl/s
                 . . . ."""),
    ("Ball", """. . . .
                . Qtl/c Qtr/c .
                . Qbl/c Qbr/c .
                . . . ."""),
    ("Heart", heart()),
    ("Birdhouse", birdhouse()),
    ("Fir trees", fir_trees()),
    ("Mushrooms", mushrooms()),
    ("Rain cloud", """. Qtl/w Qtr/w .
                      Qtl/w B/w B/w Qtr/w
                      drop/s . drop/s .
                      . drop/s . drop/s"""),
    ("Fish", fish()),
    ("Sailboat", """. . sailtop/w .
                    . Tbr/w sail/w Tbl/w
                    Ttr/c B/c B/c Ttl/c
                    wave/s wave/s wave/s wave/s"""),
    ("Rocket", rocket()),
    ("Ice lolly", placed(popsicle(), 1.0, 20, -40)),
    ("Flower", """. St/v . .
                  Sl/v disc/a Sr/v .
                  . Sb/v . .
                  . stemleaf/m . ."""),
    ("Snowman", snowman()),
    ("Cat", cat()),
    ("Donut", donut()),
    ("Hourglass", """. Hb/v Hb/v .
                     . Ttr/a Ttl/a .
                     . Tbr/a Tbl/a .
                     . Ht/v Ht/v ."""),
    ("Crown", crown()),
    ("Anchor", placed(anchor(), 1.0, -40, 0)),
    ("Butterfly", butterfly()),
    ("Star", big_star()),
    ("Moon", moon()),
    ("Lightning", lightning()),
    ("Caterpillar", """. . . .
                       . . . antennae/c
                       disc/m disc/m disc/m head/c
                       . . . ."""),
    ("Snake", """tail/m Ph/m Ph/m Psw/m
                 Pse/m Ph/m Ph/m Pnw/m
                 Pne/m Ph/m Ph/m snakehead/m
                 . . . ."""),
    ("Glasses", """. . . .
                   Rtl/s Rtr/s Rtl/s Rtr/s
                   Rbl/s Rbr/s Rbl/s Rbr/s
                   . . . ."""),
    ("Candle", placed(candle(), 1.0, -40, 0)),
    ("Rainbow", rainbow()),
    ("Windmill", windmill()),
    ("Car", placed(car(), 0.94, 40, 0)),
    ("Cactus", """. St/m St/m .
                  St/m B/m Qbr/m .
                  Qbl/m B/m . .
                  potl/c pot/c potr/c ."""),
    ("Whale", whale()),
    ("Tulip", placed(tulip(), 0.88, -20, 0)),
    ("Kite", kite()),
    ("Castle", """merlon/v . . merlon/v
                  B/v merlon/v merlon/v B/v
                  slit/v B/v B/v slit/v
                  B/v Cbr/v Cbl/v B/v"""),
    ("Cherries", placed(cherries(), 1.0, -40, -40)),
    ("Balloons", placed(balloons(), 0.82, -20, -60)),
    ("Pencil", pencil()),
    ("Sunset", sunset()),
    ("Alarm clock", alarm_clock()),
    ("Palm tree", palm_tree()),
    ("Train", train()),
] + NEW_PICTURES


def slice_of(drawing, column, row):
    return ['<g transform="translate(%d,%d)">' % (-100 * column, -100 * row)] + drawing.elements + ["</g>"]


# ---- rasters, to see the parts as the game will ---------------------------------------------------

RASTER = 32
_raster_cache = {}


def read_png(data):
    """The RGBA bytes of an 8-bit RGB or RGBA PNG (what rsvg-convert writes)."""
    assert data[:8] == b"\x89PNG\r\n\x1a\n"
    pos, idat, width, height = 8, b"", 0, 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            assert depth == 8 and colour in (2, 6), "rsvg-convert wrote an unexpected PNG"
            bpp = 4 if colour == 6 else 3
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride = width * bpp
    out = bytearray(height * stride)
    prev = bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - bpp] if i >= bpp else 0
            b = prev[i]
            c = prev[i - bpp] if i >= bpp else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        out[y * stride:(y + 1) * stride] = line
        prev = line
    if bpp == 3:
        out = bytearray(b"".join(bytes(out[i:i + 3]) + b"\xff" for i in range(0, len(out), 3)))
    return bytes(out)


def raster(elements):
    """The tile's grey level over the empty cell's (0..255 per pixel), and its coverage (0..1)."""
    svg = tile_svg(elements)
    if svg not in _raster_cache:
        png = subprocess.run(["rsvg-convert", "-w", str(RASTER), "-h", str(RASTER)], input=svg.encode(),
                             stdout=subprocess.PIPE, check=True).stdout
        rgba = read_png(png)
        grey, cover = [], 0.0
        back = 0.2126 * 0x2B + 0.7152 * 0x24 + 0.0722 * 0x55
        for i in range(0, len(rgba), 4):
            r, g, b, a = rgba[i:i + 4]
            alpha = a / 255.0
            y = (0.2126 * r + 0.7152 * g + 0.0722 * b) / max(alpha, 1e-6) if a else 0
            grey.append(back + (y - back) * alpha)
            cover += alpha
        _raster_cache[svg] = (grey, cover / (RASTER * RASTER))
    return _raster_cache[svg]


def apart(x, y):
    """How much two tiles differ where they differ most: the greatest mean grey difference over an
    eighth of the tile's side (a detail that size is plain on the board), 0..255."""
    block = RASTER // 8
    most = 0.0
    for by in range(0, RASTER, block):
        for bx in range(0, RASTER, block):
            total = 0.0
            for yy in range(by, by + block):
                for xx in range(bx, bx + block):
                    i = yy * RASTER + xx
                    total += abs(x[0][i] - y[0][i])
            most = max(most, total / (block * block))
    return most


SAME_BELOW = 3.0      # slices this close are one part
ALIKE_BELOW = 24.0    # two parts of one picture this close would be told apart by colour only, or not at all
SLIVER_BELOW = 0.04   # a part covering less of its tile is too easily taken for background


def types_table():
    """The type number of every part ever shipped, by name (tools/levels/content/types.txt)."""
    table = {}
    if os.path.exists(TYPES_FILE):
        for line in open(TYPES_FILE):
            if line.strip():
                number, name = line.rstrip("\n").split(" ", 1)
                table[name] = int(number)
    return table


def parse(grid):
    """The part names in level order: the grid's bottom row first (row 0), each row from the left."""
    rows = [r.split() for r in grid.strip().splitlines()]
    assert len(rows) == 4 and all(len(r) == 4 for r in rows), grid
    return [t for r in reversed(rows) for t in r]


def tile_svg(elements):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">\n  ' +
            "\n  ".join(elements) + "\n</svg>\n")


def layout(number, title, picture, drawings):
    """The part names of a picture in level order, adding the parts a Drawing is cut into to `drawings`."""
    if not isinstance(picture, Drawing):
        return parse(picture)
    cells = {}
    kept = []  # (name, raster) of this picture's slices so far
    for row in range(4):
        for column in range(4):
            elements = slice_of(picture, column, row)
            r = raster(elements)
            if r[1] < 0.002:
                cells[(row, column)] = "."
                continue
            name = None
            for other, other_raster in kept:
                if apart(r, other_raster) < SAME_BELOW:
                    name = other
                    break
            if name is None:
                name = "%s@%d%d" % (title, column, row)
                kept.append((name, r))
                drawings[name] = elements
            cells[(row, column)] = name
    return [cells[(3 - r, c)] for r in range(4) for c in range(4)]


def check_parts(number, title, names, drawn):
    """Every part of a picture must be seen as itself: not a sliver, and not alike another of its parts
    (in shape: parts of one picture that differ by colour only are refused too). The faults found."""
    faults = []
    used = sorted(set(names) - {"."})
    rasters = {n: raster(drawn[n]) for n in used}
    for n in used:
        if rasters[n][1] < SLIVER_BELOW:
            faults.append("picture %d (%s): %s covers %.1f%% of its tile, too little to see" % (
                number, title, n, 100 * rasters[n][1]))
    for i, a in enumerate(used):
        for b in used[i + 1:]:
            d = apart(rasters[a], rasters[b])
            if d < ALIKE_BELOW:
                faults.append("picture %d (%s): parts %s and %s look alike (%.1f)" % (number, title, a, b, d))
            elif "@" not in a and "@" not in b and a.split("/")[0] == b.split("/")[0]:
                faults.append("picture %d (%s): %s and %s differ by colour only" % (number, title, a, b))
    return faults


def write_preview(target, pictures, drawn):
    """A sheet of every picture as the thumbnails lay them out (SVG)."""
    cols = 8
    cell = 220
    rows = (len(pictures) + cols - 1) // cols
    out = ['<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d">' % (cols * cell, rows * cell),
           '<defs><linearGradient id="bg" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#2A1F5C"/>'
           '<stop offset="1" stop-color="#14666E"/></linearGradient></defs>',
           rect(0, 0, cols * cell, rows * cell, "url(#bg)")]
    for i, (number, title, names) in enumerate(pictures):
        x0, y0 = (i % cols) * cell + 10, (i // cols) * cell + 10
        out.append(rect(x0, y0, 200, 200, "#1B1538", 22))
        for j in range(16):
            r, c = divmod(j, 4)
            out.append(rect(x0 + 12 + c * 44 + 1, y0 + 12 + (3 - r) * 44 + 1, 42, 42, "#2B2455", 6))
        for j, n in enumerate(names):
            if n == ".":
                continue
            r, c = divmod(j, 4)  # row 0 is the bottom row, as on the board
            out.append('<svg x="%s" y="%s" width="44" height="44" viewBox="0 0 100 100">%s</svg>' % (
                f(x0 + 12 + c * 44), f(y0 + 12 + (3 - r) * 44), "".join(drawn[n])))
        out.append('<text x="%d" y="%d" fill="#FFFFFF" font-family="DejaVu Sans" font-size="13">%d %s</text>' % (
            x0 + 12, y0 + 198, number, title))
    out.append("</svg>")
    with open(target, "w") as fp:
        fp.write("\n".join(out))


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--preview", help="also write a sheet of every picture (SVG)")
    args = ap.parse_args()

    drawn = dict(PARTS)
    pictures = []
    faults = []
    for number, (title, picture) in enumerate(PICTURES, start=1):
        names = layout(number, title, picture, drawn)
        unknown = sorted(set(names) - set(drawn) - {"."})
        if unknown:
            raise SystemExit("picture %d (%s): unknown parts %s" % (number, title, ", ".join(unknown)))
        faults += check_parts(number, title, names, drawn)
        tiles = sum(1 for n in names if n != ".")
        if tiles < 6 and title not in EASY:
            faults.append("picture %d (%s): %d tiles of parts; six or more, unless it is one of the easy ones" % (
                number, title, tiles))
        pictures.append((number, title, names))
    if args.preview:
        write_preview(args.preview, pictures, drawn)
    if faults:
        raise SystemExit("\n".join(faults))

    # Type numbers stay with their parts from one run to the next (saved games hold them): known
    # parts keep theirs, new ones get the next free numbers in the order pictures first use them.
    table = types_table()
    following = max(table.values(), default=0) + 1
    for number, title, names in pictures:
        for n in names:
            if n != "." and n not in table:
                table[n] = following
                following += 1
    with open(TYPES_FILE, "w") as out:
        for name, value in sorted(table.items(), key=lambda item: item[1]):
            out.write("%d %s\n" % (value, name))

    used = {n for _, _, names in pictures for n in names} - {"."}
    tiles_dir = os.path.join(ROOT, "assets", "Tiles")
    levels_dir = os.path.join(ROOT, "assets", "Levels")
    os.makedirs(tiles_dir, exist_ok=True)
    os.makedirs(levels_dir, exist_ok=True)
    for old in os.listdir(tiles_dir):
        if old.startswith("pattern-"):
            os.remove(os.path.join(tiles_dir, old))
    for name in used:
        with open(os.path.join(tiles_dir, "pattern-%02d.svg" % table[name]), "w") as out:
            out.write(tile_svg(drawn[name]))
    for old in os.listdir(levels_dir):
        if old.startswith("level-"):
            os.remove(os.path.join(levels_dir, old))
    for number, title, names in pictures:
        with open(os.path.join(levels_dir, "level-%d.txt" % number), "w") as out:
            out.write("# %s\n%s\n" % (title, ",".join("0" if n == "." else str(table[n]) for n in names)))
    print("%d parts, %d pictures" % (len(used), len(pictures)))


if __name__ == "__main__":
    main()
