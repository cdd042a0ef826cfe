#!/usr/bin/env python3
"""Draws the game's pictures as SVG text, one file per sprite, in one style.

    python3 tools/art/make_art.py          # rewrites assets/art/<sheet>/<name>.svg

Input: tools/art/sprites.txt, the sprite names the name check collects from the scenes and the code
(refresh it with BURROWBAY_SPRITE_LIST=$PWD/tools/art/sprites.txt build/default/tests/scenes_tests
--gtest_filter='SpriteNames*'), one "name width height type sizes source" line each: the largest
width and height seen, the widget type, every size seen; a width of 0 means no scene gives the
widget a size, and the family's size below is used. The build does not run this
script; it rasterises the committed SVG files. Python 3 standard library only. A file without this
script's mark (an artist's drawing under the same name) is never overwritten.

Style: rounded shapes, a soft dark outline, a highlight at the top left, a small palette. The five
block colours are the colour-blind-safe hues below, each with its own shape.
"""
import math
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
OUT = os.path.join(ROOT, "assets", "art")
LIST = os.path.join(ROOT, "tools", "art", "sprites.txt")

INK = "#4a3a34"  # the outline colour of everything
CREAM = "#fff8ec"
PAPER = "#fdf1dc"
WOOD = "#c98f55"
GRASS = "#8cc084"
SKY = "#bfe3f2"
GOLD = "#f5c242"
FONT = "'M PLUS Rounded 1c', 'M+ 1c', 'Noto Sans CJK JP', 'Noto Sans JP', sans-serif"

# Block colours 1..5: hue (colour-blind-safe set) and shape.
COLOURS = [
    ("#d55e00", "heart"),     # vermillion
    ("#0072b2", "circle"),    # blue
    ("#009e73", "triangle"),  # bluish green
    ("#f0e442", "star"),      # yellow
    ("#cc79a7", "diamond"),   # reddish purple
]
EXTRA = ["#56b4e9", "#e69f00", "#999999"]  # sky blue, orange, grey


def lighten(hex_colour, amount):
    r, g, b = (int(hex_colour[i:i + 2], 16) for i in (1, 3, 5))
    mix = lambda c: int(c + (255 - c) * amount) if amount >= 0 else int(c * (1 + amount))
    return "#%02x%02x%02x" % (mix(r), mix(g), mix(b))


MARK = "<!-- drawn by tools/art/make_art.py -->"


def svg(w, h, body, slice_=None):
    extra = ' data-slice="%d %d %d %d"' % slice_ if slice_ else ""
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d"%s>%s\n%s\n</svg>\n'
            % (w, h, w, h, extra, MARK, body))


def generated(path):
    with open(path, encoding="utf-8") as fh:
        return MARK in fh.read()


def f(v):
    return ("%.2f" % v).rstrip("0").rstrip(".")


# ---- Shapes, in a box of centre (cx, cy) and radius r.

def shape_path(kind, cx, cy, r):
    if kind == "circle":
        return '<circle cx="%s" cy="%s" r="%s"/>' % (f(cx), f(cy), f(r * 0.92))
    if kind == "square":
        s = r * 0.84
        return '<rect x="%s" y="%s" width="%s" height="%s" rx="%s"/>' % (f(cx - s), f(cy - s), f(2 * s), f(2 * s), f(r * 0.28))
    pts = []
    if kind == "triangle":
        pts = [(cx, cy - r), (cx + r * 0.98, cy + r * 0.78), (cx - r * 0.98, cy + r * 0.78)]
    elif kind == "diamond":
        pts = [(cx, cy - r), (cx + r * 0.86, cy), (cx, cy + r), (cx - r * 0.86, cy)]
    elif kind == "star":
        for i in range(10):
            a = -math.pi / 2 + i * math.pi / 5
            rr = r if i % 2 == 0 else r * 0.48
            pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a) + r * 0.08))
    elif kind == "hexagon":
        pts = [(cx + r * math.cos(math.pi / 6 + i * math.pi / 3), cy + r * math.sin(math.pi / 6 + i * math.pi / 3)) for i in range(6)]
    if kind == "heart":
        d = ("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" %
             (f(cx), f(cy + r * 0.9), f(cx - r * 1.3), f(cy), f(cx - r * 0.7), f(cy - r * 1.1), f(cx), f(cy - r * 0.45),
              f(cx + r * 0.7), f(cy - r * 1.1), f(cx + r * 1.3), f(cy), f(cx), f(cy + r * 0.9)))
        return '<path d="%s"/>' % d
    return '<path d="M%s Z"/>' % " L".join("%s %s" % (f(x), f(y)) for x, y in pts)


def styled(inner, fill, stroke=INK, width=2.0, extra=""):
    return '<g fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"%s>%s</g>' % (
        fill, stroke, f(width), extra, inner)


def gem(kind, cx, cy, r, colour, sw):
    """A shape filled with its colour, with shadow, outline and highlight."""
    out = [styled(shape_path(kind, cx + r * 0.06, cy + r * 0.1, r), "#000", "#000", sw, ' opacity="0.18"')]
    out.append(styled(shape_path(kind, cx, cy, r), colour, INK, sw))
    out.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#fff" opacity="0.55"/>' % (
        f(cx - r * 0.3), f(cy - r * 0.35), f(r * 0.24), f(r * 0.14)))
    return "".join(out)


def text(x, y, s, size, fill="#fff", stroke=INK, sw=None, anchor="middle", weight="bold"):
    sw = size * 0.16 if sw is None else sw
    return ('<text x="%s" y="%s" font-family="%s" font-size="%s" font-weight="%s" text-anchor="%s" fill="%s" '
            'stroke="%s" stroke-width="%s" stroke-linejoin="round" paint-order="stroke">%s</text>' % (
                f(x), f(y), FONT, f(size), weight, anchor, fill, stroke, f(sw), s))


def rrect(x, y, w, h, r, fill, stroke=INK, sw=2.0, extra=""):
    return '<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="%s" stroke="%s" stroke-width="%s"%s/>' % (
        f(x), f(y), f(w), f(h), f(r), fill, stroke, f(sw), extra)


def plate(w, h, fill, r=None, sw=None, shadow=True):
    """A rounded panel filling the picture, with a soft shadow and a top shine."""
    sw = max(1.5, min(w, h) / 22) if sw is None else sw
    r = min(w, h) * 0.22 if r is None else r
    out = []
    if shadow:
        out.append(rrect(sw, sw * 2, w - sw * 2, h - sw * 2.5, r, "#000", "none", 0, ' opacity="0.18"'))
    out.append(rrect(sw, sw, w - sw * 2, h - sw * 3, r, fill, INK, sw))
    out.append(rrect(sw * 2.5, sw * 2.2, w - sw * 5, (h - sw * 3) * 0.38, r * 0.7, "#fff", "none", 0, ' opacity="0.28"'))
    return "".join(out)


def arrow(cx, cy, length, angle, colour="#fff", sw=2.0, head=None):
    """A fat rounded arrow pointing at angle (degrees, 0 = right)."""
    head = length * 0.45 if head is None else head
    half = length / 2
    body = head * 0.42
    d = ("M%s %s L%s %s L%s %s L%s %s L%s %s L%s %s L%s %s Z" % (
        f(-half), f(-body / 2), f(half - head), f(-body / 2), f(half - head), f(-head / 1.6), f(half), f(0),
        f(half - head), f(head / 1.6), f(half - head), f(body / 2), f(-half), f(body / 2)))
    return '<path d="%s" transform="translate(%s %s) rotate(%s)" fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round"/>' % (
        d, f(cx), f(cy), f(angle), colour, INK, f(sw))


def pip_shape(kind, cx, cy, r, fill="#fff"):
    return styled(shape_path(kind, cx, cy, r), fill, INK, max(1.0, r / 6))


# ---- Blocks. s is the picture's side; every block is drawn in the same 0..s box.

def block_colour(c, variant, s):
    colour, kind = COLOURS[c - 1]
    sw = s / 20
    if variant == 1:
        # Pointed shapes get a little more room so every colour reads the same size.
        scale = {"heart": 0.5, "circle": 0.43, "triangle": 0.45, "star": 0.47, "diamond": 0.47}[kind]
        return gem(kind, s / 2, s / 2 - (s * 0.03 if kind == "heart" else 0), s * scale, colour, sw)
    # The second set: a rounded tile of the hue with its shape in cream, for players who like tiles.
    return (plate(s, s, colour, s * 0.26, sw) + pip_shape(kind, s / 2, s * 0.47, s * 0.27, CREAM))


def block_overlay_lines(s, angles):
    sw = s / 24
    out = []
    for a in angles:
        rad = math.radians(a)
        for sign in (1, -1):
            cx = s / 2 + sign * math.cos(rad) * s * 0.3
            cy = s / 2 + sign * math.sin(rad) * s * 0.3
            out.append(arrow(cx, cy, s * 0.36, a if sign == 1 else a + 180, "#fff", sw))
    return "".join(out)


def bomb(cx, cy, r, body="#3b3b48", sw=2.0):
    return (styled('<circle cx="%s" cy="%s" r="%s"/>' % (f(cx), f(cy), f(r)), body, INK, sw) +
            rrect(cx + r * 0.35, cy - r * 1.2, r * 0.55, r * 0.5, r * 0.12, "#8a8a96", INK, sw * 0.8,
                  ' transform="rotate(35 %s %s)"' % (f(cx + r * 0.6), f(cy - r * 0.95))) +
            '<path d="M%s %s q%s %s %s %s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round"/>' % (
                f(cx + r * 0.85), f(cy - r * 1.1), f(r * 0.3), f(-r * 0.4), f(r * 0.6), f(-r * 0.3), INK, f(sw)) +
            styled(shape_path("star", cx + r * 1.45, cy - r * 1.45, r * 0.42), GOLD, "#e66b00", sw * 0.6) +
            '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#fff" opacity="0.5"/>' % (
                f(cx - r * 0.35), f(cy - r * 0.35), f(r * 0.28), f(r * 0.18)))


def critter(s, body, eyes="round", horns=False, crown=False, ears=True, big=1.0):
    """A round mischief-maker: the board's enemies and bosses."""
    sw = s / 24
    cx, cy, r = s / 2, s * 0.56, s * 0.34 * big
    out = []
    if ears:
        for side in (-1, 1):
            out.append(styled('<circle cx="%s" cy="%s" r="%s"/>' % (f(cx + side * r * 0.72), f(cy - r * 0.78), f(r * 0.36)),
                              body, INK, sw))
            out.append('<circle cx="%s" cy="%s" r="%s" fill="#f7b7c4"/>' % (f(cx + side * r * 0.72), f(cy - r * 0.78), f(r * 0.18)))
    if horns:
        for side in (-1, 1):
            out.append(styled('<path d="M%s %s l%s %s l%s %s Z"/>' % (
                f(cx + side * r * 0.35), f(cy - r * 0.8), f(side * r * 0.3), f(-r * 0.65), f(side * r * 0.12), f(r * 0.75)),
                CREAM, INK, sw))
    out.append(styled('<ellipse cx="%s" cy="%s" rx="%s" ry="%s"/>' % (f(cx), f(cy), f(r), f(r * 0.9)), body, INK, sw))
    out.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#fff" opacity="0.35"/>' % (f(cx), f(cy + r * 0.3), f(r * 0.55), f(r * 0.42)))
    for side in (-1, 1):
        ex = cx + side * r * 0.38
        if eyes == "angry":
            out.append('<path d="M%s %s l%s %s" stroke="%s" stroke-width="%s" stroke-linecap="round"/>' % (
                f(ex - side * r * 0.22), f(cy - r * 0.42), f(side * r * 0.36), f(r * 0.16), INK, f(sw)))
        out.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#fff" stroke="%s" stroke-width="%s"/>' % (
            f(ex), f(cy - r * 0.1), f(r * 0.2), f(r * 0.24), INK, f(sw * 0.6)))
        out.append('<circle cx="%s" cy="%s" r="%s" fill="%s"/>' % (f(ex + side * r * 0.04), f(cy - r * 0.06), f(r * 0.11), INK))
    out.append('<path d="M%s %s q%s %s %s 0" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round"/>' % (
        f(cx - r * 0.22), f(cy + r * 0.32), f(r * 0.22), f(r * 0.2), f(r * 0.44), INK, f(sw * 0.8)))
    out.append('<path d="M%s %s l%s %s l%s %s Z" fill="#fff" stroke="%s" stroke-width="%s"/>' % (
        f(cx - r * 0.06), f(cy + r * 0.38), f(r * 0.06), f(r * 0.14), f(r * 0.06), f(-r * 0.14), INK, f(sw * 0.4)))
    if crown:
        pts = []
        for i in range(7):
            x = cx - r * 0.55 + i * r * 1.1 / 6
            pts.append("%s %s" % (f(x), f(cy - r * (1.05 if i % 2 == 0 else 0.8) - r * 0.25)))
        out.append(styled('<path d="M%s %s L%s L%s %s Z"/>' % (f(cx - r * 0.55), f(cy - r * 0.7), " L".join(pts),
                                                              f(cx + r * 0.55), f(cy - r * 0.7)), GOLD, INK, sw))
    return "".join(out)


def cell_tile(s, fill, pattern=None, sw=None):
    sw = s / 26 if sw is None else sw
    out = rrect(sw, sw, s - 2 * sw, s - 2 * sw, s * 0.18, fill, lighten(INK, 0.35), sw)
    if pattern:
        out += pattern
    return out


