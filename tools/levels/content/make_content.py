#!/usr/bin/env python3
"""Writes the picture-part patterns (assets/Tiles/pattern-NN.svg) and the pictures (assets/Levels/level-N.txt).

Every part is one type number; its pattern is drawn in a 100 x 100 tile, edge to edge wherever it must
join a neighbour, so that parts side by side make one shape. Pictures are written below as 4 x 4 grids of
part names as they look, top row first; the level files list the rows from the bottom up (the board puts
row 0 at the bottom), while the patterns stay upright. Run it from anywhere; `--preview FILE.svg` also writes a sheet of every picture for a look.
Shuffles are not made here: `mavrel-levels generate` writes them from the level files, so after a
picture changes run `mavrel-levels generate assets --picture N` (or all) and `mavrel-levels check assets`.
Type numbers go to the used parts in catalogue order: add new parts at the end of build_parts() so the
numbers of the parts already shipped stay the same.
"""
import argparse
import math
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", "..", ".."))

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

# ---- the pictures ---------------------------------------------------------------------------------
# Four rows of four part names as seen, top row first; "." is background. Picture numbers are the list
# positions from 1.

PICTURES = [
    ("Diamond", """. . . .
                   . Tbr/a Tbl/a .
                   . Ttr/a Ttl/a .
                   . . . ."""),
    ("Arrow", """. . . .
                 Hb/s Hb/s Hb/s Tbl/s
                 Ht/s Ht/s Ht/s Ttl/s
                 . . . ."""),
    ("Ball", """. . . .
                . Qtl/c Qtr/c .
                . Qbl/c Qbr/c .
                . . . ."""),
    ("Heart", """Qtl/c Qtr/c Qtl/c Qtr/c
                 Qbl/c B/c B/c Qbr/c
                 . Ttr/c Ttl/c .
                 . . . ."""),
    ("House", """. Tbr/c Tbl/c .
                 Tbr/c B/c B/c Tbl/c
                 . window/a window/a .
                 . brick/a door/a ."""),
    ("Fir tree", """. Tbr/m Tbl/m .
                    Tbr/m B/m B/m Tbl/m
                    . Hr/a Hl/a .
                    . . . ."""),
    ("Mushroom", """. Qtl/c Qtr/c .
                    Qtl/c spot/c spot/c Qtr/c
                    . Hr/w Hl/w .
                    . Hr/w Hl/w ."""),
    ("Rain cloud", """. Qtl/w Qtr/w .
                      Qtl/w B/w B/w Qtr/w
                      drop/s . drop/s .
                      . drop/s . drop/s"""),
    ("Fish", """. . . .
                Tbl/c Tbr/m eye/m Qtr/m
                Ttl/c Ttr/m B/m Qbr/m
                . . . ."""),
    ("Sailboat", """. . sailtop/w .
                    . Tbr/w sail/w Tbl/w
                    Ttr/c B/c B/c Ttl/c
                    wave/s wave/s wave/s wave/s"""),
    ("Rocket", """. Qtl/c Qtr/c .
                  . porthole/w B/w .
                  Tbr/c B/w B/w Tbl/c
                  . Ttr/a Ttl/a ."""),
    ("Ice cream", """. Qtl/m Qtr/m .
                     . Qbl/m Qbr/m .
                     . Ttr/a Ttl/a .
                     . . . ."""),
    ("Flower", """. St/v . .
                  Sl/v disc/a Sr/v .
                  . Sb/v . .
                  . stemleaf/m . ."""),
    ("Snowman", """. snowtl/w snowtr/w .
                   . snowbl/w snowbr/w .
                   . Qtl/w Qtr/w .
                   . Qbl/w Qbr/w ."""),
    ("Cat", """Tbl/a . . Tbr/a
               B/a cateye/a cateye/a B/a
               Qbl/a nose/a B/a Qbr/a
               . . . ."""),
    ("Donut", """. . . .
                 . Rtl/c Rtr/c .
                 . Rbl/c Rbr/c .
                 . . . ."""),
    ("Hourglass", """. Hb/v Hb/v .
                     . Ttr/a Ttl/a .
                     . Tbr/a Tbl/a .
                     . Ht/v Ht/v ."""),
    ("Crown", """. . . .
                 Tbl/a Tbr/a Tbl/a Tbr/a
                 B/a jewel/a jewel/a B/a
                 . . . ."""),
    ("Umbrella", """. Qtl/v Qtr/v .
                    Qtl/v B/v B/v Qtr/v
                    . . Pv/a .
                    . Pend-e/a Pnw/a ."""),
    ("Clover", """. . . .
                  . Ld/m La/m .
                  . La/m Ld/m .
                  . . . ."""),
    ("Sparkle", """. . . .
                   . Ctl/a Ctr/a .
                   . Cbl/a Cbr/a .
                   . . . ."""),
    ("Moon", """moontl/a moontr/a . star/w
                moonbl/a moonbr/a . .
                . . star/w .
                . . . ."""),
    ("Ghost", """. Qtl/w Qtr/w .
                 . eye/w eye/w .
                 . B/w B/w .
                 . Sb/w Sb/w ."""),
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
    ("Bell", """. Qtl/a Qtr/a .
                . B/a B/a .
                Tbr/a B/a B/a Tbl/a
                . qbl/a qbr/a ."""),
    ("Trophy", """Sl/a B/a B/a Sr/a
                  . Qbl/a Qbr/a .
                  . Hr/a Hl/a .
                  . Ht/a Ht/a ."""),
    ("Lighthouse", """. Tbr/c Tbl/c .
                      beam/a lamp/a lamp/a beamr/a
                      . stripe/c stripe/c .
                      . B/c B/c ."""),
    ("Car", """. . . .
               . Tbr/s car/s Tbl/s
               Qtl/c B/c B/c Qtr/c
               wheel/v . . wheel/v"""),
    ("Cactus", """. St/m St/m .
                  St/m B/m Qbr/m .
                  Qbl/m B/m . .
                  potl/c pot/c potr/c ."""),
    ("Mountain", """. peakl/v peakr/v star/a
                    Tbr/v B/v B/v Tbl/v
                    wave/s wave/s wave/s wave/s
                    . . . ."""),
    ("Tulip", """. Tbl/c Tbr/c .
                 . Qbl/c Qbr/c .
                 . . Pv/m .
                 . . stemleaf/m ."""),
    ("Kite", """. Tbr/c Tbl/a .
                . Ttr/a Ttl/c .
                . . kitetail/c .
                . . . ."""),
    ("Castle", """merlon/v . . merlon/v
                  B/v merlon/v merlon/v B/v
                  slit/v B/v B/v slit/v
                  B/v Cbr/v Cbl/v B/v"""),
    ("Bow tie", """. . . .
                   . Tbl/v Tbr/v .
                   . Ttl/v Ttr/v .
                   . . . ."""),
    ("Balloon", """. balloontl/c balloontr/c .
                   . balloonl/c balloonr/c .
                   . rope/w roper/w .
                   . basket/a basketl/a ."""),
    ("Plum", """. . leaf/m .
                . Qtl/v Qtr/v .
                . Qbl/v Qbr/v .
                . . . ."""),
    ("Sun", """ray/a . . rayr/a
               . Qtl/a Qtr/a .
               . Qbl/a Qbr/a .
               rayb/a . . raybr/a"""),
    ("Mug", """. steam/w steam/w .
               . B/c B/c handle/c
               . Qbl/c Qbr/c .
               . . . ."""),
    ("Round tree", """. Qtl/m Qtr/m .
                      . Qbl/m Qbr/m .
                      . Hr/a Hl/a .
                      . Hr/a Hl/a ."""),
    ("Bridge", """. . . .
                  B/v B/v B/v B/v
                  B/v Cbr/v Cbl/v B/v
                  B/v . . B/v"""),
]