def chain_lock(s, colour="#9aa3ad"):
    sw = s / 22
    out = []
    for a in (45, -45):
        out.append('<line x1="%s" y1="%s" x2="%s" y2="%s" stroke="%s" stroke-width="%s" stroke-linecap="round" transform="rotate(%d %s %s)"/>' % (
            f(s * 0.08), f(s / 2), f(s * 0.92), f(s / 2), INK, f(s * 0.16), a, f(s / 2), f(s / 2)))
        out.append('<line x1="%s" y1="%s" x2="%s" y2="%s" stroke="%s" stroke-width="%s" stroke-linecap="round" stroke-dasharray="%s %s" transform="rotate(%d %s %s)"/>' % (
            f(s * 0.08), f(s / 2), f(s * 0.92), f(s / 2), colour, f(s * 0.1), f(s * 0.1), f(s * 0.04), a, f(s / 2), f(s / 2)))
    out.append(padlock(s / 2, s * 0.55, s * 0.2, GOLD, sw))
    return "".join(out)


def padlock(cx, cy, r, colour=GOLD, sw=2.0):
    return ('<path d="M%s %s v%s a%s %s 0 0 1 %s 0 v%s" fill="none" stroke="%s" stroke-width="%s"/>' % (
        f(cx - r * 0.55), f(cy - r * 0.2), f(-r * 0.5), f(r * 0.55), f(r * 0.55), f(r * 1.1), f(r * 0.5), INK, f(sw * 1.6)) +
            rrect(cx - r, cy - r * 0.3, r * 2, r * 1.5, r * 0.3, colour, INK, sw) +
            '<circle cx="%s" cy="%s" r="%s" fill="%s"/>' % (f(cx), f(cy + r * 0.35), f(r * 0.22), INK))


def key_picture(cx, cy, r, sw):
    return (styled('<circle cx="%s" cy="%s" r="%s"/>' % (f(cx - r * 0.45), f(cy), f(r * 0.45)), GOLD, INK, sw) +
            '<circle cx="%s" cy="%s" r="%s" fill="%s" stroke="%s" stroke-width="%s"/>' % (f(cx - r * 0.45), f(cy), f(r * 0.18), PAPER, INK, f(sw * 0.7)) +
            styled('<path d="M%s %s h%s v%s h%s v%s h%s v%s h%s Z"/>' % (
                f(cx - r * 0.05), f(cy - r * 0.14), f(r * 1.1), f(r * 0.5), f(-r * 0.2), f(-r * 0.22), f(-r * 0.2), f(r * 0.22),
                f(-r * 0.7)), GOLD, INK, sw))


def door(s, colour, lock=True):
    sw = s / 22
    out = rrect(s * 0.14, s * 0.08, s * 0.72, s * 0.86, s * 0.3, colour, INK, sw)
    out += rrect(s * 0.24, s * 0.2, s * 0.52, s * 0.68, s * 0.22, lighten(colour, 0.25), INK, sw * 0.7)
    if lock:
        out += padlock(s / 2, s * 0.56, s * 0.14, GOLD, sw * 0.8)
    return out


def flower(s, stage, colour=None):
    sw = s / 22
    cx = s / 2
    out = ['<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#8a5a36" stroke="%s" stroke-width="%s"/>' % (
        f(cx), f(s * 0.8), f(s * 0.32), f(s * 0.12), INK, f(sw))]
    petal = colour or "#f29bb5"
    if stage == 1:
        out.append(styled('<ellipse cx="%s" cy="%s" rx="%s" ry="%s"/>' % (f(cx), f(s * 0.68), f(s * 0.14), f(s * 0.18)), "#c8914f", INK, sw))
        out.append('<path d="M%s %s q%s %s 0 %s" stroke="#fff" stroke-width="%s" fill="none" opacity="0.6"/>' % (
            f(cx - s * 0.04), f(s * 0.58), f(-s * 0.05), f(s * 0.1), f(s * 0.2), f(sw)))
    else:
        top = s * (0.42 if stage == 2 else 0.36)
        out.append('<path d="M%s %s V%s" stroke="%s" stroke-width="%s" stroke-linecap="round"/>' % (f(cx), f(s * 0.76), f(top), INK, f(sw * 2.6)))
        out.append('<path d="M%s %s V%s" stroke="#4caf50" stroke-width="%s" stroke-linecap="round"/>' % (f(cx), f(s * 0.76), f(top), f(sw * 1.4)))
        for side in (-1, 1):
            out.append(styled('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" transform="rotate(%d %s %s)"/>' % (
                f(cx + side * s * 0.14), f(s * 0.6), f(s * 0.13), f(s * 0.06), side * -30, f(cx + side * s * 0.14), f(s * 0.6)),
                "#6cc070", INK, sw))
        if stage == 3:
            for i in range(5):
                a = math.radians(i * 72 - 90)
                out.append(styled('<circle cx="%s" cy="%s" r="%s"/>' % (f(cx + math.cos(a) * s * 0.14), f(top + math.sin(a) * s * 0.14), f(s * 0.11)),
                                  petal, INK, sw))
            out.append(styled('<circle cx="%s" cy="%s" r="%s"/>' % (f(cx), f(top), f(s * 0.09)), GOLD, INK, sw))
    if colour:
        kind = [k for c, k in COLOURS if c == colour][0]
        out.append(pip_shape(kind, s * 0.8, s * 0.2, s * 0.14, colour))
    return "".join(out)


def conveyor_plate(s, angle):
    sw = s / 26
    out = cell_tile(s, "#b9c4cf", None, sw)
    for i in (-1, 0, 1):
        out += '<path d="M%s %s l%s %s l%s %s" fill="none" stroke="#eef3f7" stroke-width="%s" stroke-linecap="round" stroke-linejoin="round" transform="rotate(%d %s %s)"/>' % (
            f(s / 2 + i * s * 0.25 - s * 0.06), f(s * 0.3), f(s * 0.12), f(s * 0.2), f(-s * 0.12), f(s * 0.2), f(sw * 2.2), angle, f(s / 2), f(s / 2))
    return out


def black_hole(s, ring):
    sw = s / 40
    out = ['<defs><radialGradient id="h"><stop offset="0" stop-color="#120c24"/><stop offset="0.6" stop-color="#3a2466"/>'
           '<stop offset="1" stop-color="%s"/></radialGradient></defs>' % ring]
    out.append('<circle cx="%s" cy="%s" r="%s" fill="url(#h)" stroke="%s" stroke-width="%s"/>' % (f(s / 2), f(s / 2), f(s * 0.44), INK, f(sw)))
    for i in range(4):
        out.append('<path d="M%s %s a%s %s 0 0 1 %s %s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" opacity="0.8" transform="rotate(%d %s %s)"/>' % (
            f(s / 2), f(s * 0.16), f(s * 0.3), f(s * 0.3), f(s * 0.3), f(s * 0.3), ring, f(sw * 2), i * 90, f(s / 2), f(s / 2)))
    out.append('<circle cx="%s" cy="%s" r="%s" fill="#07040f"/>' % (f(s / 2), f(s / 2), f(s * 0.12)))
    return "".join(out)


def block_picture(kind, variant, s):
    """Kind numbers are the block picture numbers of the rule table."""
    sw = s / 20
    c, m = s / 2, s / 2
    if 1 <= kind <= 5:
        return block_colour(kind, variant, s)
    if kind == 6:  # plate: a tinted tile under the block, two coats
        fill = "#a8d8ea" if variant == 1 else "#6fb1d6"
        pattern = "" if variant == 1 else '<path d="M%s %s h%s M%s %s v%s" stroke="#fff" stroke-width="%s" opacity="0.5"/>' % (
            f(s * 0.2), f(m), f(s * 0.6), f(c), f(s * 0.2), f(s * 0.6), f(sw))
        return cell_tile(s, fill, pattern)
    if kind == 7:  # a leaf cover hiding the block
        return (styled('<path d="M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z"/>' % (
            f(s * 0.1), f(s * 0.9), f(s * 0.05), f(s * 0.3), f(s * 0.5), f(s * 0.02), f(s * 0.92), f(s * 0.08),
            f(s * 0.98), f(s * 0.5), f(s * 0.7), f(s * 0.95), f(s * 0.1), f(s * 0.9)), "#6cbf6a", INK, sw) +
            '<path d="M%s %s Q%s %s %s %s" fill="none" stroke="#3f8f47" stroke-width="%s" stroke-linecap="round"/>' % (
                f(s * 0.18), f(s * 0.82), f(s * 0.5), f(s * 0.5), f(s * 0.85), f(s * 0.15), f(sw)))
    if kind in (8, 9, 10):  # dog food to collect: bone, kibble, cookie
        if kind == 8:
            return bone(s, sw)
        if kind == 9:
            return "".join(styled('<circle cx="%s" cy="%s" r="%s"/>' % (f(x * s), f(y * s), f(s * 0.17)), "#b86b35", INK, sw)
                           for x, y in ((0.34, 0.6), (0.66, 0.6), (0.5, 0.36)))
        return (styled('<circle cx="%s" cy="%s" r="%s"/>' % (f(c), f(m), f(s * 0.38)), "#e0a85f", INK, sw) +
                "".join('<circle cx="%s" cy="%s" r="%s" fill="#6b3f22"/>' % (f(x * s), f(y * s), f(s * 0.05))
                        for x, y in ((0.38, 0.38), (0.62, 0.45), (0.45, 0.62), (0.6, 0.66))))
    if kind == 11:  # an obstacle: a wooden crate
        return crate(s, WOOD)
    if kind == 20:  # a sturdier obstacle: an iron-bound crate
        return crate(s, "#a07040", iron=True)
    if kind == 12:
        return chain_lock(s)
    if kind == 13:  # a one-axis lock: bars on both sides
        return (rrect(s * 0.04, s * 0.38, s * 0.92, s * 0.24, s * 0.1, "#9aa3ad", INK, sw) +
                padlock(c, m, s * 0.15, GOLD, sw * 0.8))
    if kind == 14:  # cross clearer mark
        return block_overlay_lines(s, (0, 90))
    if kind == 15:  # more time: a clock badge
        return (styled('<circle cx="%s" cy="%s" r="%s"/>' % (f(s * 0.72), f(s * 0.28), f(s * 0.22)), "#fff", INK, sw) +
                '<path d="M%s %s v%s h%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round"/>' % (
                    f(s * 0.72), f(s * 0.16), f(s * 0.12), f(s * 0.09), INK, f(sw)) +
                text(s * 0.3, s * 0.92, "+", s * 0.34, "#fff"))
    if kind == 16:  # bomb mark: a ring and a lit bomb badge
        return ('<circle cx="%s" cy="%s" r="%s" fill="none" stroke="#3b3b48" stroke-width="%s" stroke-dasharray="%s %s"/>' % (
            f(c), f(m), f(s * 0.44), f(sw * 1.2), f(s * 0.12), f(s * 0.06)) + bomb(s * 0.42, s * 0.6, s * 0.2, sw=sw))
    if kind == 17:  # vertical clearer
        return block_overlay_lines(s, (90,))
    if kind == 18:  # horizontal clearer
        return block_overlay_lines(s, (0,))
    if kind == 19:  # colour bomb: a ball of every block colour
        out = ['<circle cx="%s" cy="%s" r="%s" fill="#fff" stroke="%s" stroke-width="%s"/>' % (f(c), f(m), f(s * 0.42), INK, f(sw))]
        for i, (colour, _) in enumerate(COLOURS):
            a0, a1 = math.radians(i * 72 - 90), math.radians((i + 1) * 72 - 90)
            r = s * 0.4
            out.append('<path d="M%s %s L%s %s A%s %s 0 0 1 %s %s Z" fill="%s"/>' % (
                f(c), f(m), f(c + r * math.cos(a0)), f(m + r * math.sin(a0)), f(r), f(r), f(c + r * math.cos(a1)), f(m + r * math.sin(a1)), colour))
        out.append('<circle cx="%s" cy="%s" r="%s" fill="none" stroke="%s" stroke-width="%s"/>' % (f(c), f(m), f(s * 0.42), INK, f(sw)))
        out.append(styled(shape_path("star", c, m, s * 0.2), "#fff", INK, sw * 0.8))
        return "".join(out)
    if kind == 21:  # slow block: a snail shell
        return (styled('<ellipse cx="%s" cy="%s" rx="%s" ry="%s"/>' % (f(c), f(s * 0.72), f(s * 0.4), f(s * 0.12)), "#9ccc65", INK, sw) +
                styled('<circle cx="%s" cy="%s" r="%s"/>' % (f(s * 0.46), f(s * 0.48), f(s * 0.3)), "#f0a04b", INK, sw) +
                '<path d="M%s %s a%s %s 0 1 1 %s %s a%s %s 0 1 1 %s %s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round"/>' % (
                    f(s * 0.46), f(s * 0.48), f(s * 0.08), f(s * 0.08), f(s * 0.12), f(0), f(s * 0.16), f(s * 0.16), f(-s * 0.28), f(0), INK, f(sw)))
    if kind == 22:  # a gift box around a colour bomb
        return gift(s, "#e9e4ff", "#cc79a7")
    if kind in (23, 26, 31):  # mice: the one that moves, the one that swaps far, the nest that makes them
        if kind == 31:
            return (styled('<path d="M%s %s Q%s %s %s %s Z"/>' % (f(s * 0.08), f(s * 0.85), f(c), f(-s * 0.1), f(s * 0.92), f(s * 0.85)),
                           "#8a5a36", INK, sw) +
                    '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#2b1d14"/>' % (f(c), f(s * 0.7), f(s * 0.18), f(s * 0.15)) +
                    '<circle cx="%s" cy="%s" r="%s" fill="#fff"/><circle cx="%s" cy="%s" r="%s" fill="#fff"/>' % (
                        f(s * 0.45), f(s * 0.68), f(s * 0.03), f(s * 0.55), f(s * 0.68), f(s * 0.03)))
        return critter(s, "#b0b7c3" if kind == 23 else "#8e7cc3", eyes="round" if kind == 23 else "angry")
    if kind == 24:  # random box
        return gift(s, GOLD, "#d55e00") + text(c, s * 0.72, "?", s * 0.42, "#fff")
    if kind == 25:  # turns specials into obstacles: a little crow
        return critter(s, "#3d3d4f", eyes="angry", ears=False, horns=True)
    if kind == 29:  # time bombs in each block colour
        colour, shape = COLOURS[variant - 1]
        return bomb(s * 0.46, s * 0.56, s * 0.32, colour, sw) + pip_shape(shape, s * 0.46, s * 0.58, s * 0.14, CREAM)
    if kind == 30:  # random clearer: a firework ball
        out = styled('<circle cx="%s" cy="%s" r="%s"/>' % (f(c), f(m), f(s * 0.36)), "#ffffff", INK, sw)
        for i in range(8):
            a = math.radians(i * 45)
            out += '<line x1="%s" y1="%s" x2="%s" y2="%s" stroke="%s" stroke-width="%s" stroke-linecap="round"/>' % (
                f(c + math.cos(a) * s * 0.1), f(m + math.sin(a) * s * 0.1), f(c + math.cos(a) * s * 0.28), f(m + math.sin(a) * s * 0.28),
                COLOURS[i % 5][0], f(sw * 1.2))
        return out
    if kind == 32:  # a conveyor belt plate
        return conveyor_plate(s, 0)
    if kind == 33:
        return black_hole(s, ["#b39ddb", "#ffcc80", "#ef9a9a", "#a5d6a7"][variant - 1])
    if kind == 34:  # a cage that locks again, with its count of bars
        out = rrect(s * 0.06, s * 0.06, s * 0.88, s * 0.88, s * 0.18, "none", INK, sw * 1.6)
        bars = 4 - variant
        for i in range(bars + 1):
            x = s * 0.18 + i * s * 0.64 / max(1, bars)
            out += '<line x1="%s" y1="%s" x2="%s" y2="%s" stroke="#9aa3ad" stroke-width="%s" stroke-linecap="round"/>' % (
                f(x), f(s * 0.1), f(x), f(s * 0.9), f(sw * 1.4))
        out += rrect(s * 0.06, s * 0.06, s * 0.88, s * 0.88, s * 0.18, "none", "#c7ced6", sw * 0.7)
        return out + padlock(c, s * 0.8, s * 0.1, GOLD, sw * 0.6)
    if kind == 35:
        return flower(s, variant)
    if kind == 36:  # ribbons tied round a block, one or two
        out = ""
        for i in range(variant):
            y = s * (0.5 if variant == 1 else 0.36 + i * 0.28)
            out += rrect(0, y - s * 0.07, s, s * 0.14, s * 0.05, "#e85d75", INK, sw * 0.7)
        return out + styled('<path d="M%s %s l%s %s v%s Z M%s %s l%s %s v%s Z"/>' % (
            f(c), f(s * 0.5), f(-s * 0.22), f(-s * 0.14), f(s * 0.28), f(c), f(s * 0.5), f(s * 0.22), f(-s * 0.14), f(s * 0.28)), "#f48fb1", INK, sw)
    if kind == 37:  # ring conveyor plates: the eight turns of the loop
        return conveyor_plate(s, (variant - 1) * 45)
    if kind == 38:
        if variant == 3:
            return key_picture(c, m, s * 0.38, sw)
        return door(s, "#b07a47" if variant == 1 else "#8d6e63")
    if kind == 39:  # a door that opens at a score
        return door(s, "#7e57c2", lock=False) + text(c, s * 0.66, "★", s * 0.36, GOLD)
    if kind == 40:  # stone and cracked stone
        out = styled('<path d="M%s %s L%s %s L%s %s L%s %s L%s %s L%s %s Z"/>' % (
            f(s * 0.12), f(s * 0.6), f(s * 0.25), f(s * 0.18), f(s * 0.7), f(s * 0.1), f(s * 0.9), f(s * 0.45), f(s * 0.78), f(s * 0.88),
            f(s * 0.3), f(s * 0.9)), "#a7a9ac", INK, sw)
        if variant == 2:
            out += '<path d="M%s %s l%s %s l%s %s l%s %s" fill="none" stroke="%s" stroke-width="%s" stroke-linejoin="round"/>' % (
                f(s * 0.5), f(s * 0.12), f(-s * 0.08), f(s * 0.25), f(s * 0.14), f(s * 0.12), f(-s * 0.1), f(s * 0.3), INK, f(sw))
        return out
    if kind == 41:  # plus clearer mark: short arrows all four ways
        return block_overlay_lines(s, (0, 90)) + styled(shape_path("circle", c, m, s * 0.14), "#fff", INK, sw * 0.8)
    raise KeyError("no block picture %d" % kind)


def bone(s, sw):
    c = s / 2
    ends = "".join('<circle cx="%s" cy="%s" r="%s"/>' % (f(c + dx * s * 0.28), f(c + dy * s * 0.1), f(s * 0.1))
                   for dx in (-1, 1) for dy in (-1, 1))
    return styled(ends + rrect(c - s * 0.3, c - s * 0.09, s * 0.6, s * 0.18, s * 0.06, CREAM, INK, 0), CREAM, INK, sw)


def crate(s, colour, iron=False):
    sw = s / 20
    out = rrect(s * 0.06, s * 0.06, s * 0.88, s * 0.88, s * 0.12, colour, INK, sw)
    out += '<path d="M%s %s L%s %s M%s %s L%s %s" stroke="%s" stroke-width="%s" stroke-linecap="round"/>' % (
        f(s * 0.18), f(s * 0.18), f(s * 0.82), f(s * 0.82), f(s * 0.82), f(s * 0.18), f(s * 0.18), f(s * 0.82), lighten(colour, -0.3), f(sw * 1.4))
    out += rrect(s * 0.06, s * 0.06, s * 0.88, s * 0.88, s * 0.12, "none", INK, sw)
    if iron:
        for y in (0.22, 0.78):
            out += rrect(s * 0.04, s * y - s * 0.05, s * 0.92, s * 0.1, s * 0.04, "#7d868f", INK, sw * 0.6)
    return out


def gift(s, box, ribbon):
    sw = s / 20
    return (rrect(s * 0.1, s * 0.3, s * 0.8, s * 0.62, s * 0.1, box, INK, sw) +
            rrect(s * 0.06, s * 0.22, s * 0.88, s * 0.18, s * 0.06, lighten(box, -0.08), INK, sw) +
            '<rect x="%s" y="%s" width="%s" height="%s" fill="%s" stroke="%s" stroke-width="%s"/>' % (
                f(s * 0.43), f(s * 0.22), f(s * 0.14), f(s * 0.7), ribbon, INK, f(sw * 0.6)) +
            styled('<path d="M%s %s q%s %s %s %s q%s %s %s %s Z"/>' % (
                f(s / 2), f(s * 0.22), f(-s * 0.3), f(-s * 0.2), f(-s * 0.16), f(-s * 0.02), f(s * 0.16), f(s * 0.02), f(s * 0.16), f(0.02)),
                ribbon, INK, sw * 0.7))


# ---- Dogs: one simple figure per breed in its colours; the frame number picks the pose.
# (body, belly/muzzle, ears, ear shape, marking, marking colour, fluffy)
BREEDS = {
    1: ("#d98a3d", CREAM, "#d98a3d", "prick", None, None, False),       # Shiba Inu
    2: ("#c48450", "#e3ad7e", "#b0703e", "fluff", None, None, True),     # Toy Poodle
    3: ("#e6c598", CREAM, "#e6c598", "big", None, None, False),         # Chihuahua
    4: ("#9a5430", "#c07a4a", "#7a3e22", "long", None, None, False),    # Miniature Dachshund
    5: ("#f2a646", "#ffd9a0", "#f2a646", "prick", None, None, True),    # Pomeranian
    6: ("#5b6b7d", "#c99a5c", "#c99a5c", "prick", None, None, True),    # Yorkshire Terrier
    7: ("#4a4546", "#6a6264", "#4a4546", "bat", "chest", "#fafafa", False),  # French Bulldog
    8: ("#e4c99d", "#3b3230", "#3b3230", "fold", None, None, False),    # Pug
    9: ("#f5f0e6", "#f5f0e6", "#b8875a", "long", "patch", "#b8875a", True),  # Shih Tzu
    10: ("#fcfbf7", "#fcfbf7", "#ece6da", "long", None, None, True),    # Maltese
    11: ("#9b9d9f", "#e4e4e4", "#7b7d80", "fold", "beard", "#e4e4e4", False),  # Miniature Schnauzer
    12: ("#e39140", CREAM, "#e39140", "big", "chest", "#fff8ec", False),  # Welsh Corgi
    13: ("#b06a32", CREAM, "#8a5028", "long", "saddle", "#3b3230", False),  # Beagle
    14: ("#e5ab5a", "#f2cf94", "#d39445", "long", None, None, False),   # Golden Retriever
    15: ("#3c3634", "#504845", "#3c3634", "fold", None, None, False),   # Labrador Retriever
    16: ("#2f2b2b", "#fafafa", "#2f2b2b", "fold", "blaze", "#fafafa", False),  # Border Collie
    17: ("#8a95a3", "#fafafa", "#6d7886", "prick", "mask", "#fafafa", False),  # Siberian Husky
    18: ("#d4793c", "#fff3e3", "#d4793c", "prick", None, None, True),   # Akita
    19: ("#fafafa", "#fafafa", "#a5582f", "butterfly", "patch", "#a5582f", False),  # Papillon
    20: ("#fafafa", "#fafafa", "#b5582e", "long", "patch", "#b5582e", False),  # Cavalier
    21: ("#fafafa", "#fafafa", "#c8843c", "fold", "patch", "#c8843c", False),  # Jack Russell Terrier
    22: ("#2f2f36", "#fafafa", "#2f2f36", "bat", "blaze", "#fafafa", False),  # Boston Terrier
    23: ("#2f2a2a", "#fafafa", "#2f2a2a", "fold", "saddle", "#b5652f", True),  # Bernese Mountain Dog
    24: ("#ffffff", "#fff6e6", "#ffffff", "prick", None, None, True),   # Samoyed
    25: ("#fafafa", "#fafafa", "#2f2a2a", "fold", "spots", "#2f2a2a", False),  # Dalmatian
    26: ("#dba36a", "#4a3a34", "#b07a45", "long", None, None, True),    # Pekingese
    27: ("#fafafa", "#fafafa", "#2f2a2a", "long", "patch", "#2f2a2a", True),  # Japanese Chin
    28: ("#fdfdfd", "#fdfdfd", "#fdfdfd", "prick", "ruff", "#f0ece4", True),  # Japanese Spitz
    29: ("#2c2727", "#b5652f", "#2c2727", "prick", None, None, False),  # Miniature Pinscher
    30: ("#fffdf7", "#fffdf7", "#fffdf7", "fluff", None, None, True),   # Bichon Frise
    31: ("#c8894b", CREAM, "#c8894b", "prick", "sesame", "#6b4a30", False),  # Mame Shiba
}

# Frame -> pose: (posture, leg phase, eyes, extra)
POSES = {
    1: ("stand", 0, "open", None), 2: ("stand", 1, "open", None), 3: ("stand", 2, "open", None),
    4: ("sit", 0, "happy", "heart"), 5: ("sit", 0, "happy", "heart2"), 6: ("run", 1, "open", None), 7: ("run", 2, "open", None),
    8: ("eat", 0, "closed", None), 9: ("eat", 1, "closed", None), 10: ("lie", 0, "closed", "z"), 11: ("lie", 0, "closed", "zz"),
    12: ("sit", 0, "yawn", None), 13: ("back", 1, "happy", "heart"), 14: ("back", 2, "happy", "heart2"),
    15: ("eat", 0, "closed", "drop"), 16: ("eat", 1, "closed", "drop2"), 17: ("lie", 0, "open", None), 18: ("lie", 1, "open", None),
    19: ("stand", 0, "angry", "puff"), 20: ("held", 0, "wide", None), 21: ("sit", 1, "closed", "scratch"),
    22: ("sit", 2, "closed", "scratch2"), 23: ("stand", 1, "happy", "wag"), 24: ("stand", 2, "happy", "wag2"),
    25: ("eat", 0, "open", "dirt"), 26: ("eat", 1, "open", "dirt2"),
}