def parse(grid):
    """The part names in level order: the grid's bottom row first (row 0), each row from the left."""
    rows = [r.split() for r in grid.strip().splitlines()]
    assert len(rows) == 4 and all(len(r) == 4 for r in rows), grid
    return [t for r in reversed(rows) for t in r]


def tile_svg(elements):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">\n  ' +
            "\n  ".join(elements) + "\n</svg>\n")


def shape_key(name):
    """A part's shape without its colour: parts of one picture must differ in this."""
    return name.split("/")[0]


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--preview", help="also write a sheet of every picture (SVG)")
    args = ap.parse_args()

    # Type numbers go to the parts that pictures use, in catalogue order (the tutorial's four first).
    catalogue = [n for n, _ in PARTS]
    wanted = {t for _, grid in PICTURES for t in parse(grid)} - {"."}
    missing = sorted(wanted - set(catalogue))
    if missing:
        raise SystemExit("unknown parts: " + ", ".join(missing))
    global TYPES
    TYPES = {}
    for n in catalogue:
        if n in wanted:
            TYPES[n] = len(TYPES) + 1
    pictures = []
    used = set()
    for number, (title, grid) in enumerate(PICTURES, start=1):
        names = parse(grid)
        values = []
        for n in names:
            if n == ".":
                values.append(0)
                continue
            if n not in TYPES:
                raise SystemExit("picture %d (%s): unknown part %s" % (number, title, n))
            values.append(TYPES[n])
            used.add(n)
        kinds = {}
        for n in set(names) - {"."}:
            kinds.setdefault(shape_key(n), []).append(n)
        for k, ns in kinds.items():
            if len(ns) > 1:
                raise SystemExit("picture %d (%s): %s differ by colour only" % (number, title, " and ".join(ns)))
        pictures.append((number, title, values))

    tiles_dir = os.path.join(ROOT, "assets", "Tiles")
    levels_dir = os.path.join(ROOT, "assets", "Levels")
    os.makedirs(tiles_dir, exist_ok=True)
    os.makedirs(levels_dir, exist_ok=True)
    for old in os.listdir(tiles_dir):
        if old.startswith("pattern-"):
            os.remove(os.path.join(tiles_dir, old))
    for name, elements in PARTS:
        if name not in TYPES:
            continue
        with open(os.path.join(tiles_dir, "pattern-%02d.svg" % TYPES[name]), "w") as out:
            out.write(tile_svg(elements))
    for old in os.listdir(levels_dir):
        if old.startswith("level-"):
            os.remove(os.path.join(levels_dir, old))
    for number, title, values in pictures:
        with open(os.path.join(levels_dir, "level-%d.txt" % number), "w") as out:
            out.write(",".join(str(v) for v in values) + "\n")
    print("%d parts, %d pictures" % (len(TYPES), len(pictures)))

    if args.preview:
        cols = 6
        cell = 220
        rows = (len(pictures) + cols - 1) // cols
        out = ['<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d">' % (cols * cell, rows * cell),
               '<defs><linearGradient id="bg" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#2A1F5C"/>'
               '<stop offset="1" stop-color="#14666E"/></linearGradient></defs>',
               rect(0, 0, cols * cell, rows * cell, "url(#bg)")]
        drawings = dict(PARTS)
        names = {v: k for k, v in TYPES.items()}
        for i, (number, title, values) in enumerate(pictures):
            x0, y0 = (i % cols) * cell + 10, (i // cols) * cell + 10
            out.append(rect(x0, y0, 200, 200, "#1B1538", 22))
            for j, v in enumerate(values):
                r, c = divmod(j, 4)
                out.append(rect(x0 + 12 + c * 44 + 1, y0 + 12 + (3 - r) * 44 + 1, 42, 42, "#2B2455", 6))
            for j, v in enumerate(values):
                if v <= 0:
                    continue
                r, c = divmod(j, 4)  # row 0 is the bottom row, as on the board
                out.append('<svg x="%s" y="%s" width="44" height="44" viewBox="0 0 100 100">%s</svg>' % (
                    f(x0 + 12 + c * 44), f(y0 + 12 + (3 - r) * 44), "".join(drawings[names[v]])))
            out.append('<text x="%d" y="%d" fill="#FFFFFF" font-family="DejaVu Sans" font-size="13">%d %s</text>' % (
                x0 + 12, y0 + 198, number, title))
        out.append("</svg>")
        with open(args.preview, "w") as fp:
            fp.write("\n".join(out))


if __name__ == "__main__":
    main()