def dog(breed, frame, w, h):
    body, belly, ear, ear_kind, mark, mark_colour, fluffy = BREEDS[breed]
    posture, phase, eyes, extra = POSES[frame]
    k = min(w, h) / 80.0
    sw = 2.2 * k
    out = ['<g transform="scale(%s)">' % f(k)]
    # Facing left: the head at x~28, the tail at x~62.
    by = {"stand": 48, "run": 46, "sit": 50, "eat": 50, "lie": 58, "back": 56, "held": 44}[posture]
    hx, hy = {"stand": (27, 30), "run": (24, 32), "sit": (32, 26), "eat": (20, 46), "lie": (24, 44), "back": (24, 50),
              "held": (40, 24)}[posture]
    out.append('<ellipse cx="40" cy="74" rx="26" ry="4" fill="#000" opacity="0.15"/>')
    legs = []
    if posture in ("stand", "run", "eat"):
        swing = [0, 4, -4][phase] if posture != "run" else [0, 7, -7][phase]
        for i, x in enumerate((30, 38, 52, 60)):
            d = swing if i % 2 == 0 else -swing
            legs.append('<path d="M%s %s L%s 70" stroke="%s" stroke-width="7" stroke-linecap="round"/>' % (f(x), f(by + 4), f(x + d), INK))
            legs.append('<path d="M%s %s L%s 70" stroke="%s" stroke-width="4" stroke-linecap="round"/>' % (f(x), f(by + 4), f(x + d), body))
    elif posture == "sit":
        for x in (32, 40):
            legs.append('<path d="M%s 52 L%s 70" stroke="%s" stroke-width="7" stroke-linecap="round"/>' % (x, x, INK))
            legs.append('<path d="M%s 52 L%s 70" stroke="%s" stroke-width="4" stroke-linecap="round"/>' % (x, x, body))
    elif posture == "back":
        up = [0, 3, -3][phase]
        for x in (30, 38, 48, 56):
            legs.append('<path d="M%s 52 L%s %s" stroke="%s" stroke-width="7" stroke-linecap="round"/>' % (x, x + up, 38, INK))
            legs.append('<path d="M%s 52 L%s %s" stroke="%s" stroke-width="4" stroke-linecap="round"/>' % (x, x + up, 38, body))
    elif posture == "held":
        for x in (34, 46):
            legs.append('<path d="M%s 56 L%s 70" stroke="%s" stroke-width="7" stroke-linecap="round"/>' % (x, x, INK))
            legs.append('<path d="M%s 56 L%s 70" stroke="%s" stroke-width="4" stroke-linecap="round"/>' % (x, x, body))
    # The tail, wagging on some frames.
    wag = {"wag": -8, "wag2": 8}.get(extra, 0)
    tx, ty = (62, by - 4) if posture not in ("sit", "held") else (54, 58)
    if posture == "back":
        tx, ty = 62, 54
    tail = '<path d="M%s %s q%s %s %s %s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round"/>'
    out.append(tail % (f(tx), f(ty), 10, -4 + wag, 8, -14 + wag, INK, 8 if fluffy else 6))
    out.append(tail % (f(tx), f(ty), 10, -4 + wag, 8, -14 + wag, body, 5 if fluffy else 3))
    out.extend(legs)
    # The body.
    if posture == "sit":
        torso = '<ellipse cx="42" cy="50" rx="15" ry="16"/>'
    elif posture == "held":
        torso = '<ellipse cx="40" cy="46" rx="13" ry="15"/>'
    elif posture == "back":
        torso = '<ellipse cx="44" cy="56" rx="22" ry="10"/>'
    elif posture == "lie":
        torso = '<ellipse cx="46" cy="60" rx="22" ry="10"/>'
    else:
        long_body = 26 if breed == 4 else 21
        torso = '<ellipse cx="45" cy="%s" rx="%s" ry="11"/>' % (f(by), long_body)
    out.append(styled(torso, body, INK, sw / k * (1.2 if fluffy else 1.0)))
    if mark == "spots":
        for x, y in ((38, by - 3), (50, by + 2), (56, by - 5), (44, by + 5)):
            out.append('<circle cx="%s" cy="%s" r="2.2" fill="%s"/>' % (f(x), f(min(y, 66)), mark_colour))
    elif mark == "saddle" and posture not in ("sit", "held", "back"):
        out.append('<ellipse cx="50" cy="%s" rx="11" ry="6" fill="%s"/>' % (f(by - 4), mark_colour))
    elif mark == "sesame":
        out.append('<ellipse cx="48" cy="%s" rx="10" ry="4" fill="%s" opacity="0.5"/>' % (f(by - 6), mark_colour))
    if posture in ("stand", "run", "eat", "lie") and belly != body:
        out.append('<ellipse cx="42" cy="%s" rx="10" ry="4" fill="%s" opacity="0.9"/>' % (f(by + 6 if posture != "lie" else 64), belly))
    # The head.
    out.append(head(hx, hy, body, belly, ear, ear_kind, mark, mark_colour, fluffy, eyes, breed))
    # Extras: hearts, sleep marks, water, dirt, anger.
    if extra in ("heart", "heart2"):
        y = 12 if extra == "heart" else 9
        out.append(styled(shape_path("heart", 58, y, 6), "#ff6f91", INK, 1.4))
    if extra in ("z", "zz"):
        out.append(text(60, 30, "z", 12, "#fff", INK, 2))
        if extra == "zz":
            out.append(text(69, 20, "z", 9, "#fff", INK, 1.6))
    if extra in ("drop", "drop2"):
        out.append('<ellipse cx="14" cy="64" rx="10" ry="4" fill="#56b4e9" stroke="%s" stroke-width="1.4"/>' % INK)
        if extra == "drop2":
            out.append(styled(shape_path("circle", 10, 56, 2.5), "#56b4e9", INK, 1))
    if extra in ("dirt", "dirt2"):
        for x, y in ((10, 66), (16, 60), (8, 58)) if extra == "dirt" else ((12, 62), (6, 64), (18, 56)):
            out.append('<circle cx="%s" cy="%s" r="2.4" fill="#8a5a36" stroke="%s" stroke-width="1"/>' % (x, y, INK))
    if extra == "puff":
        out.append('<path d="M10 12 l4 4 m0 -4 l-4 4 M14 8 v3" stroke="#d55e00" stroke-width="2" stroke-linecap="round"/>')
    if extra in ("scratch", "scratch2"):
        y = 34 if extra == "scratch" else 38
        out.append('<path d="M52 56 L44 %s" stroke="%s" stroke-width="7" stroke-linecap="round"/>' % (y, INK))
        out.append('<path d="M52 56 L44 %s" stroke="%s" stroke-width="4" stroke-linecap="round"/>' % (y, body))
    out.append("</g>")
    return "".join(out)


def head(cx, cy, body, muzzle, ear, ear_kind, mark, mark_colour, fluffy, eyes, breed):
    out = []
    # Standing ears as drawn on the right of the head; the left one is its mirror.
    ear_shape = {
        "prick": "M-4 2 L1 -12 L7 -1 Z",
        "big": "M-3 2 L4 -15 L9 0 Z",
        "bat": "M-4 2 Q-2 -14 8 -8 Q8 -2 6 1 Z",
        "butterfly": "M-3 2 L10 -14 L12 -2 Z",
    }
    for side in (-1, 1):
        if ear_kind in ear_shape:
            place = "translate(%s %s) scale(%d 1)" % (f(cx + side * 6), f(cy - 8), side)
            out.append(styled('<path d="%s" transform="%s"/>' % (ear_shape[ear_kind], place), ear, INK, 2))
        else:
            length = {"long": 15, "fold": 8, "fluff": 13}[ear_kind]
            out.append(styled('<ellipse cx="%s" cy="%s" rx="5" ry="%s"/>' % (f(cx + side * 11), f(cy - 2 + length / 3), f(length / 2 + 3)), ear, INK, 2))
    r = 13 if not fluffy else 14
    out.append(styled('<circle cx="%s" cy="%s" r="%s"/>' % (f(cx), f(cy), r), body, INK, 2.2 if fluffy else 2))
    if fluffy:
        out.append('<circle cx="%s" cy="%s" r="%s" fill="none" stroke="%s" stroke-width="1" stroke-dasharray="2 3" opacity="0.5"/>' % (
            f(cx), f(cy), r - 2, INK))
    if mark == "patch":
        out.append('<ellipse cx="%s" cy="%s" rx="6" ry="7" fill="%s"/>' % (f(cx + 5), f(cy - 3), mark_colour))
        out.append('<ellipse cx="%s" cy="%s" rx="6" ry="7" fill="%s"/>' % (f(cx - 5), f(cy - 3), mark_colour))
    if mark in ("blaze", "mask"):
        out.append('<path d="M%s %s q3 8 0 16 q-3 -8 0 -16 Z" fill="%s"/>' % (f(cx), f(cy - 12), mark_colour))
        if mark == "mask":
            out.append('<ellipse cx="%s" cy="%s" rx="9" ry="5" fill="%s"/>' % (f(cx), f(cy + 6), mark_colour))
    if mark == "ruff":
        out.append('<ellipse cx="%s" cy="%s" rx="12" ry="4" fill="%s"/>' % (f(cx), f(cy + 12), mark_colour))
    # The muzzle and nose.
    out.append(styled('<ellipse cx="%s" cy="%s" rx="7" ry="5"/>' % (f(cx - 2), f(cy + 5)), muzzle, "none", 0))
    if mark == "beard":
        out.append('<path d="M%s %s q5 8 10 0 Z" fill="%s" stroke="%s" stroke-width="1"/>' % (f(cx - 7), f(cy + 7), mark_colour, INK))
    out.append('<ellipse cx="%s" cy="%s" rx="2.6" ry="2" fill="%s"/>' % (f(cx - 3), f(cy + 3), INK))
    # Eyes.
    for ex in (cx - 7, cx + 3):
        if eyes in ("open", "wide"):
            rr = 2.2 if eyes == "open" else 2.8
            out.append('<circle cx="%s" cy="%s" r="%s" fill="%s"/>' % (f(ex), f(cy - 3), rr, "#2a6fb0" if breed == 17 else INK))
            out.append('<circle cx="%s" cy="%s" r="0.8" fill="#fff"/>' % (f(ex - 0.6), f(cy - 3.8)))
        elif eyes == "happy":
            out.append('<path d="M%s %s q2 -3 4 0" fill="none" stroke="%s" stroke-width="1.6" stroke-linecap="round"/>' % (f(ex - 2), f(cy - 2), INK))
        elif eyes == "angry":
            out.append('<path d="M%s %s l4 2" stroke="%s" stroke-width="1.6" stroke-linecap="round"/>' % (f(ex - 2), f(cy - 6), INK))
            out.append('<circle cx="%s" cy="%s" r="1.8" fill="%s"/>' % (f(ex), f(cy - 2), INK))
        else:
            out.append('<path d="M%s %s q2 2 4 0" fill="none" stroke="%s" stroke-width="1.6" stroke-linecap="round"/>' % (f(ex - 2), f(cy - 3), INK))
    if eyes == "yawn":
        out.append('<ellipse cx="%s" cy="%s" rx="2.4" ry="3" fill="#c2185b" stroke="%s" stroke-width="1"/>' % (f(cx - 2), f(cy + 8), INK))
    elif eyes in ("happy", "open"):
        out.append('<path d="M%s %s q2 3 4 0" fill="none" stroke="%s" stroke-width="1.2" stroke-linecap="round"/>' % (f(cx - 5), f(cy + 6), INK))
    # Cheeks.
    out.append('<circle cx="%s" cy="%s" r="2" fill="#ff8a80" opacity="0.5"/>' % (f(cx + 7), f(cy + 3)))
    return "".join(out)


# ---- Interface: buttons, frames, gauges, header and footer.

BUTTON_COLOURS = {"play": "#f0a030", "ok": "#4caf50", "yes": "#4caf50", "no": "#9e9e9e", "ng": "#9e9e9e",
                  "close": "#e57373", "retry": "#56b4e9", "next": "#4caf50", "prev": "#56b4e9", "back": "#56b4e9",
                  "pause": "#56b4e9", "plus": "#4caf50", "life": "#ff6f91", "sale": "#d55e00", "setting": "#a1887f",
                  "debug": "#7e57c2", "free_diamond": "#29b6f6", "event": "#cc79a7", "invite": "#f0a030",
                  "line": "#66bb6a", "facebook": "#5c7cc6", "more": "#f0a030", "more_ios": "#f0a030", "app": "#f0a030"}
# Most buttons carry the scene's own caption as a label, so their pictures are plain; these are the
# ones some scene shows without a caption, so the picture says what they do.
GLYPH_BUTTONS = {"pause", "next", "retry", "back", "free_diamond", "life", "app", "facebook", "invite", "gift"}


def button(name, w, h):
    key = name[4:]
    colour = BUTTON_COLOURS.get(key, "#f0a030")
    sw = max(2.0, min(w, h) / 18)
    r = min(w, h) * 0.45 if key not in ("close", "pause", "plus") else min(w, h) * 0.5
    out = [plate(w, h, colour, r, sw)]
    cx, cy, m = w / 2, h * 0.46, min(w, h)
    glyph = ""
    if key not in GLYPH_BUTTONS:
        pass
    elif key == "play":
        glyph = styled('<path d="M%s %s L%s %s L%s %s Z"/>' % (f(cx - m * 0.16), f(cy - m * 0.22), f(cx + m * 0.22), f(cy),
                                                          f(cx - m * 0.16), f(cy + m * 0.22)), "#fff", INK, sw)
    elif key == "close":
        glyph = '<path d="M%s %s l%s %s m0 %s l%s %s" stroke="%s" stroke-width="%s" stroke-linecap="round"/>' % (
            f(cx - m * 0.17), f(cy - m * 0.17), f(m * 0.34), f(m * 0.34), f(-m * 0.34), f(-m * 0.34), f(m * 0.34), "#fff", f(m * 0.12))
    elif key == "pause":
        glyph = "".join(rrect(cx + dx - m * 0.07, cy - m * 0.2, m * 0.14, m * 0.4, m * 0.05, "#fff", INK, sw * 0.6) for dx in (-m * 0.12, m * 0.12))
    elif key == "plus":
        glyph = '<path d="M%s %s h%s M%s %s v%s" stroke="#fff" stroke-width="%s" stroke-linecap="round"/>' % (
            f(cx - m * 0.2), f(cy), f(m * 0.4), f(cx), f(cy - m * 0.2), f(m * 0.4), f(m * 0.14))
    elif key in ("next", "prev", "back"):
        glyph = arrow(cx, cy, m * 0.5, 0 if key == "next" else 180, "#fff", sw)
    elif key == "retry":  # once more: a round arrow
        R = m * 0.2
        a0, a1 = math.radians(-50), math.radians(230)
        p0 = (cx + R * math.cos(a0), cy + R * math.sin(a0))
        p1 = (cx + R * math.cos(a1), cy + R * math.sin(a1))
        arc = 'M%s %s A%s %s 0 1 1 %s %s' % (f(p0[0]), f(p0[1]), f(R), f(R), f(p1[0]), f(p1[1]))
        glyph = ''.join('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round"/>' % (arc, c, f(wd))
                        for c, wd in ((INK, m * 0.15), ("#fff", m * 0.09)))
        tx, ty = -math.sin(a0), math.cos(a0)  # the arrow points back along the arc at its start
        nx, ny = math.cos(a0), math.sin(a0)
        hx, hy = p0[0] - tx * m * 0.02, p0[1] - ty * m * 0.02
        head = [(hx + nx * m * 0.12, hy + ny * m * 0.12), (hx - nx * m * 0.12, hy - ny * m * 0.12), (hx - tx * m * 0.14, hy - ty * m * 0.14)]
        glyph += styled('<path d="M%s Z"/>' % " L".join("%s %s" % (f(x), f(y)) for x, y in head), "#fff", INK, sw * 0.7)
    elif key == "free_diamond":
        glyph = diamond_icon(cx, cy, m * 0.3, sw)
    elif key == "life":
        glyph = heart_icon(cx, cy, m * 0.26, sw, "#fff")
    elif key == "app":  # more apps: four tiles
        glyph = "".join(rrect(cx + dx * m * 0.14 - m * 0.11, cy + dy * m * 0.14 - m * 0.11, m * 0.22, m * 0.22, m * 0.05, "#fff", INK, sw * 0.6)
                        for dx in (-1, 1) for dy in (-1, 1))
    elif key == "gift":  # the present box: a wrapped box
        g = m * 0.62
        glyph = '<g transform="translate(%s %s)">%s</g>' % (f(cx - g / 2), f(cy - g / 2), gift(g, "#e57373", GOLD))
    elif key in ("facebook", "invite"):  # share: our own speech bubble with a heart
        glyph = icon("twitter_logo", m * 0.7, m * 0.7)
        glyph = '<g transform="translate(%s %s)">%s</g>' % (f(cx - m * 0.35), f(cy - m * 0.33), glyph)
    out.append(glyph)
    # Buttons stretch by their middle: the rounded ends stay whole.
    b = int(min(w / 2 - 1, h / 2 - 1, r + sw))
    return svg(w, h, "".join(out), (b, b, b, b))


def frame(name, w, h):
    """Window frames: a cream panel with a wooden edge; stretched by its middle."""
    edge = {"window_frame": WOOD, "result_window": "#e0a85f", "description_frame": "#b0bec5",
            "item_frame": "#f0a030", "treasure_frame": GOLD, "life_frame": "#ff8a9b", "result_star_frame": GOLD,
            "login_bonus_frame_1": "#e0a85f", "login_bonus_frame_2": "#ff8a9b", "check_box": "#b0bec5", "ranking_row": "#e0c29a"}.get(name, WOOD)
    sw = max(2.0, min(w, h) / 30)
    r = min(w, h, 96) * 0.22
    t = max(4.0, min(w, h) * 0.07)
    out = [rrect(sw, sw * 2, w - 2 * sw, h - 2.5 * sw, r, "#000", "none", 0, ' opacity="0.18"'),
           rrect(sw, sw, w - 2 * sw, h - 3 * sw, r, edge, INK, sw),
           rrect(sw + t, sw + t, w - 2 * (sw + t), h - 3 * sw - 2 * t, max(2, r - t), PAPER if name != "check_box" else "#fff", lighten(INK, 0.3), sw * 0.7)]
    if name in ("window_frame", "result_window"):
        for x in (sw + t / 2, w - sw - t / 2):
            for y in (sw + t / 2, h - 2 * sw - t / 2):
                out.append('<circle cx="%s" cy="%s" r="%s" fill="%s"/>' % (f(x), f(y), f(t * 0.22), lighten(edge, -0.35)))
    if name == "result_star_frame":  # an empty star slot until the result's star grows into it
        out.append(styled(shape_path("star", w / 2, h / 2 - sw / 2, min(w, h) * 0.3), "#efe3cf", "#d9c6a8", sw * 0.6))
    b = int(min(r + t + sw, w / 2 - 1, h / 2 - 1))
    return svg(w, h, "".join(out), (b, b, b, b))


def cloud(shape, look, w, h):
    """A map cloud: white on the normal map, pink on the difficult one, mint elsewhere."""
    fill = {1: "#ffffff", 2: "#ffd6e8", 3: "#d6f5ea"}.get(look, "#ffffff")
    sw = max(1.2, min(w, h) / 30)
    bumps = [(0.3, 0.6, 0.22), (0.5, 0.45, 0.3), (0.72, 0.6, 0.2)] if shape == 1 else [(0.35, 0.55, 0.25), (0.65, 0.55, 0.25)]
    circles = "".join('<circle cx="%s" cy="%s" r="%s"/>' % (f(w * x), f(h * y), f(min(w, h) * r * 1.4)) for x, y, r in bumps)
    return styled('<g>%s<rect x="%s" y="%s" width="%s" height="%s" rx="%s"/></g>' % (
        circles, f(w * 0.15), f(h * 0.55), f(w * 0.7), f(h * 0.3), f(h * 0.15)), fill, INK, sw)


def stage_frame(name, w, h):
    """The map's stage buttons: a round badge in one of eight colours, or locked."""
    colours = ["#f0a030", "#56b4e9", "#4caf50", "#cc79a7", "#e57373", "#7e57c2", "#26a69a", "#a1887f"]
    sw = w / 24
    if name.endswith("lock"):
        body = styled('<circle cx="%s" cy="%s" r="%s"/>' % (f(w / 2), f(h / 2), f(w * 0.42)), "#b0b7bf", INK, sw)
        return svg(w, h, body + padlock(w / 2, h * 0.52, w * 0.16, "#e0e0e0", sw))
    colour = colours[int(name.split("_")[2]) - 1]
    body = ('<circle cx="%s" cy="%s" r="%s" fill="#000" opacity="0.18"/>' % (f(w / 2), f(h / 2 + sw), f(w * 0.42)) +
            styled('<circle cx="%s" cy="%s" r="%s"/>' % (f(w / 2), f(h / 2), f(w * 0.42)), colour, INK, sw) +
            '<circle cx="%s" cy="%s" r="%s" fill="%s" stroke="#fff" stroke-width="%s" opacity="0.9"/>' % (
                f(w / 2), f(h / 2), f(w * 0.32), lighten(colour, 0.25), f(sw * 0.8)) +
            '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#fff" opacity="0.45"/>' % (f(w * 0.38), f(h * 0.3), f(w * 0.14), f(h * 0.07)))
    return svg(w, h, body)


def gauge(name, w, h):
    fill = {"level_gauge": "#4caf50", "star_gauge": GOLD, "time_gauge": "#56b4e9", "slider_fill": "#f0a030",
            "life_bar": "#e57373", "slow_gauge": "#9ccc65", "boss_gauge": "#d55e00"}.get(name)
    if name in ("slow_gauge", "boss_gauge"):  # round gauges, filled radially
        sw = w / 20
        return svg(w, h, '<circle cx="%s" cy="%s" r="%s" fill="%s" stroke="%s" stroke-width="%s"/>' % (
            f(w / 2), f(h / 2), f(w * 0.45), fill, INK, f(sw)) +
            '<circle cx="%s" cy="%s" r="%s" fill="#fff" opacity="0.3"/>' % (f(w / 2), f(h / 2), f(w * 0.3)))
    if name in ("slider_bg", "life_bar_bg", "star_gauge_bg"):
        r = h / 2 if name in ("slider_bg", "star_gauge_bg") else h * 0.2
        return svg(w, h, rrect(1, 1, w - 2, h - 2, r, "#6d5d55", INK, 1.5) + rrect(3, 3, w - 6, (h - 6) * 0.4, r / 2, "#000", "none", 0, ' opacity="0.2"'))
    r = h / 2 if h < w else w * 0.2
    return svg(w, h, rrect(1, 1, w - 2, h - 2, r, fill, INK, 1.5) +
               rrect(3, 2.5, w - 6, (h - 4) * 0.4, r / 2, "#fff", "none", 0, ' opacity="0.4"'))


def bar(name, w, h):
    """The header and the footer: a wooden shelf across the screen."""
    sw = 2.5
    top = name == "header_bg"
    out = [rrect(-10, -20 if top else 4, w + 20, h + 16, 18, "#b07a47", INK, sw),
           rrect(-10, -20 if top else 10, w + 20, h + 4 if top else h, 14, "#c98f55", "none", 0)]
    for x in range(0, w, 60):
        out.append('<path d="M%s %s v%s" stroke="#a06c3d" stroke-width="2" stroke-linecap="round"/>' % (
            x + 30, 10 if top else 18, h - 26))
    out.append(rrect(-10, (h - 10) if top else 4, w + 20, 6, 3, "#8d5e35", "none", 0))
    return svg(w, h, "".join(out))


# ---- Icons.

def diamond_icon(cx, cy, r, sw):
    pts = [(cx - r, cy - r * 0.3), (cx - r * 0.5, cy - r * 0.8), (cx + r * 0.5, cy - r * 0.8), (cx + r, cy - r * 0.3), (cx, cy + r * 0.9)]
    return (styled('<path d="M%s Z"/>' % " L".join("%s %s" % (f(x), f(y)) for x, y in pts), "#56d3f5", INK, sw) +
            '<path d="M%s %s L%s %s L%s %s L%s %s" fill="#b8f0ff" opacity="0.8"/>' % (
                f(cx - r * 0.5), f(cy - r * 0.8), f(cx - r * 0.2), f(cy - r * 0.3), f(cx), f(cy + r * 0.9), f(cx - r), f(cy - r * 0.3)))


def coin_icon(cx, cy, r, sw):
    return (styled('<circle cx="%s" cy="%s" r="%s"/>' % (f(cx), f(cy), f(r)), GOLD, INK, sw) +
            '<circle cx="%s" cy="%s" r="%s" fill="none" stroke="#d99a1e" stroke-width="%s"/>' % (f(cx), f(cy), f(r * 0.7), f(sw)) +
            pip_paw(cx, cy, r * 0.45, "#d99a1e"))


def pip_paw(cx, cy, r, colour):
    out = '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s"/>' % (f(cx), f(cy + r * 0.3), f(r * 0.55), f(r * 0.45), colour)
    for dx, dy in ((-0.6, -0.35), (-0.2, -0.75), (0.2, -0.75), (0.6, -0.35)):
        out += '<circle cx="%s" cy="%s" r="%s" fill="%s"/>' % (f(cx + dx * r), f(cy + dy * r), f(r * 0.22), colour)
    return out


def heart_icon(cx, cy, r, sw, colour="#ff6f91"):
    return gem("heart", cx, cy, r, colour, sw)


def shop_tab(kind, w, h):
    """A furniture shop tab: a rounded cream plate with the kind's first grade (or a dog) on it."""
    out = rrect(1, 1, w - 2, h - 2, min(w, h) * 0.18, CREAM, INK, max(1.2, min(w, h) / 30))
    if kind == "dog":
        picture = dog(1, 1, 80, 80)
    else:
        picture = furniture({"garden": "ground"}.get(kind, kind), 1, 80, 80)
    s = min(w, h) * 0.8 / 80
    return out + '<g transform="translate(%s %s) scale(%s)">%s</g>' % (f((w - 80 * s) / 2), f((h - 80 * s) / 2), f(s), picture)


def icon(name, w, h):
    m = min(w, h)
    sw = max(1.2, m / 20)
    cx, cy = w / 2, h / 2
    r = m * 0.4
    if name in ("star_0", "star_1", "star_mark", "result_star", "result_star_1", "result_star_2"):
        # star_0 and result_star_2 stand for a star not earned; the result's own star is an earned one.
        empty = name in ("star_0", "result_star_2")
        return gem("star", cx, cy, r * 1.1, "#d8cfc4" if empty else GOLD, sw)
    if name in ("diamond", "diamond_1"):
        return diamond_icon(cx, cy, r, sw)
    if name == "stage_icon_2":  # the special stage: a stage plate with a gold star on it
        return rrect(w * 0.1, h * 0.1, w * 0.8, h * 0.8, m * 0.18, "#8e6bd8", INK, sw) + gem("star", cx, cy, r * 0.7, GOLD, sw)
    if name == "coin":
        return coin_icon(cx, cy, r, sw)
    if name in ("life", "life_1", "heart_free"):
        return heart_icon(cx, cy, r, sw)
    if name == "life_0":
        return heart_icon(cx, cy, r, sw, "#d8cfc4")
    if name == "add_life":
        return heart_icon(cx, cy, r, sw) + text(cx + r * 0.6, cy + r, "+", m * 0.5, "#fff")
    if name in ("continue", "continue_event"):
        colour = "#56b4e9" if name == "continue" else "#cc79a7"
        return (rrect(w * 0.1, h * 0.25, w * 0.8, h * 0.5, m * 0.08, colour, INK, sw) +
                '<path d="M%s %s v%s" stroke="#fff" stroke-width="%s" stroke-dasharray="%s %s"/>' % (
                    f(w * 0.68), f(h * 0.3), f(h * 0.4), f(sw), f(sw * 1.5), f(sw)) +
                arrow(w * 0.38, cy, m * 0.36, 0, "#fff", sw * 0.8))
    if name == "sword":  # the hammer item
        return (rrect(cx - m * 0.06, cy - m * 0.05, m * 0.12, m * 0.45, m * 0.04, WOOD, INK, sw) +
                rrect(cx - m * 0.32, cy - m * 0.35, m * 0.64, m * 0.3, m * 0.08, "#9aa3ad", INK, sw))
    if name == "shuffle":
        return arrow(cx, cy - m * 0.14, m * 0.7, 0, "#4caf50", sw) + arrow(cx, cy + m * 0.16, m * 0.7, 180, "#f0a030", sw)
    if name in ("move_plus", "item_move_plus"):
        return (styled('<circle cx="%s" cy="%s" r="%s"/>' % (f(cx), f(cy), f(r)), "#4caf50", INK, sw) +
                text(cx, cy + m * 0.14, "+5", m * 0.38, "#fff"))
    if name == "item_pack":  # the store's starter pack: a present box
        return '<g transform="translate(%s %s)">%s</g>' % (f(cx - m / 2), f(cy - m / 2), gift(m, "#e57373", GOLD))
    if name == "icon_new":  # a yellow tag: something new to see
        return rrect(1, 1, w - 2, h - 2, min(w, h) * 0.3, GOLD, INK, 1.5) + text(w / 2, h * 0.7, "NEW", h * 0.55)
    if name == "icon_sale":  # a red tag with the word on it
        return rrect(1, 1, w - 2, h - 2, min(w, h) * 0.3, "#e0483e", INK, 1.5) + text(w / 2, h * 0.7, "SALE", h * 0.55)
    if name == "event_badge":
        return (styled('<path d="M%s %s l%s %s l%s %s l%s %s Z"/>' % (f(cx - m * 0.2), f(cy), f(-m * 0.1), f(m * 0.42), f(m * 0.3), f(-m * 0.2), f(m * 0.3), f(m * 0.2)),
                       "#e57373", INK, sw) + gem("circle", cx, cy - m * 0.05, r * 0.8, GOLD, sw) + gem("star", cx, cy - m * 0.05, r * 0.4, "#fff", sw * 0.6))
    if name in ("cat_face", "ad_cat"):
        out = dog(1, 1, 80, 80)
        return '<g transform="scale(%s %s)">%s</g>' % (f(w / 80), f(h / 80), out)
    if name == "ad_icon":  # watch a video: a little screen with a play mark
        return (rrect(w * 0.1, h * 0.2, w * 0.8, h * 0.55, m * 0.1, "#7e57c2", INK, sw) +
                styled('<path d="M%s %s l%s %s l%s %s Z"/>' % (f(cx - m * 0.1), f(h * 0.33), f(m * 0.22), f(m * 0.14), f(-m * 0.22), f(m * 0.14)), "#fff", INK, sw * 0.6) +
                rrect(w * 0.3, h * 0.78, w * 0.4, h * 0.08, m * 0.04, "#7e57c2", INK, sw * 0.6))
    if name in ("check", "item_check"):
        return (styled('<circle cx="%s" cy="%s" r="%s"/>' % (f(cx), f(cy), f(r)), "#4caf50", INK, sw) +
                '<path d="M%s %s l%s %s l%s %s" fill="none" stroke="#fff" stroke-width="%s" stroke-linecap="round" stroke-linejoin="round"/>' % (
                    f(cx - r * 0.5), f(cy), f(r * 0.35), f(r * 0.38), f(r * 0.65), f(-r * 0.75), f(sw * 1.6)))
    if name in ("item_lock", "stage_lock"):
        return padlock(cx, cy + m * 0.08, m * 0.3, "#b0b7bf", sw)
    if name == "finger":  # a paw that points
        return (styled('<ellipse cx="%s" cy="%s" rx="%s" ry="%s"/>' % (f(cx), f(cy + m * 0.12), f(m * 0.26), f(m * 0.3)), CREAM, INK, sw) +
                styled('<ellipse cx="%s" cy="%s" rx="%s" ry="%s"/>' % (f(cx), f(cy - m * 0.24), f(m * 0.09), f(m * 0.2)), CREAM, INK, sw) +
                pip_paw(cx, cy + m * 0.16, m * 0.16, "#f7b7c4"))
    if name == "hint_arrow":
        return arrow(cx, cy, m * 0.8, 90, GOLD, sw)
    if name == "loading_spinner":
        return "".join('<circle cx="%s" cy="%s" r="%s" fill="%s" opacity="%s"/>' % (
            f(cx + math.cos(math.radians(a)) * r * 0.8), f(cy + math.sin(math.radians(a)) * r * 0.8), f(m * 0.08), "#f0a030", f(0.25 + i / 10))
            for i, a in enumerate(range(0, 360, 45)))
    if name in ("twitter_logo", "LINE_icon02"):  # share: our own speech bubble with a heart
        colour = "#56b4e9" if name == "twitter_logo" else "#66bb6a"
        return (styled('<path d="M%s %s h%s a%s %s 0 0 1 %s %s v%s a%s %s 0 0 1 %s %s h%s l%s %s v%s a%s %s 0 0 1 %s %s v%s a%s %s 0 0 1 %s %s Z"/>' % (
            f(w * 0.25), f(h * 0.15), f(w * 0.5), f(m * 0.12), f(m * 0.12), f(m * 0.12), f(m * 0.12), f(h * 0.35), f(m * 0.12), f(m * 0.12),
            f(-m * 0.12), f(m * 0.12), f(-w * 0.3), f(-w * 0.12), f(h * 0.15), f(-h * 0.15), f(m * 0.12), f(m * 0.12), f(-m * 0.12), f(-m * 0.12),
            f(-h * 0.35), f(m * 0.12), f(m * 0.12), f(m * 0.12), f(-m * 0.12)), colour, INK, sw) +
                styled(shape_path("heart", cx, h * 0.42, m * 0.15), "#fff", "none", 0))
    if name in ("life_bar", "life_bar_bg"):
        return None
    if name == "flower_box_1" or name.startswith("flower_box"):
        full = name != "flower_box_1"
        out = rrect(w * 0.1, h * 0.45, w * 0.8, h * 0.45, m * 0.08, WOOD, INK, sw)
        if full:
            for i, x in enumerate((0.3, 0.5, 0.7)):
                colour = COLOURS[i][0] if name == "flower_box_3" else "#f29bb5"
                out += styled('<circle cx="%s" cy="%s" r="%s"/>' % (f(w * x), f(h * 0.38), f(m * 0.11)), colour, INK, sw)
                out += '<circle cx="%s" cy="%s" r="%s" fill="%s"/>' % (f(w * x), f(h * 0.38), f(m * 0.04), GOLD)
        else:
            out += '<path d="M%s %s h%s" stroke="#6cc070" stroke-width="%s" stroke-linecap="round"/>' % (f(w * 0.2), f(h * 0.45), f(w * 0.6), f(sw * 2))
        return out
    return None


def chara(name, w, h):
    """Enemies, bosses and the talk faces."""
    s = min(w, h)
    if name == "chara_user":  # the player's captain: a puppy in a cap
        return ('<g transform="scale(%s)">%s</g>' % (f(s / 80), dog(1, 4, 80, 80)) +
                styled('<path d="M%s %s q%s %s %s 0 Z"/>' % (f(s * 0.18), f(s * 0.2), f(s * 0.16), f(-s * 0.18), f(s * 0.34)), "#0072b2", INK, s / 40))
    m = re.match(r"chara_normal_(\d)", name)
    if m:
        return critter(s, COLOURS[int(m.group(1)) - 1][0]) + pip_shape(COLOURS[int(m.group(1)) - 1][1], s * 0.5, s * 0.8, s * 0.1, CREAM)
    if name == "chara_normal2_1":
        return critter(s, "#8e7cc3", eyes="angry", horns=True)
    m = re.match(r"chara_(\d)", name)
    if m:  # bosses: crowned, in the order of the boss table's colours
        return critter(s, ["#d55e00", "#0072b2", "#009e73", "#e69f00", "#cc79a7"][int(m.group(1)) - 1], eyes="angry", crown=True, big=1.05)
    raise KeyError(name)


# ---- Text pictures: captions set in the game's rounded face, in both languages.
# English name -> (English, Japanese) captions. Sample captions where the code gives no meaning.
CAPTIONS = {
    "tx_item": ("Inventory", "アイテム所持数"), "achieve": ("Goals", "たっせい"), "event": ("Event", "イベント"), "event_explanation": ("How to play", "あそびかた"),
    "event_present": ("Gifts", "プレゼント"), "event_ranking": ("Ranking", "ランキング"), "go_home": ("Home", "おうち"),
    "go_out": ("Go out", "おでかけ"), "logo_1": ("Play", "あそぶ"), "logo_2": ("OK", "OK"), "logo_3": ("Close", "とじる"),
    "logo_4": ("Back", "もどる"), "logo_13": ("Buy", "かう"), "logo_14": ("Use", "つかう"), "logo_15": ("Share", "シェア"),
    "logo_20": ("Next", "つぎへ"), "logo_24": ("Map", "マップ"), "logo_28": ("Retry", "もういちど"), "logo_29": ("Give up", "あきらめる"),
    "logo_30": ("Bonus!", "ボーナス！"), "logo_32": ("Items", "アイテム"), "logo_33": ("Shop", "ショップ"), "logo_34": ("Gift", "おくる"),
    "logo_36": ("Send", "おくる"), "logo_37": ("Get", "もらう"), "logo_40": ("Start", "スタート"), "menu": ("Menu", "メニュー"),
    "shop": ("Shop", "ショップ"), "bt_t_start": ("Start", "スタート"), "goods_shop": ("Goods", "グッズ"), "bt_visit": ("Visit", "あそびにいく"),
    "dog_ranking": ("Dog ranking", "わんこランキング"), "camera": ("Photo", "しゃしん"), "difficult": ("Hard", "むずかしい"),
    "normal": ("Normal", "ふつう"), "tx_level_up": ("Level up!", "レベルアップ！"), "title_logo": ("Burrowbay", "バロウベイ"),
    "new_record_tx": ("New record!", "しんきろく！"), "tx_achieve": ("Achievement!", "たっせい！"),
}
TEXTS = {
    "title_start": "Tap to start", "logo_clear": "Clear!", "efect_5": "Game over", "efect_6": "Clear!",
    "efect_12": "Time up!", "efect_13": "No moves left", "efect_14": "手数切れ！", "efect_15": "Game over",
    "efect_16": "ゲームオーバー", "efect_17": "Try again", "efect_18": "ざんねん！", "combo_good": "Good!",
    "combo_great": "Great!", "combo_excellent": "Excellent!", "moves_5_left": "5 moves left!", "tx_plus5": "+5 moves",
    "tx_plus15sec": "+15 sec", "cat_bonus_tx": "Dog bonus!", "login_bonus_tx": "Login bonus!", "slow_logo": "Slow", "login_bonus_frame_2": None,
}
SETTING_TEXTS = {3: "Life notice", 5: "ライフのお知らせ", 8: "Button language", 9: "ボタンの言語", 10: "Language", 11: "言語",
                 12: "Your name", 13: "なまえ", 14: "Dog names", 15: "わんこの名前", 16: "Help", 17: "ヘルプ",
                 18: "Puppy notice", 19: "こいぬのお知らせ", 20: "News notice", 21: "お知らせ", 22: "Block style", 23: "ブロックの絵"}


def caption_text(name):
    if name in TEXTS:
        return TEXTS[name]
    m = re.match(r"tx_setting_(\d+)$", name)
    if m:
        return SETTING_TEXTS[int(m.group(1))]
    jp = name.endswith("_jp")
    base = name[:-3] if jp else name
    if base in CAPTIONS:
        return CAPTIONS[base][1 if jp else 0]
    return None


def caption(name, w, h):
    words = caption_text(name)
    if words is None:
        return None
    big = name.startswith(("efect", "combo", "logo_clear", "title_logo", "moves", "new_record", "tx_level", "cat_bonus"))
    setting = name.startswith("tx_setting")
    wide = sum(2 if ord(ch) > 0x2e80 else 1.15 for ch in words)
    size = min(h * (0.62 if not setting else 0.72), w * 1.6 / max(wide, 1))
    fill = {"efect_5": "#9e9e9e", "efect_15": "#9e9e9e", "efect_16": "#9e9e9e", "efect_17": "#9e9e9e", "efect_18": "#9e9e9e"}.get(name, GOLD if big else "#fff")
    if setting:
        return text(w * 0.02, h * 0.74, words, size, INK, "none", 0, anchor="start")
    if name.startswith("title_logo"):  # the game's name on a cream banner, with paw prints
        size = min(h * 0.36, w * 1.5 / max(wide, 1))
        out = plate(w, h * 0.78, CREAM, h * 0.3, max(3, h / 40))
        out = '<g transform="translate(0 %s)">%s</g>' % (f(h * 0.1), out)
        for i, (x, y) in enumerate(((0.1, 0.16), (0.18, 0.08), (0.84, 0.84), (0.92, 0.76))):
            out += pip_paw(w * x, h * y, h * 0.07, ["#d98a3d", "#56b4e9"][i // 2])
        return out  # the title scene writes the name on it
    if name == "title_start":  # the scene's caption sits on it, in the chosen language
        return plate(w, h, "#f0a030", min(w, h) * 0.45, max(2, h / 18))
    out = ""
    if not big:  # button captions sit on a small rounded plate
        out = plate(w, h, "#f0a030", min(w, h) * 0.45, max(2, h / 18))
        size = min(size, h * 0.5)
    return out + text(w / 2, h / 2 + size * 0.36, words, size, fill, INK, size * 0.2)


# ---- Scenery: backgrounds, cells, furniture, food.

def map_background(name, w, h):
    """A meadow with a winding path; normal worlds by season, hard worlds at dusk."""
    hard = name.startswith("bg_d_")
    n = int(name.rsplit("_", 1)[1]) if name[-1].isdigit() else 0
    grounds = ["#9fd18b", "#b7d98b", "#e8c07a", "#dfe8ef", "#a7c8a0"] if not hard else ["#6f7fa8", "#7a6aa0"]
    skyc = ["#cdeefa", "#d8f1ff", "#ffe3c2", "#eef6fb", "#cdeefa"] if not hard else ["#39406b", "#4a3a6b"]
    g, sk = grounds[(n - 1) % len(grounds)], skyc[(n - 1) % len(skyc)]
    k = w / 480.0  # drawn for a 480 wide picture
    step = 300 * k
    out = ['<rect width="%d" height="%d" fill="%s"/>' % (w, h, g)]
    out.append('<rect width="%d" height="%s" fill="%s"/>' % (w, f(min(h * 0.12, 200 * k)), sk))
    for i in range(int(h / step) + 1):  # rolling hills
        out.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s" opacity="0.55"/>' % (
            f((i * 170 * k) % w), f(i * step + 100 * k), f(w * 0.45), f(120 * k), lighten(g, 0.18 if i % 2 else -0.06)))
    path = "M%s %s" % (f(w * 0.5), 0)
    for i in range(int(h / step) + 2):
        x = w * (0.25 if i % 2 else 0.75)
        path += " Q%s %s %s %s" % (f(x), f(i * step + step / 2), f(w * 0.5), f((i + 1) * step))
    out.append('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" opacity="0.8"/>' % (
        path, lighten("#e0c08a", -0.1 if hard else 0), f(60 * k)))
    out.append('<path d="%s" fill="none" stroke="#fff" stroke-width="%s" stroke-dasharray="%s %s" opacity="0.6"/>' % (
        path, f(5 * k), f(14 * k), f(18 * k)))
    for i in range(int(h / (60 * k))):  # trees and bushes, placed by a fixed rule
        x = (i * 131 + n * 47) % 480 * k
        y = (i * 211 + n * 89) % max(1, int(h))
        out.append('<circle cx="%s" cy="%d" r="%s" fill="%s" stroke="%s" stroke-width="%s"/>' % (
            f(x), y, f((16 + i % 3 * 6) * k), lighten("#4f9a5a" if not hard else "#4b5a86", (i % 3) * 0.1), INK, f(2 * k)))
    if hard:
        for i in range(20):
            out.append('<circle cx="%s" cy="%s" r="%s" fill="#fff" opacity="0.8"/>' % (
                f((i * 97) % 480 * k), f((i * 53) % int(200 * k + 1)), f(1.5 * k)))
    return "".join(out)


def title_background(w, h):
    out = ['<defs><linearGradient id="s" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#bfe3f2"/>'
           '<stop offset="1" stop-color="#fff3da"/></linearGradient></defs>', '<rect width="%d" height="%d" fill="url(#s)"/>' % (w, h)]
    out.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#9fd18b" stroke="%s" stroke-width="3"/>' % (f(w * 0.3), f(h * 0.85), f(w * 0.6), f(h * 0.2), INK))
    out.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#8cc084" stroke="%s" stroke-width="3"/>' % (f(w * 0.85), f(h * 0.9), f(w * 0.5), f(h * 0.18), INK))
    for i, (x, y) in enumerate(((70, 120), (380, 180), (250, 70))):
        out.append('<g fill="#fff" opacity="0.9">%s</g>' % "".join(
            '<circle cx="%d" cy="%d" r="%d"/>' % (x + dx, y + dy, r) for dx, dy, r in ((0, 0, 22), (24, 6, 18), (-22, 8, 16))))
    for i, (b, x) in enumerate(((1, 90), (12, 240), (24, 380))):
        out.append('<g transform="translate(%d %d) scale(1.3)">%s</g>' % (x - 52, int(h * 0.72), dog(b, [1, 4, 23][i], 80, 80)))
    return "".join(out)


def cell_background(name, s):
    return cell_tile(s, "#f5ead7" if name == "bg_block" else "#eadbc2")


def direction(name, s):
    # Conveyor arrows: a single chevron for the belt, a curved one for the ring.
    if name == "direction_1":
        return arrow(s / 2, s / 2, s * 0.7, 0, "#ffffff", s / 22)
    return ('<path d="M%s %s a%s %s 0 1 1 %s %s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round"/>' % (
        f(s * 0.25), f(s * 0.6), f(s * 0.25), f(s * 0.25), f(s * 0.45), f(-s * 0.15), INK, f(s * 0.16)) +
            '<path d="M%s %s a%s %s 0 1 1 %s %s" fill="none" stroke="#fff" stroke-width="%s" stroke-linecap="round"/>' % (
        f(s * 0.25), f(s * 0.6), f(s * 0.25), f(s * 0.25), f(s * 0.45), f(-s * 0.15), f(s * 0.09)) +
            arrow(s * 0.72, s * 0.5, s * 0.3, 100, "#fff", s / 26))


FURNITURE_COLOURS = ["#f0a030", "#56b4e9", "#cc79a7", "#4caf50"]  # grades 1..4


def furniture(kind, grade, w, h):
    colour = FURNITURE_COLOURS[grade - 1]
    sw = max(2.0, min(w, h) / 24)
    if kind == "bed":
        return (rrect(w * 0.05, h * 0.35, w * 0.9, h * 0.55, h * 0.2, lighten(colour, -0.1), INK, sw) +
                rrect(w * 0.12, h * 0.25, w * 0.76, h * 0.42, h * 0.18, lighten(colour, 0.45), INK, sw) +
                rrect(w * 0.16, h * 0.3, w * 0.25, h * 0.18, h * 0.08, "#fff", INK, sw * 0.7))
    if kind == "bowl":
        return (styled('<path d="M%s %s h%s l%s %s h%s Z"/>' % (f(w * 0.08), f(h * 0.35), f(w * 0.84), f(-w * 0.1), f(h * 0.5), f(-w * 0.64)), colour, INK, sw) +
                '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s" stroke="%s" stroke-width="%s"/>' % (
                    f(w / 2), f(h * 0.35), f(w * 0.42), f(h * 0.1), lighten(colour, -0.3), INK, f(sw)) +
                pip_paw(w / 2, h * 0.62, h * 0.16, lighten(colour, 0.5)))
    if kind == "pool":
        return ('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s" stroke="%s" stroke-width="%s"/>' % (
            f(w / 2), f(h / 2), f(w * 0.46), f(h * 0.42), colour, INK, f(sw)) +
                '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#7fd3f5" stroke="%s" stroke-width="%s"/>' % (
            f(w / 2), f(h / 2), f(w * 0.36), f(h * 0.3), INK, f(sw * 0.6)) +
                '<path d="M%s %s q%s %s %s 0" stroke="#fff" stroke-width="%s" fill="none" stroke-linecap="round"/>' % (
            f(w * 0.35), f(h * 0.45), f(w * 0.08), f(-h * 0.08), f(w * 0.16), f(sw)))
    if kind == "toy":
        return gem(["circle", "star", "heart", "diamond"][grade - 1], w / 2, h / 2, min(w, h) * 0.4, colour, sw)
    if kind == "hurdle":
        return (rrect(w * 0.1, h * 0.2, w * 0.08, h * 0.72, sw, "#fff", INK, sw) + rrect(w * 0.82, h * 0.2, w * 0.08, h * 0.72, sw, "#fff", INK, sw) +
                rrect(w * 0.05, h * 0.3, w * 0.9, h * 0.14, h * 0.06, colour, INK, sw) + rrect(w * 0.05, h * 0.55, w * 0.9, h * 0.1, h * 0.05, lighten(colour, 0.3), INK, sw))
    if kind == "fence":
        out = rrect(0, h * 0.35, w, h * 0.2, h * 0.08, lighten(colour, 0.3), INK, sw)
        for x in range(int(w * 0.02), w, int(max(24, w / 12))):
            out += styled('<path d="M%s %s v%s l%s %s l%s %s v%s Z"/>' % (f(x), f(h * 0.95), f(-h * 0.7), f(h * 0.14), f(-h * 0.18),
                                                                     f(h * 0.14), f(h * 0.18), f(h * 0.7)), "#fff8ec", INK, sw)
        return out
    if kind == "ground":  # the floor: boards with staggered joints and a round rug in the middle
        board = max(12, h // 12)
        out = '<rect width="%d" height="%d" fill="%s"/>' % (w, h, lighten(colour, 0.62))
        seam = lighten(colour, 0.2)
        for i, y in enumerate(range(0, h, board)):
            out += '<rect y="%d" width="%d" height="%s" fill="%s" opacity="0.45"/>' % (y, w, f(max(1.0, board / 20)), seam)
            for x in range((i * 3 % 4) * w // 8 + w // 16, w, w // 2):
                out += '<rect x="%d" y="%d" width="%s" height="%d" fill="%s" opacity="0.35"/>' % (x, y, f(max(1.0, board / 20)), board, seam)
        cx, cy, rx, ry = w / 2, h * 0.56, w * 0.36, h * 0.27
        out += '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s" stroke="%s" stroke-width="%s" opacity="0.9"/>' % (
            f(cx), f(cy), f(rx), f(ry), lighten(colour, 0.4), lighten(colour, -0.15), f(sw))
        out += '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="none" stroke="%s" stroke-width="%s" stroke-dasharray="%s %s"/>' % (
            f(cx), f(cy), f(rx * 0.82), f(ry * 0.78), lighten(colour, 0.75), f(sw * 0.8), f(sw * 1.5), f(sw * 1.5))
        return out
    if kind == "back_ground":  # the wall of the room
        out = '<rect width="%d" height="%d" fill="%s"/>' % (w, h, lighten(colour, 0.7))
        for x in range(0, w, 32):
            out += '<rect x="%d" y="0" width="14" height="%d" fill="%s" opacity="0.35"/>' % (x, h, lighten(colour, 0.4))
        out += '<rect y="%s" width="%d" height="%s" fill="%s" stroke="%s" stroke-width="2"/>' % (f(h * 0.85), w, f(h * 0.15), WOOD, INK)
        return out
    if kind == "food":
        return food(grade, 3, w, h, bowl_shown=True)
    raise KeyError(kind)


def food(kind, portion, w, h, bowl_shown=False):
    """A heap of food; portion 1 is full, 3 the last bit."""
    colour = ["#b86b35", "#e0a85f", "#d55e00", "#8d6e63"][kind - 1]
    sw = max(1.2, min(w, h) / 20)
    heap = {1: 0.6, 2: 0.42, 3: 0.24}[portion]
    out = ""
    if bowl_shown:
        out += furniture("bowl", 1, w, h)
    count = {1: 7, 2: 5, 3: 3}[portion]
    for i in range(count):
        x = w * (0.25 + (i * 0.37) % 0.5)
        y = h * (0.75 - heap * ((i % 3) / 3.0) * 0.8) - (0 if not bowl_shown else h * 0.35)
        out += styled('<circle cx="%s" cy="%s" r="%s"/>' % (f(x), f(y), f(min(w, h) * 0.12)), colour, INK, sw)
    return out


def digit(name, w, h):
    n = name.split("_")[1]
    size = h * 1.0
    return text(w / 2, h * 0.86, n, size, "#fff", INK, size * 0.18)


# ---- Names to pictures.

FRAMES = {"window_frame", "result_window", "description_frame", "item_frame", "treasure_frame", "life_frame",
          "result_star_frame", "login_bonus_frame_1", "login_bonus_frame_2", "check_box", "shop_row", "ranking_row", "reward_row",
          "present_row", "baloon"}
GAUGES = {"level_gauge", "star_gauge", "star_gauge_bg", "time_gauge", "slow_gauge", "boss_gauge", "life_bar", "life_bar_bg", "slider_bg", "slider_fill"}
# Pictures drawn at a size of their own: frames that stretch by their borders, flat fills.
NATIVE = {"window_frame": (128, 128), "fade": (16, 16), "fillter": (16, 16)}
DEFAULTS = [  # (leading pattern, width, height) for names no scene sizes
    ("block_", 46, 46), ("chara_", 64, 64), (r"dog_\d", 80, 80), ("bg_s_", 276, 2000), ("bg_d_", 276, 2000), ("bg_3", 480, 800), ("frame_6_", 90, 90),
    ("shop_icon_", 100, 76), ("bed_", 128, 96), ("bowl_", 64, 48), ("pool_", 128, 80), ("toy_", 48, 48), ("hurdle_", 112, 80),
    ("fence_", 480, 64), ("ground_", 480, 480), ("back_ground_", 480, 320), ("efect_", 400, 120), ("combo_", 320, 90),
    ("tx_level_up", 300, 80), ("tx_plus", 200, 60), ("cat_bonus_tx", 300, 80), ("login_bonus_tx", 320, 80), ("login_bonus_frame", 96, 96),
    ("flower_box", 80, 80), ("num_", 22, 30),
]


BLOCK, CELL = 46, 50  # the block's sprite and the board cell
CELL_KINDS = {6, 13, 32, 34, 37, 38, 39}
BLOCK_SIZES_SEEN = {33}  # black holes: the size the board's hole sprite has


# The countries a ranking row shows a flag for: plain geometric flags in the sheet's soft outline.
FLAGS = ("JP", "US", "GB", "KR", "TW", "CN", "FR", "DE")


def flag(name, w, h):
    sw = max(1.0, min(w, h) / 16)
    r = min(w, h) * 0.12
    inner = []
    if name == "JP":
        inner.append('<rect width="%s" height="%s" fill="#fff"/>' % (f(w), f(h)))
        inner.append('<circle cx="%s" cy="%s" r="%s" fill="#d62839"/>' % (f(w / 2), f(h / 2), f(h * 0.3)))
    elif name == "US":
        for i in range(7):
            inner.append('<rect y="%s" width="%s" height="%s" fill="%s"/>' % (
                f(h * i / 7), f(w), f(h / 7), "#d62839" if i % 2 == 0 else "#fff"))
        inner.append('<rect width="%s" height="%s" fill="#2b4a8b"/>' % (f(w * 0.45), f(h * 4 / 7)))
    elif name == "GB":
        inner.append('<rect width="%s" height="%s" fill="#2b4a8b"/>' % (f(w), f(h)))
        inner.append('<path d="M0 0 L%s %s M%s 0 L0 %s" stroke="#fff" stroke-width="%s"/>' % (f(w), f(h), f(w), f(h), f(h * 0.18)))
        inner.append('<path d="M%s 0 V%s M0 %s H%s" stroke="#fff" stroke-width="%s"/>' % (f(w / 2), f(h), f(h / 2), f(w), f(h * 0.32)))
        inner.append('<path d="M%s 0 V%s M0 %s H%s" stroke="#d62839" stroke-width="%s"/>' % (f(w / 2), f(h), f(h / 2), f(w), f(h * 0.18)))
    elif name == "KR":
        inner.append('<rect width="%s" height="%s" fill="#fff"/>' % (f(w), f(h)))
        cx, cy, rr = w / 2, h / 2, h * 0.26
        inner.append('<path d="M%s %s A%s %s 0 0 1 %s %s Z" fill="#d62839"/>' % (f(cx - rr), f(cy), f(rr), f(rr), f(cx + rr), f(cy)))
        inner.append('<path d="M%s %s A%s %s 0 0 0 %s %s Z" fill="#2b4a8b"/>' % (f(cx - rr), f(cy), f(rr), f(rr), f(cx + rr), f(cy)))
    elif name == "TW":
        inner.append('<rect width="%s" height="%s" fill="#d62839"/>' % (f(w), f(h)))
        inner.append('<rect width="%s" height="%s" fill="#2b4a8b"/>' % (f(w / 2), f(h / 2)))
        inner.append('<circle cx="%s" cy="%s" r="%s" fill="#fff"/>' % (f(w / 4), f(h / 4), f(h * 0.12)))
    elif name == "CN":
        inner.append('<rect width="%s" height="%s" fill="#d62839"/>' % (f(w), f(h)))
        inner.append(gem("star", w * 0.22, h * 0.3, h * 0.18, GOLD, 0.5))
    elif name in ("FR", "DE"):
        colours = ("#2b4a8b", "#fff", "#d62839") if name == "FR" else ("#222", "#d62839", GOLD)
        for i, c in enumerate(colours):
            if name == "FR":
                inner.append('<rect x="%s" width="%s" height="%s" fill="%s"/>' % (f(w * i / 3), f(w / 3), f(h), c))
            else:
                inner.append('<rect y="%s" width="%s" height="%s" fill="%s"/>' % (f(h * i / 3), f(w), f(h / 3), c))
    clip = '<clipPath id="c"><rect x="%s" y="%s" width="%s" height="%s" rx="%s"/></clipPath>' % (
        f(sw / 2), f(sw / 2), f(w - sw), f(h - sw), f(r))
    return (clip + '<g clip-path="url(#c)">%s</g>' % "".join(inner) +
            '<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="none" stroke="%s" stroke-width="%s"/>' % (
                f(sw / 2), f(sw / 2), f(w - sw), f(h - sw), f(r), INK, f(sw)))


def family(name):
    return re.sub(r"_\d+$", "", name)


def sizes(rows):
    """Each name's size: its own, its language twin's, its family's, then the prefix default."""
    own = {n: (w, h) for n, w, h in rows if w > 0 and h > 0}
    fam = {}
    for n, (w, h) in own.items():
        fw, fh = fam.get(family(n), (0, 0))
        fam[family(n)] = (max(fw, w), max(fh, h))
    # Every dog frame at one size, the largest a scene shows a dog at, so a motion never changes scale.
    dogs = [wh for n, wh in own.items() if re.match(r"dog_\d", n)]
    if dogs:
        biggest = max(dogs)
    out = {}
    for n, _, _ in rows:
        m = re.match(r"block_(\d+)_", n)
        if m and int(m.group(1)) not in BLOCK_SIZES_SEEN:
            # Board pictures at the board's sizes, whatever icon also shows them: blocks and their marks
            # on the block's sprite, plates, cages and doors over the whole cell.
            size = CELL if int(m.group(1)) in CELL_KINDS else BLOCK
            out[n] = (size, size)
            continue
        if re.match(r"dog_\d", n) and dogs:
            out[n] = biggest
            continue
        twin = n[:-3] if n.endswith("_jp") else n + "_jp"
        size = NATIVE.get(n) or own.get(n) or own.get(twin) or (fam.get(family(n)) if not n.startswith("food_") else None)
        if not size:
            size = next(((w, h) for p, w, h in DEFAULTS if re.match(p, n)), None)
        if not size and n.startswith("food_"):
            size = (48, 32) if n.count("_") == 2 else (64, 64)
        if not size and caption_text(n):
            size = (160, 56)
        out[n] = size or (64, 64)
    return out


def draw(name, w, h):
    """(sheet, svg text) for one sprite name."""
    m = re.match(r"block_(\d+)_(\d+)(?:_(\d+))?$", name)
    if m:
        kind, variant, colour = int(m.group(1)), int(m.group(2)), m.group(3)
        if colour:  # the colour seeds: seed, sprout and flower of one block colour
            return "blocks", svg(w, h, scale_box(flower(100, variant, COLOURS[int(colour) - 1][0]), w, h))
        return "blocks", svg(w, h, scale_box(block_picture(kind, variant, 100), w, h))
    m = re.match(r"dog_(\d+)_(\d+)$", name)
    if m:
        breed = int(m.group(1))
        return "dogs_%d" % ((breed - 1) // 8 + 1), svg(w, h, dog(breed, int(m.group(2)), w, h))
    # The map avatar: the first breed in one of its poses; frame_6_9 is it sitting on the map.
    m = re.match(r"dog_(\d)$", name)
    if m:
        return "dogs_1", svg(w, h, dog(1, int(m.group(1)), w, h))
    if name == "frame_6_9":
        return "map", svg(w, h, dog(1, 4, w, h))
    m = re.match(r"object_(\d)(?:_(\d))?$", name)
    if m:
        return "map", svg(w, h, cloud(int(m.group(1)), int(m.group(2) or 1), w, h))
    if name == "login_bonus_light":
        # A soft golden glow with rays behind today's cell.
        cx, cy, r = w / 2, h / 2, min(w, h) / 2
        rays = "".join('<path d="M%s %s L%s %s L%s %s Z" fill="#fff3b0" opacity="0.7"/>' % (
            f(cx), f(cy), f(cx + r * math.cos(a - 0.12)), f(cy + r * math.sin(a - 0.12)),
            f(cx + r * math.cos(a + 0.12)), f(cy + r * math.sin(a + 0.12)))
            for a in [i * math.pi / 6 for i in range(12)])
        return "effects", svg(w, h, rays + '<circle cx="%s" cy="%s" r="%s" fill="#ffe066" opacity="0.55"/>' % (
            f(cx), f(cy), f(r * 0.55)))
    if name == "touch_ring":
        return "effects", svg(w, h, '<circle cx="%s" cy="%s" r="%s" fill="none" stroke="#fff" stroke-width="%s" opacity="0.9"/>' % (
            f(w / 2), f(h / 2), f(min(w, h) * 0.42), f(min(w, h) / 12)))
    if name.startswith("chara_"):
        return "blocks", svg(w, h, scale_box(chara(name, 100, 100), w, h))
    if name in ("bg_block", "bg_block_2"):
        return "blocks", svg(w, h, scale_box(cell_background(name, 100), w, h))
    if name.startswith("direction_"):
        return "blocks", svg(w, h, scale_box(direction(name, 100), w, h))
    if name.startswith(("bg_s_", "bg_d_")):
        # The scrolling maps stretch their background over 720 x 5200 units: drawn at that shape,
        # small enough for one sheet; the soft shapes stand the scaling.
        return "map_bg", svg(w, h, map_background(name, w, h))
    if name in ("bg_old_map", "bg_3"):
        return "map", svg(w, h, map_background(name, w, h))
    if name == "title_bg":
        return "map", svg(w, h, title_background(w, h))
    if name.startswith("frame_6_"):
        return "map", stage_frame(name, w, h)
    if name in ("bt_mix_on", "bt_mix_off"):  # the breeding control: pink when the dog may breed, grey when not
        return "ui", svg(w, h, plate(w, h, "#f07aa0" if name == "bt_mix_on" else "#b0aaa4", min(w, h) * 0.45,
                                     max(2.0, min(w, h) / 18)))
    if name.startswith("btn_"):
        return "ui", button(name, w, h)
    if name.startswith("roulette_"):
        return "ui", svg(w, h, roulette(name, w, h))
    if name in FLAGS:
        return "icons", svg(w, h, flag(name, w, h))
    if name in FRAMES:
        return "ui", frame(name, w, h)
    if name in GAUGES:
        return "ui", gauge(name, w, h)
    if name in ("header_bg", "footer_bg"):
        return "ui", bar(name, w, h)
    if name in ("fade", "fillter"):
        return "effects", svg(w, h, '<rect width="%d" height="%d" fill="#000" opacity="%s"/>' % (w, h, "1" if name == "fade" else "0.55"))
    if name.startswith("num_"):
        return "icons", svg(w, h, digit(name, w, h))
    m = re.match(r"shop_icon_(.+)_(\d)$", name)
    if m:
        return "shop", svg(w, h, plate(w, h, "#fff8ec", min(w, h) * 0.2) +
                           '<g transform="translate(%s %s) scale(0.7)">%s</g>' % (f(w * 0.15), f(h * 0.1), furniture(m.group(1), int(m.group(2)), w, h)))
    m = re.match(r"food_(\d)_(\d)$", name)
    if m:
        return "room", svg(w, h, food(int(m.group(1)), int(m.group(2)), w, h))
    m = re.match(r"(bed|bowl|pool|toy|hurdle|fence|ground|back_ground|food)_(\d)$", name)
    if m:
        return "room", svg(w, h, furniture(m.group(1), int(m.group(2)), w, h))
    m = re.match(r"s_bt_(dog|bed|bowl|pool|garden|toy|food|fence|hurdle)$", name)
    if m:
        return "ui", svg(w, h, shop_tab(m.group(1), w, h))
    body = icon(name, w, h)
    if body:
        return "icons", svg(w, h, body)
    body = caption(name, w, h)
    if body:
        return "text", svg(w, h, body)
    raise KeyError("no picture for " + name)


def roulette(name, w, h):
    """The roulette: a wooden ring for the board, a plain disc the sectors fill, a pointer."""
    cx, cy, r = w / 2, h / 2, min(w, h) / 2
    sw = max(2.0, r / 20)
    if name == "roulette_board":
        return ('<circle cx="%s" cy="%s" r="%s" fill="%s" stroke="%s" stroke-width="%s"/>' % (f(cx), f(cy), f(r - sw), WOOD, INK, f(sw)) +
                '<circle cx="%s" cy="%s" r="%s" fill="%s"/>' % (f(cx), f(cy), f(r * 0.9), PAPER))
    if name == "roulette_sector":
        return '<circle cx="%s" cy="%s" r="%s" fill="#ffffff" stroke="%s" stroke-width="%s"/>' % (f(cx), f(cy), f(r * 0.9), lighten(INK, 0.4), f(sw * 0.6))
    # The pointer: a drop pointing down at the wheel.
    return styled('<path d="M%s %s L%s %s A%s %s 0 1 0 %s %s Z"/>' % (f(cx), f(h - sw), f(cx - w * 0.4), f(h * 0.4),
                                                                      f(w * 0.4), f(w * 0.4), f(cx + w * 0.4), f(h * 0.4)), "#ff6f61", INK, sw)


def scale_box(body, w, h):
    """A picture drawn in a 100 x 100 box, fitted to w x h."""
    return '<g transform="scale(%s %s)">%s</g>' % (f(w / 100), f(h / 100), body)


def main():
    rows = []
    with open(LIST, encoding="utf-8") as fh:
        for line in fh:
            parts = line.split()
            if len(parts) >= 3:
                w, h = int(parts[1]), int(parts[2])
                # Shown at several sizes: the largest of those sizes, so one use at least matches it.
                seen = [tuple(map(int, wh.split("x"))) for wh in parts[4].split(",")] if len(parts) > 4 and parts[4] != "-" else []
                if len(seen) > 1:
                    w, h = max(seen, key=lambda wh: (wh[0] * wh[1], wh))
                rows.append((parts[0], w, h))
    size = sizes(rows)
    # Files this script drew are rewritten; a file without its mark is an artist's and stays.
    old = {}
    for folder, _, files in os.walk(OUT):
        for name in files:
            if name.endswith(".svg"):
                old[os.path.join(folder, name)] = generated(os.path.join(folder, name))
    hand = {os.path.basename(p)[:-4]: p for p, mine in old.items() if not mine}
    areas = {}
    written = set()
    for name, _, _ in rows:
        w, h = size[name]
        sheet, text_ = draw(name, w, h)
        areas[sheet] = areas.get(sheet, 0) + w * h
        if name in hand:
            continue
        path = os.path.join(OUT, sheet, name + ".svg")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as out:
            out.write(text_)
        written.add(path)
    for path, mine in old.items():
        if mine and path not in written:
            os.remove(path)
    for sheet in sorted(areas):
        print("%-10s %8d px (%d%% of 2048 x 2048)" % (sheet, areas[sheet], 100 * areas[sheet] // (2048 * 2048)))


if __name__ == "__main__":
    sys.exit(main())
