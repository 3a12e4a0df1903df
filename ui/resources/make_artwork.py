#!/usr/bin/python3
"""Draws all of the game's artwork and writes it next to this script.

    /usr/bin/python3 ui/resources/make_artwork.py

Needs Pillow (Debian: python3-pil) and the DejaVu fonts (fonts-dejavu-core and
fonts-dejavu-extra, for the condensed faces of the card indices).
Everything is drawn as vector shapes at several times the final size and then
reduced with a Lanczos filter, which gives smooth edges. The output is the same
on every run, so the generated files can live in version control.

Output (paths relative to this folder):
  cards/card01.jpg .. card52.jpg   card faces, 89 x 129
  cards/card53.gif .. card68.gif   jokers, placeholders and card backs, 71 x 96
  cards/cardbox.gif                the deck control's card box, 32 x 39, 16 colours
  toolbar/*.png                    six 16 x 16 tool bar pictures
  icon/orvandel-poker*.png         program icon, 72 x 72 plus desktop sizes
  logo.png                         maker's logo for the splash window, 175 x 214
  resources.qrc                    Qt resource list of all the above

Every picture also comes at twice its size, named with "@2x" before the extension
(cards/card01@2x.jpg is 178 x 258): Qt's naming for screens with a device pixel ratio of 2.
It is drawn from the same shapes, so it is the same picture with twice the detail, never
the small one enlarged.
"""

import math
import os
import random

from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont

HERE = os.path.dirname(os.path.abspath(__file__))
FONT_DIR = "/usr/share/fonts/truetype/dejavu"

TABLE_GREEN = (0, 128, 0)
RED = (204, 20, 36)
BLACK = (24, 24, 28)
INK = (40, 32, 30)
WHITE = (255, 255, 255)
GOLD = (236, 184, 44)
GOLD_DARK = (176, 124, 20)
SKIN = (252, 222, 190)
SKIN_SHADE = (226, 182, 146)

SPADES, DIAMONDS, CLUBS, HEARTS = range(4)
SUIT_COLOUR = {SPADES: BLACK, DIAMONDS: RED, CLUBS: BLACK, HEARTS: RED}


def font(name, size):
    return ImageFont.truetype(os.path.join(FONT_DIR, name), int(round(size)))


# ---------------------------------------------------------------- geometry


def quad(p0, p1, p2, n=16):
    """Points of a quadratic Bezier curve, p0 excluded."""
    out = []
    for i in range(1, n + 1):
        t = i / n
        a, b, c = (1 - t) ** 2, 2 * (1 - t) * t, t * t
        out.append((a * p0[0] + b * p1[0] + c * p2[0], a * p0[1] + b * p1[1] + c * p2[1]))
    return out


def cubic(p0, p1, p2, p3, n=24):
    """Points of a cubic Bezier curve, p0 excluded."""
    out = []
    for i in range(1, n + 1):
        t = i / n
        a, b, c, d = (1 - t) ** 3, 3 * (1 - t) ** 2 * t, 3 * (1 - t) * t * t, t**3
        out.append(
            (
                a * p0[0] + b * p1[0] + c * p2[0] + d * p3[0],
                a * p0[1] + b * p1[1] + c * p2[1] + d * p3[1],
            )
        )
    return out


def ellipse_pts(cx, cy, rx, ry, n=64, a0=0.0, a1=2 * math.pi):
    return [
        (cx + rx * math.cos(a0 + (a1 - a0) * i / n), cy + ry * math.sin(a0 + (a1 - a0) * i / n))
        for i in range(n + 1)
    ]


def transform(pts, sx=1.0, sy=1.0, dx=0.0, dy=0.0, angle=0.0, about=(0.0, 0.0)):
    ca, sa = math.cos(angle), math.sin(angle)
    out = []
    for x, y in pts:
        x, y = x * sx, y * sy
        x, y = x - about[0], y - about[1]
        x, y = x * ca - y * sa, x * sa + y * ca
        out.append((x + about[0] + dx, y + about[1] + dy))
    return out


class Pen:
    """Draws in base pixel units onto an image that is `scale` times larger.

    A point (x, y) lands at ((x * sx + ox) * scale, (y * sy + oy) * scale), so a pen can also
    stretch or move a group of shapes."""

    def __init__(self, img, scale, ox=0.0, oy=0.0, sx=1.0, sy=1.0):
        self.img = img
        self.s = scale
        self.ox, self.oy = ox, oy
        self.sx, self.sy = sx, sy
        self.k = math.sqrt(sx * sy)
        self.d = ImageDraw.Draw(img, "RGBA" if img.mode == "RGB" else None)

    def sub(self, sx=1.0, sy=1.0, dx=0.0, dy=0.0):
        """A pen whose shapes are scaled by (sx, sy) and then moved by (dx, dy)."""
        return Pen(self.img, self.s, self.ox + dx * self.sx, self.oy + dy * self.sy, self.sx * sx, self.sy * sy)

    def about(self, k, cx, cy, dx=0.0, dy=0.0):
        """A pen that scales by k about (cx, cy) and then moves by (dx, dy)."""
        return self.sub(k, k, cx - k * cx + dx, cy - k * cy + dy)

    def xy(self, x, y):
        return ((x * self.sx + self.ox) * self.s, (y * self.sy + self.oy) * self.s)

    def p(self, pts):
        return [self.xy(x, y) for x, y in pts]

    def w(self, width):
        return max(1, int(round(width * self.k * self.s)))

    def poly(self, pts, fill=None, outline=None, width=0.0):
        pts = self.p(pts)
        if fill is not None:
            self.d.polygon(pts, fill=fill)
        if outline is not None and width > 0:
            self.d.line(pts + [pts[0]], fill=outline, width=self.w(width), joint="curve")

    def line(self, pts, fill, width):
        self.d.line(self.p(pts), fill=fill, width=self.w(width), joint="curve")
        for x, y in (pts[0], pts[-1]):  # round caps
            self.dot(x, y, width / 2, fill)

    def dot(self, cx, cy, r, fill):
        self.ellipse(cx, cy, r, r, fill)

    def _box(self, x0, y0, x1, y1, inclusive=True):
        a, b = self.xy(x0, y0)
        c, d = self.xy(x1, y1)
        return [a, b, c - 1, d - 1] if inclusive else [a, b, c, d]

    def ellipse(self, cx, cy, rx, ry, fill=None, outline=None, width=0.0):
        w = self.w(width) if outline is not None else 0
        self.d.ellipse(self._box(cx - rx, cy - ry, cx + rx, cy + ry, False), fill=fill, outline=outline, width=w)

    def rect(self, x0, y0, x1, y1, fill=None, outline=None, width=0.0):
        w = self.w(width) if outline is not None else 0
        self.d.rectangle(self._box(x0, y0, x1, y1), fill=fill, outline=outline, width=w)

    def rrect(self, x0, y0, x1, y1, r, fill=None, outline=None, width=0.0):
        w = self.w(width) if outline is not None else 0
        self.d.rounded_rectangle(self._box(x0, y0, x1, y1), radius=r * self.k * self.s, fill=fill, outline=outline, width=w)

    def text(self, cx, cy, s, fnt_name, size, fill, anchor="mm", stroke=0.0, stroke_fill=None):
        f = font(fnt_name, size * self.k * self.s)
        self.d.text(
            self.xy(cx, cy),
            s,
            font=f,
            fill=fill,
            anchor=anchor,
            stroke_width=int(round(stroke * self.k * self.s)),
            stroke_fill=stroke_fill,
        )


def reduce(img, size):
    return img.resize(size, Image.LANCZOS)


# ------------------------------------------------------------ suit symbols


def _normalise(polys):
    xs = [x for p in polys for x, _ in p]
    ys = [y for p in polys for _, y in p]
    cx, cy = (min(xs) + max(xs)) / 2, (min(ys) + max(ys)) / 2
    h = max(ys) - min(ys)
    w = max(xs) - min(xs)
    return [[((x - cx) / h, (y - cy) / h) for x, y in p] for p in polys], w / h


def _heart_outline(n=160, xscale=0.93):
    pts = []
    for i in range(n):
        t = 2 * math.pi * i / n
        x = 16 * math.sin(t) ** 3 * xscale
        y = -(13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t))
        pts.append((x, y))
    return pts


def _stem(top_y, base_y, half_top, half_base, pinch):
    left = [(-half_top, top_y)] + quad((-half_top, top_y), (-pinch, base_y - 2), (-half_base, base_y))
    right = [(half_base, base_y)] + quad((half_base, base_y), (pinch, base_y - 2), (half_top, top_y))
    return left + right


def _make_suits():
    suits = {}
    suits[HEARTS] = _normalise([_heart_outline()])
    body = [(x * 0.98, -y * 1.02) for x, y in _heart_outline(xscale=0.95)]
    suits[SPADES] = _normalise([body, _stem(2.0, 23.0, 1.4, 7.2, 1.2)])
    r = 8.3
    club = [
        ellipse_pts(0, -8.6, r, r),
        ellipse_pts(-9.0, 4.6, r, r),
        ellipse_pts(9.0, 4.6, r, r),
        [(0, -8.6), (-9.0, 4.6), (9.0, 4.6)],
        _stem(2.0, 22.5, 1.5, 7.0, 1.3),
    ]
    suits[CLUBS] = _normalise(club)
    k = 0.86
    top, right, bottom, left = (0, -1), (0.74, 0), (0, 1), (-0.74, 0)
    dia = []
    for a, b in ((top, right), (right, bottom), (bottom, left), (left, top)):
        mid = ((a[0] + b[0]) / 2 * k, (a[1] + b[1]) / 2 * k)
        dia += [a] + quad(a, mid, b)
    suits[DIAMONDS] = _normalise([dia])
    return suits


SUITS = _make_suits()


def suit_polys(suit, cx, cy, h, flip=False, wscale=1.0):
    polys, _ = SUITS[suit]
    sign = -1 if flip else 1
    return [[(cx + sign * x * h * wscale, cy + sign * y * h) for x, y in p] for p in polys]


def draw_suit(pen, suit, cx, cy, h, colour=None, flip=False, wscale=1.0):
    colour = colour or SUIT_COLOUR[suit]
    for p in suit_polys(suit, cx, cy, h, flip, wscale):
        pen.poly(p, fill=colour)


def suit_mask(size, scale, suit, cx, cy, h, flip=False):
    m = Image.new("L", size, 0)
    draw_suit(Pen(m, scale), suit, cx, cy, h, colour=255, flip=flip)
    return m


def erode(mask, px):
    """Shrinks a mask by about px pixels (done in steps to keep it fast)."""
    while px > 0:
        step = min(px, 4)
        mask = mask.filter(ImageFilter.MinFilter(2 * step + 1))
        px -= step
    return mask


# ------------------------------------------------------------- card faces

FACE_W, FACE_H = 89, 129
FS = 8  # supersampling of the card faces
RANK_TEXT = {1: "A", 11: "J", 12: "Q", 13: "K"}
INDEX_FONT = "DejaVuSerifCondensed-Bold.ttf"


def glyph_mask(text, fnt_name, box_h, max_w, scale):
    """The text cropped tight and scaled to box_h pixels high (squeezed when too wide)."""
    f = font(fnt_name, 300)
    tmp = Image.new("L", (320 * max(1, len(text)), 420), 0)
    d = ImageDraw.Draw(tmp)
    x = 10
    for i, ch in enumerate(text):
        d.text((x, 40), ch, font=f, fill=255)
        adv = d.textlength(ch, font=f)
        # pull the digits of "10" together a little
        x += adv * (0.86 if len(text) > 1 else 1.0)
    tmp = tmp.crop(tmp.getbbox())
    w, h = tmp.size
    th = box_h * scale
    tw = w * th / h
    if tw > max_w * scale:
        tw = max_w * scale
    return tmp.resize((max(1, int(round(tw))), max(1, int(round(th)))), Image.LANCZOS)


def blank_card(w, h, scale, radius, border=(120, 120, 120), fill=WHITE, bg=TABLE_GREEN):
    img = Image.new("RGB", (w * scale, h * scale), bg)
    pen = Pen(img, scale)
    pen.rrect(0, 0, w, h, radius, fill=border)
    pen.rrect(0.75, 0.75, w - 0.75, h - 0.75, radius - 0.7, fill=fill)
    return img, pen


def draw_indices(img, suit, rank):
    """Rank and small suit in the top-left corner, and the same turned round at bottom-right."""
    colour = SUIT_COLOUR[suit]
    corner = Image.new("RGB", (16 * FS, 30 * FS), WHITE)
    cmask = Image.new("L", corner.size, 0)
    txt = RANK_TEXT.get(rank, str(rank))
    g = glyph_mask(txt, INDEX_FONT, 11.0, 12.0, FS)
    gm = Image.new("L", corner.size, 0)
    gm.paste(g, (int(round(8.0 * FS - g.size[0] / 2)), int(round(4.0 * FS))))
    cmask = ImageChops.lighter(cmask, gm)
    sm = suit_mask(corner.size, FS, suit, 8.0, 22.0, 9.4)
    cmask = ImageChops.lighter(cmask, sm)
    solid = Image.new("RGB", corner.size, colour)
    img.paste(solid, (int(round(1.0 * FS)), int(round(1.5 * FS))), cmask)
    rot_mask = cmask.rotate(180)
    img.paste(
        solid,
        (FACE_W * FS - int(round(1.0 * FS)) - corner.size[0], FACE_H * FS - int(round(1.5 * FS)) - corner.size[1]),
        rot_mask,
    )


# pip positions: columns 0 (left), 1 (centre), 2 (right); rows as fractions of the pip field
PIP_LAYOUT = {
    2: [(1, 0), (1, 1)],
    3: [(1, 0), (1, 0.5), (1, 1)],
    4: [(0, 0), (2, 0), (0, 1), (2, 1)],
    5: [(0, 0), (2, 0), (1, 0.5), (0, 1), (2, 1)],
    6: [(0, 0), (2, 0), (0, 0.5), (2, 0.5), (0, 1), (2, 1)],
    7: [(0, 0), (2, 0), (1, 0.25), (0, 0.5), (2, 0.5), (0, 1), (2, 1)],
    8: [(0, 0), (2, 0), (1, 0.25), (0, 0.5), (2, 0.5), (1, 0.75), (0, 1), (2, 1)],
    9: [(0, 0), (2, 0), (0, 1 / 3), (2, 1 / 3), (1, 0.5), (0, 2 / 3), (2, 2 / 3), (0, 1), (2, 1)],
    10: [
        (0, 0),
        (2, 0),
        (1, 1 / 6),
        (0, 1 / 3),
        (2, 1 / 3),
        (0, 2 / 3),
        (2, 2 / 3),
        (1, 5 / 6),
        (0, 1),
        (2, 1),
    ],
}
PIP_COLS = (28.0, 44.5, 61.0)
PIP_TOP, PIP_BOTTOM = 21.0, 108.0
PIP_H = 16.0


def draw_pips(pen, suit, rank):
    for col, row in PIP_LAYOUT[rank]:
        x = PIP_COLS[col]
        y = PIP_TOP + (PIP_BOTTOM - PIP_TOP) * row
        flip = row > 0.5  # pips below the middle are turned round
        h = PIP_H
        if suit == DIAMONDS:
            h = PIP_H * 1.04
        draw_suit(pen, suit, x, y, h, flip=flip)


def draw_ace(img, pen, suit):
    if suit == SPADES:
        draw_maker_spade(img, FS, FACE_W / 2, FACE_H / 2 - 1, 58.0)
        return
    h = 34.0 if suit != DIAMONDS else 36.0
    draw_suit(pen, suit, FACE_W / 2, FACE_H / 2, h)


def draw_maker_spade(img, scale, cx, cy, h):
    """The maker's ornate spade with an O monogram, used on the ace of spades and the logo."""
    size = img.size
    pen = Pen(img, scale)
    # laurel branches curving up each side of the spade
    for side in (-1, 1):
        laurel(pen, cx, cy + h * 0.05, h * 0.5, side, h * 0.115, (168, 124, 30), 8)
    # the spade itself: solid, with a fine white line inside the edge
    m = suit_mask(size, scale, SPADES, cx, cy, h)
    img.paste(BLACK, (0, 0), m)
    body = Image.new("L", size, 0)
    Pen(body, scale).poly(suit_polys(SPADES, cx, cy, h)[0], fill=255)  # the leaf without its stem
    inner1 = erode(body, int(h * scale * 0.035))
    inner2 = erode(inner1, max(1, int(h * scale * 0.012)))
    ring = ImageChops.subtract(inner1, inner2)
    img.paste(WHITE, (0, 0), ring)
    # the monogram disc
    oy = cy - h * 0.06
    r = h * 0.2
    pen.ellipse(cx, oy, r, r, fill=WHITE)
    pen.ellipse(cx, oy, r * 0.9, r * 0.9, fill=BLACK)
    pen.ellipse(cx, oy, r * 0.8, r * 0.8, fill=WHITE)
    draw_monogram(pen, cx, oy, r * 0.62, BLACK)


def laurel(pen, cx, cy, r, side, leaf, colour, n=7):
    """A laurel branch along a circle about (cx, cy), from below the centre up one side."""
    a0, a1 = math.radians(98), math.radians(205)
    pts = []
    for i in range(41):
        a = a0 + (a1 - a0) * i / 40
        pts.append((cx - side * r * math.cos(a), cy + r * math.sin(a)))
    pen.line(pts, colour, leaf * 0.13)

    def leaf_at(x, y, ang):
        w = leaf * 0.45
        shape = [(0, 0)] + quad((0, 0), (leaf / 2, w), (leaf, 0), 10) + quad((leaf, 0), (leaf / 2, -w), (0, 0), 10)
        pen.poly(transform(shape, angle=ang, dx=x, dy=y), fill=colour)

    for i in range(n):
        t = (i + 0.6) / (n + 0.4)
        k = int(t * 40)
        x, y = pts[k]
        nx, ny = pts[min(40, k + 1)]
        tang = math.atan2(ny - y, nx - x)
        for off in (-0.6, 0.6):
            leaf_at(x, y, tang + off)
    # the leaf at the tip
    x, y = pts[-1]
    px, py = pts[-2]
    leaf_at(x, y, math.atan2(y - py, x - px))


def draw_monogram(pen, cx, cy, r, colour):
    """A serif-style letter O: an oval ring, heavier on the sides."""
    outer = ellipse_pts(cx, cy, r * 0.82, r, 96)
    pen.poly(outer, fill=colour)
    inner = ellipse_pts(0, 0, r * 0.42, r * 0.74, 96)
    inner = transform(inner, angle=math.radians(-14), dx=cx, dy=cy)
    bg = pen.img.getpixel(tuple(int(v) for v in pen.xy(cx, cy - r * 1.15)))
    pen.poly(inner, fill=bg)


# --- court cards

COURT_STYLE = {
    # robe, trim, accent, hair
    SPADES: ((38, 70, 156), GOLD, (196, 30, 44), (70, 50, 40)),
    HEARTS: ((196, 28, 44), GOLD, (38, 70, 156), (150, 90, 40)),
    DIAMONDS: ((232, 168, 36), (196, 28, 44), (38, 70, 156), (120, 70, 34)),
    CLUBS: ((30, 112, 74), GOLD, (196, 30, 44), (60, 44, 36)),
}
FRAME = (17.0, 11.5, 72.0, 117.5)


def draw_court(img, suit, rank):
    fx0, fy0, fx1, fy1 = FRAME
    fw, fh = fx1 - fx0, fy1 - fy0
    black = suit in (SPADES, CLUBS)
    frame_col = (28, 40, 92) if black else (178, 20, 34)
    pen = Pen(img, FS)
    pen.rect(fx0, fy0, fx1, fy1, fill=frame_col)
    pen.rect(fx0 + 1.4, fy0 + 1.4, fx1 - 1.4, fy1 - 1.4, fill=GOLD)
    pen.rect(fx0 + 2.0, fy0 + 2.0, fx1 - 2.0, fy1 - 2.0, fill=(253, 248, 234))

    iw, ih = fw - 4.0, fh - 4.0
    half = Image.new("RGBA", (int(round(iw * FS)), int(round(ih * FS))), (0, 0, 0, 0))
    hp = Pen(half, FS)
    draw_figure(hp, suit, rank, iw, ih / 2)
    # keep only the upper half, then add it turned round for the lower half
    clip = Image.new("L", half.size, 0)
    ImageDraw.Draw(clip).rectangle([0, 0, half.size[0], half.size[1] // 2], fill=255)
    top = Image.new("RGBA", half.size, (0, 0, 0, 0))
    top.paste(half, (0, 0), ImageChops.multiply(clip, half.getchannel("A")))
    both = Image.alpha_composite(top, top.rotate(180))
    ox, oy = int(round((fx0 + 2.0) * FS)), int(round((fy0 + 2.0) * FS))
    img.paste(both, (ox, oy), both)
    # divider
    pen.rect(fx0 + 2.0, fy0 + fh / 2 - 0.35, fx1 - 2.0, fy0 + fh / 2 + 0.35, fill=frame_col)


def draw_figure(p, suit, rank, w, hh):
    """The upper half of a court figure, in a box w wide and hh high."""
    robe, trim, accent, hair = COURT_STYLE[suit]
    cx = w / 2 + 2.0
    outline = INK
    lw = 0.45
    # the body is squeezed a little so that the head can be drawn larger
    b = p.sub(1.0, 0.856, 0.0, 7.25)
    h = p.about(1.15, cx, 29.8, 0.0, 4.5)

    # --- long hair behind the shoulders (queen)
    if rank == 12:
        back = [(cx - 6.5, 14)] + cubic((cx - 6.5, 14), (cx - 11, 26), (cx - 9.5, 32), (cx - 8, 35)) + [(cx + 8, 35)]
        back += cubic((cx + 8, 35), (cx + 9.5, 32), (cx + 11, 26), (cx + 6.5, 14))
        h.poly(back, fill=hair, outline=outline, width=lw)

    # --- robe
    bottom = hh / 0.856 - 7.25 / 0.856 + 1.0
    body = [(cx - 7.5, 29.5)]
    body += cubic((cx - 7.5, 29.5), (cx - 15, 29.8), (cx - 20, 31.5), (cx - 21, 38))
    body += [(cx - 22.5, bottom), (cx + 22.5, bottom), (cx + 21, 38)]
    body += cubic((cx + 21, 38), (cx + 20, 31.5), (cx + 15, 29.8), (cx + 7.5, 29.5))
    b.poly(body, fill=robe, outline=outline, width=lw)
    # front panel with a row of studs
    panel = [(cx - 4.0, 31), (cx + 4.0, 31), (cx + 5.5, bottom), (cx - 5.5, bottom)]
    b.poly(panel, fill=trim, outline=outline, width=lw)
    for i, y in enumerate((36.0, 41.0, 46.0, 51.0)):
        if i % 2 == 0:
            b.poly([(cx, y - 1.8), (cx + 1.6, y), (cx, y + 1.8), (cx - 1.6, y)], fill=accent)
        else:
            b.dot(cx, y, 1.2, accent)

    # --- arms: outlined sleeves ending in gold cuffs
    ax = cx + 12.5  # where the right hand holds the attribute
    hand_y = 42.0
    left = [(cx - 16.0, 32.5), (cx - 19.0, 40.0), (cx - 16.5, 45.5), (cx - 9.5, 46.0)]
    right = [(cx + 16.0, 32.5), (cx + 19.5, 39.5), (cx + 18.5, 44.5), (ax + 3.0, hand_y + 0.8)]
    for arm in (left, right):
        b.line(arm, outline, 6.6)
        b.line(arm, accent, 5.6)
        for k in range(1, 3):  # slashes in the sleeve
            x0, y0 = arm[k]
            b.line([(x0 - 1.6, y0 - 1.0), (x0 + 1.6, y0 + 1.0)], trim, 0.7)
        x1, y1 = arm[-1]
        x0, y0 = arm[-2]
        d = math.hypot(x1 - x0, y1 - y0)
        ux, uy = (x1 - x0) / d, (y1 - y0) / d
        mx, my = x1 - ux * 1.2, y1 - uy * 1.2  # cuff across the end of the sleeve
        b.line([(mx - uy * 2.5, my + ux * 2.5), (mx + uy * 2.5, my - ux * 2.5)], trim, 1.3)

    # --- attribute in the right hand
    steel, steel_dark = (224, 228, 236), (150, 156, 170)
    if rank == 13:  # sword
        blade = [(ax - 1.3, hand_y - 3.5), (ax - 1.3, 6), (ax, 2.0), (ax + 1.3, 6), (ax + 1.3, hand_y - 3.5)]
        b.poly(blade, fill=steel, outline=outline, width=lw)
        b.line([(ax, 6), (ax, hand_y - 4.5)], steel_dark, 0.4)
        b.rrect(ax - 4.2, hand_y - 4.2, ax + 4.2, hand_y - 2.4, 0.8, fill=trim, outline=outline, width=lw)
        b.dot(ax, hand_y + 3.4, 1.3, trim)
    elif rank == 12:  # a rose
        stem = cubic((ax, hand_y), (ax + 2, 34), (ax - 2, 22), (ax + 0.5, 12.5))
        b.line([(ax, hand_y)] + stem, (40, 120, 50), 0.9)
        for lx, ly, a in ((ax + 0.6, 30, -0.5), (ax - 0.6, 22, 3.7)):
            leaf = transform(ellipse_pts(0, 0, 2.8, 1.1, 24), angle=a, dx=lx + 2.0 * math.cos(a), dy=ly + 2.0 * math.sin(a))
            b.poly(leaf, fill=(56, 140, 60), outline=outline, width=0.3)
        for k in range(5):
            a = -math.pi / 2 + k * 2 * math.pi / 5
            b.ellipse(ax + 0.5 + 2.3 * math.cos(a), 10.5 + 2.3 * math.sin(a), 1.9, 1.9, fill=RED, outline=outline, width=0.3)
        b.dot(ax + 0.5, 10.5, 1.3, GOLD)
    else:  # halberd
        b.rect(ax - 0.7, 5, ax + 0.7, bottom, fill=(128, 78, 38))
        head = [(ax, -1.5), (ax + 1.4, 3), (ax + 0.8, 5.5), (ax - 0.8, 5.5), (ax - 1.4, 3)]
        b.poly(head, fill=steel, outline=outline, width=lw)
        axe = [(ax + 0.6, 5.5)] + quad((ax + 0.6, 5.5), (ax + 7.0, 5.0), (ax + 6.0, 12.5)) + [(ax + 0.6, 10.5)]
        b.poly(axe, fill=steel, outline=outline, width=lw)
        b.poly([(ax - 0.6, 6.5), (ax - 4.0, 6.5), (ax - 0.6, 9.5)], fill=steel, outline=outline, width=lw)
        b.rect(ax - 1.1, 5.2, ax + 1.1, 6.6, fill=trim)
    # hands
    b.ellipse(ax, hand_y, 2.3, 2.3, fill=SKIN, outline=outline, width=0.35)
    b.ellipse(cx - 8.5, 45.8, 2.2, 2.2, fill=SKIN, outline=outline, width=0.35)
    if rank == 13:  # the king's ring
        b.dot(cx - 8.0, 44.5, 0.6, GOLD)

    # --- collar
    if rank == 13:  # ermine
        col = [(cx - 11, 29.5)] + quad((cx - 11, 29.5), (cx, 38.5), (cx + 11, 29.5)) + [(cx + 9, 28)]
        col += quad((cx + 9, 28), (cx, 33), (cx - 9, 28))
        b.poly(col, fill=WHITE, outline=outline, width=lw)
        for x, y in ((cx - 7, 31.4), (cx - 3.2, 33.6), (cx + 3.2, 33.6), (cx + 7, 31.4), (cx, 34.5)):
            b.poly([(x, y - 0.9), (x + 0.5, y + 0.6), (x - 0.5, y + 0.6)], fill=BLACK)
    elif rank == 12:  # lace ruff
        for k in range(9):
            a = math.pi * (0.08 + 0.84 * k / 8)
            x = cx + 9.5 * math.cos(a)
            y = 28.8 + 4.2 * math.sin(a)
            b.ellipse(x, y, 2.0, 1.7, fill=WHITE, outline=outline, width=0.3)
        b.ellipse(cx, 33.6, 1.3, 1.3, fill=accent, outline=outline, width=0.3)
    else:  # plain gold collar
        col = [(cx - 9.5, 29.5)] + quad((cx - 9.5, 29.5), (cx, 36.5), (cx + 9.5, 29.5)) + [(cx + 8, 28.2)]
        col += quad((cx + 8, 28.2), (cx, 32.5), (cx - 8, 28.2))
        b.poly(col, fill=trim, outline=outline, width=lw)
        for x in (cx - 5, cx, cx + 5):
            b.dot(x, 31.4 + (1.3 if x == cx else 0.2), 0.8, accent)

    # --- neck and head
    h.rect(cx - 2.2, 25.5, cx + 2.2, 28.6, fill=SKIN_SHADE)
    if rank == 11:  # jack: short curled hair behind the face
        for x, y in ((cx - 5.8, 19), (cx - 6.2, 23), (cx - 5.0, 26.2), (cx + 5.8, 19), (cx + 6.2, 23), (cx + 5.0, 26.2)):
            h.ellipse(x, y, 2.4, 2.4, fill=hair, outline=outline, width=0.3)
    h.ellipse(cx, 20.0, 5.6, 6.9, fill=SKIN, outline=outline, width=lw)
    # features
    for side in (-1, 1):
        h.dot(cx + side * 2.1, 19.3, 0.65, INK)
        h.line([(cx + side * 3.2, 17.4), (cx + side * 1.2, 17.0)], hair, 0.45)
    h.line([(cx + 0.2, 19.6), (cx - 0.5, 22.4), (cx + 0.5, 22.7)], SKIN_SHADE, 0.45)
    h.ellipse(cx, 24.5, 1.4, 0.55, fill=(196, 60, 60))
    for side in (-1, 1):
        h.dot(cx + side * 3.4, 22.6, 1.0, (248, 196, 180))

    if rank == 13:  # beard and moustache
        beard = [(cx - 5.4, 21.5)] + cubic((cx - 5.4, 21.5), (cx - 5.4, 28.5), (cx - 2, 31.5), (cx, 31.5))
        beard += cubic((cx, 31.5), (cx + 2, 31.5), (cx + 5.4, 28.5), (cx + 5.4, 21.5))
        beard += cubic((cx + 5.4, 21.5), (cx + 3.5, 24.5), (cx + 2.5, 26.8), (cx, 26.8))
        beard += cubic((cx, 26.8), (cx - 2.5, 26.8), (cx - 3.5, 24.5), (cx - 5.4, 21.5))
        h.poly(beard, fill=hair, outline=outline, width=lw)
        for side in (-1, 1):
            mo = [(cx, 23.0)] + quad((cx, 23.0), (cx + side * 2.5, 22.2), (cx + side * 3.8, 24.6))
            mo += [(cx + side * 2.0, 24.2), (cx, 24.0)]
            h.poly(mo, fill=hair)
        h.ellipse(cx, 25.4, 1.2, 0.5, fill=(196, 60, 60))
        # hair at the temples
        for side in (-1, 1):
            h.ellipse(cx + side * 5.4, 15.5, 1.6, 3.0, fill=hair, outline=outline, width=0.3)
    if rank == 12:  # hair framing the face
        fringe = [(cx - 5.8, 20)] + cubic((cx - 5.8, 20), (cx - 6, 12.5), (cx + 6, 12.5), (cx + 5.8, 20))
        fringe += cubic((cx + 5.8, 20), (cx + 4.5, 15.5), (cx - 4.5, 15.5), (cx - 5.8, 20))
        h.poly(fringe, fill=hair, outline=outline, width=0.3)

    # --- headwear
    if rank == 13:  # crown with five points
        band_y0, band_y1 = 11.6, 14.4
        pts = [(cx - 6.8, band_y0)]
        tips = [(cx - 6.8, 4.8), (cx - 3.4, 7.2), (cx, 2.6), (cx + 3.4, 7.2), (cx + 6.8, 4.8)]
        valleys = [(cx - 5.1, 9.6), (cx - 1.7, 9.2), (cx + 1.7, 9.2), (cx + 5.1, 9.6)]
        seq = [tips[0], valleys[0], tips[1], valleys[1], tips[2], valleys[2], tips[3], valleys[3], tips[4]]
        pts += seq + [(cx + 6.8, band_y0)]
        h.poly(pts + [(cx + 6.8, band_y1), (cx - 6.8, band_y1)], fill=GOLD, outline=outline, width=lw)
        h.rect(cx - 6.8, band_y0, cx + 6.8, band_y1, fill=GOLD_DARK)
        for x, c in ((cx - 4.2, accent), (cx, (40, 150, 80)), (cx + 4.2, accent)):
            h.ellipse(x, (band_y0 + band_y1) / 2, 1.0, 0.9, fill=c)
        for x, y in tips:
            h.dot(x, y - 0.6, 0.9, GOLD)
    elif rank == 12:  # a lower crown of three rounded leaves set with pearls
        for x, y, rx, ry in ((cx - 4.3, 10.4, 1.9, 2.6), (cx + 4.3, 10.4, 1.9, 2.6), (cx, 9.2, 2.2, 3.6)):
            h.ellipse(x, y, rx, ry, fill=GOLD, outline=outline, width=0.35)
            h.ellipse(x, y + 0.4, rx * 0.45, ry * 0.45, fill=accent)
        for x, y in ((cx - 4.3, 7.1), (cx + 4.3, 7.1), (cx, 4.9)):
            h.ellipse(x, y, 0.95, 0.95, fill=WHITE, outline=outline, width=0.25)
        h.rrect(cx - 6.4, 12.0, cx + 6.4, 14.8, 0.9, fill=GOLD, outline=outline, width=0.35)
        for x in (cx - 3.8, cx, cx + 3.8):
            h.dot(x, 13.4, 0.7, RED if x == cx else WHITE)
    else:  # a feathered cap
        feather = [(cx - 3.5, 11.0)] + cubic((cx - 3.5, 11.0), (cx - 8, 4), (cx - 11, 2.5), (cx - 13.0, 0.5))
        feather += cubic((cx - 13.0, 0.5), (cx - 11, 5.8), (cx - 9.5, 9.0), (cx - 5.0, 12.0))
        h.poly(feather, fill=WHITE, outline=outline, width=0.35)
        h.line(cubic((cx - 4.2, 11.4), (cx - 8, 6), (cx - 10.5, 3.8), (cx - 12.5, 1.0), 10), outline, 0.3)
        cap = [(cx - 7.8, 14.6)] + cubic((cx - 7.8, 14.6), (cx - 9.5, 8.4), (cx + 6, 5.4), (cx + 8.4, 13.0))
        cap += [(cx + 7.6, 14.6)]
        h.poly(cap, fill=accent, outline=outline, width=lw)
        h.rrect(cx - 6.6, 13.2, cx + 6.6, 15.4, 0.8, fill=trim, outline=outline, width=0.35)

    # small suit mark in the upper corner of the frame
    draw_suit(p, suit, 4.6, 5.4, 7.0)


def make_face(n):
    suit, rank = (n - 1) // 13, (n - 1) % 13 + 1
    img, pen = blank_card(FACE_W, FACE_H, FS, 5.0)
    if rank == 1:
        draw_ace(img, pen, suit)
    elif rank <= 10:
        draw_pips(pen, suit, rank)
    else:
        draw_court(img, suit, rank)
    draw_indices(img, suit, rank)
    return img


# ------------------------------------------------------- other card pictures

SMALL_W, SMALL_H = 71, 96
GS = 6


def small_card(fill=WHITE):
    return blank_card(SMALL_W, SMALL_H, GS, 4.0, fill=fill)


def inner_mask(inset, radius):
    m = Image.new("L", (SMALL_W * GS, SMALL_H * GS), 0)
    Pen(m, GS).rrect(inset, inset, SMALL_W - inset, SMALL_H - inset, radius, fill=255)
    return m


def to_gif(img, k=1):
    small = reduce(img, (SMALL_W * k, SMALL_H * k))
    return small.quantize(colors=128, method=Image.Quantize.MEDIANCUT, dither=Image.Dither.NONE)


def make_joker(red):
    main = RED if red else BLACK
    second = GOLD if red else (150, 150, 160)
    img, pen = small_card()
    # "JOKER" down the corners
    f = "DejaVuSansCondensed-Bold.ttf"
    for i, ch in enumerate("JOKER"):
        pen.text(7.0, 9.0 + i * 7.6, ch, f, 7.6, main)
    rot = img.rotate(180)
    half = Image.new("L", img.size, 0)
    ImageDraw.Draw(half).rectangle([img.size[0] // 2, img.size[1] // 2, img.size[0], img.size[1]], fill=255)
    img.paste(rot, (0, 0), half)
    pen = Pen(img, GS)
    cx = 38.0
    # jester: three-pointed hat with bells, face, ruff
    hat = [(cx - 12, 42), (cx - 22, 22), (cx - 6, 32), (cx, 14), (cx + 6, 32), (cx + 22, 22), (cx + 12, 42)]
    pen.poly(hat, fill=main, outline=INK, width=0.5)
    pen.poly([(cx - 6, 32), (cx, 14), (cx + 6, 32), (cx, 40)], fill=second, outline=INK, width=0.4)
    pen.poly([(cx - 12, 42), (cx - 22, 22), (cx - 9, 36)], fill=tuple(int(c * 0.75) for c in main), outline=INK, width=0.4)
    pen.poly([(cx + 12, 42), (cx + 22, 22), (cx + 9, 36)], fill=tuple(int(c * 0.75) for c in main), outline=INK, width=0.4)
    for x, y in ((cx - 22, 22), (cx, 14), (cx + 22, 22)):
        pen.ellipse(x, y - 1.2, 2.6, 2.6, fill=GOLD, outline=INK, width=0.4)
    pen.rrect(cx - 13, 40, cx + 13, 44, 1.5, fill=second, outline=INK, width=0.4)
    pen.ellipse(cx, 52, 9.5, 10.5, fill=SKIN, outline=INK, width=0.5)
    for side in (-1, 1):
        pen.ellipse(cx + side * 3.6, 50, 1.2, 1.5, fill=INK)
        pen.dot(cx + side * 6, 55.5, 1.7, (245, 160, 160))
    pen.line(quad((cx - 4.5, 56), (cx, 60.5), (cx + 4.5, 56), 12), (180, 30, 40), 0.9)
    pen.dot(cx, 53.5, 1.4, (230, 90, 90))
    # harlequin tunic: diamonds in the two colours, clipped to the body
    torso = [(cx - 7, 63)] + cubic((cx - 7, 63), (cx - 15, 63.5), (cx - 18, 67), (cx - 18, 74))
    torso += [(cx - 17, 90), (cx + 17, 90), (cx + 18, 74)]
    torso += cubic((cx + 18, 74), (cx + 18, 67), (cx + 15, 63.5), (cx + 7, 63))
    tunic = Image.new("RGB", img.size, second)
    tp = Pen(tunic, GS)
    for j in range(0, 4):
        for i in range(-3, 4):
            x, y = cx + i * 7, 62 + j * 10
            tp.poly([(x, y - 5), (x + 3.5, y), (x, y + 5), (x - 3.5, y)], fill=main)
    tmask = Image.new("L", img.size, 0)
    Pen(tmask, GS).poly(torso, fill=255)
    img.paste(tunic, (0, 0), tmask)
    pen.poly(torso, outline=INK, width=0.5)
    # ruff collar
    for k in range(9):
        a = math.pi * (0.02 + 0.96 * k / 8)
        pen.ellipse(cx + 11 * math.cos(a), 62.5 + 2.6 * math.sin(a), 2.6, 2.3, fill=WHITE, outline=INK, width=0.35)
    for y in (72, 79, 86):
        pen.ellipse(cx, y, 1.3, 1.3, fill=GOLD, outline=INK, width=0.3)
    return img


def hatched_placeholder():
    img, pen = small_card(fill=(250, 226, 250))
    mag = (200, 40, 200)
    for k in range(-SMALL_H, SMALL_W + SMALL_H, 5):
        pen.line([(k, 0), (k + SMALL_H, SMALL_H)], mag, 0.9)
    # keep the hatching inside the card
    base, _ = small_card(fill=(250, 226, 250))
    img = Image.composite(img, base, inner_mask(1.5, 3.2))
    pen = Pen(img, GS)
    pen.rrect(3.5, 3.5, SMALL_W - 3.5, SMALL_H - 3.5, 2.5, outline=mag, width=0.9)
    return img, Pen(img, GS)


def make_cross():
    img, pen = hatched_placeholder()
    c = (220, 20, 30)
    pen.line([(14, 20), (SMALL_W - 14, SMALL_H - 20)], (255, 255, 255), 8.5)
    pen.line([(SMALL_W - 14, 20), (14, SMALL_H - 20)], (255, 255, 255), 8.5)
    pen.line([(14, 20), (SMALL_W - 14, SMALL_H - 20)], c, 6.0)
    pen.line([(SMALL_W - 14, 20), (14, SMALL_H - 20)], c, 6.0)
    return img


def make_ring():
    img, pen = hatched_placeholder()
    pen.ellipse(SMALL_W / 2, SMALL_H / 2, 22, 22, outline=WHITE, width=9.0)
    pen.ellipse(SMALL_W / 2, SMALL_H / 2, 20.8, 20.8, outline=(20, 150, 50), width=6.5)
    return img


# --- card backs: each pattern fills the panel inside a white margin


def back_frame(panel, edge, inset=4.0):
    img, pen = small_card()
    m = inner_mask(inset, 2.5)
    img.paste(panel, (0, 0), m)
    pen = Pen(img, GS)
    pen.rrect(inset, inset, SMALL_W - inset, SMALL_H - inset, 2.5, outline=edge, width=0.7)
    return img


def panel(colour):
    img = Image.new("RGB", (SMALL_W * GS, SMALL_H * GS), colour)
    return img, Pen(img, GS)


def back_lattice(bg, fg):
    img, p = panel(bg)
    for k in range(-SMALL_H, SMALL_W + SMALL_H, 6):
        p.line([(k, 0), (k + SMALL_H * 0.7, SMALL_H)], fg, 0.7)
        p.line([(k, 0), (k - SMALL_H * 0.7, SMALL_H)], fg, 0.7)
    p.rrect(12, 14, SMALL_W - 12, SMALL_H - 14, 3, outline=fg, width=1.0)
    p.rrect(14, 16, SMALL_W - 14, SMALL_H - 16, 2, outline=fg, width=0.5)
    return back_frame(img, bg)


def back_tartan(bg, fg):
    img, p = panel(bg)
    dark = (10, 40, 60, 150)
    for k in range(-1, 8):
        o = k * 12
        for band, col in (((0, 5), dark), ((7, 9), fg + (170,))):
            p.rect(o + band[0], -1, o + band[1], SMALL_H + 1, fill=col)
            p.rect(-1, o + band[0], SMALL_W + 1, o + band[1], fill=col)
        p.line([(o + 6, 0), (o + 6, SMALL_H)], (240, 210, 60, 200), 0.45)
        p.line([(0, o + 6), (SMALL_W, o + 6)], (240, 210, 60, 200), 0.45)
        p.line([(o + 10.5, 0), (o + 10.5, SMALL_H)], (200, 30, 30, 160), 0.35)
        p.line([(0, o + 10.5), (SMALL_W, o + 10.5)], (200, 30, 30, 160), 0.35)
    return back_frame(img, bg)


def back_frames(bg, fg):
    img, p = panel(bg)
    for k in range(0, 9):
        d = 3 + k * 3.6
        p.rrect(d, d, SMALL_W - d, SMALL_H - d, max(0.5, 3 - k * 0.2), outline=fg, width=0.8 if k % 2 else 1.4)
    star = []
    for k in range(16):
        a = -math.pi / 2 + k * math.pi / 8
        rr = 7.0 if k % 2 == 0 else 2.8
        star.append((SMALL_W / 2 + rr * math.cos(a), SMALL_H / 2 + rr * math.sin(a)))
    p.rect(SMALL_W / 2 - 8, SMALL_H / 2 - 8, SMALL_W / 2 + 8, SMALL_H / 2 + 8, fill=bg)
    p.poly(star, fill=fg)
    return back_frame(img, fg)


def back_sunburst(bg, fg):
    img, p = panel(bg)
    cx, cy = SMALL_W / 2, SMALL_H / 2
    for k in range(36):
        a0 = 2 * math.pi * k / 36
        a1 = a0 + math.pi / 36
        if k % 2 == 0:
            ray = [(cx, cy)] + [(cx + 120 * math.cos(a), cy + 120 * math.sin(a)) for a in (a0, a1)]
            p.poly(ray, fill=fg)
    p.ellipse(cx, cy, 13, 13, fill=bg, outline=GOLD, width=1.2)
    p.ellipse(cx, cy, 10, 10, fill=GOLD)
    draw_monogram(p, cx, cy, 6.5, bg)
    return back_frame(img, GOLD)


def back_scales(bg, fg):
    img, p = panel(bg)
    r = 5.0
    for j in range(-1, 26):
        for i in range(-1, 10):
            x = i * 2 * r + (r if j % 2 else 0)
            y = j * r * 0.9
            p.ellipse(x, y, r, r, fill=fg, outline=bg, width=0.6)
            p.ellipse(x, y + 1.0, r * 0.5, r * 0.5, fill=None, outline=bg, width=0.3)
    return back_frame(img, bg)


def back_suits(bg, fg):
    img, p = panel(bg)
    k = 0
    for j in range(0, 12):
        for i in range(0, 8):
            x = 4 + i * 9.5 + (4.75 if j % 2 else 0)
            y = 4 + j * 8.5
            draw_suit(p, (SPADES, HEARTS, CLUBS, DIAMONDS)[k % 4], x, y, 5.0, colour=fg)
            k += 1
        k += 1
    return back_frame(img, fg)


def back_stars(bg, fg):
    img, p = panel(bg)
    rnd = random.Random(1966)
    for _ in range(70):
        x, y = rnd.uniform(0, SMALL_W), rnd.uniform(0, SMALL_H)
        s = rnd.uniform(0.4, 1.2)
        p.dot(x, y, s * 0.5, (230, 230, 255))
    for _ in range(9):
        x, y = rnd.uniform(8, SMALL_W - 8), rnd.uniform(8, SMALL_H - 8)
        r = rnd.uniform(2.0, 3.4)
        pts = []
        for k in range(10):
            a = -math.pi / 2 + k * math.pi / 5
            rr = r if k % 2 == 0 else r * 0.42
            pts.append((x + rr * math.cos(a), y + rr * math.sin(a)))
        p.poly(pts, fill=fg)
    p.ellipse(SMALL_W * 0.68, SMALL_H * 0.26, 7, 7, fill=(250, 240, 200))
    p.ellipse(SMALL_W * 0.68 + 3, SMALL_H * 0.26 - 2, 6.2, 6.2, fill=bg)
    return back_frame(img, fg)


def back_weave(bg, fg):
    img, p = panel(bg)
    s = 6
    for j in range(0, 17):
        for i in range(0, 13):
            x, y = i * s, j * s
            if (i + j) % 2 == 0:
                for k in range(3):
                    p.rect(x + 0.5, y + 0.8 + k * 1.8, x + s - 0.5, y + 1.9 + k * 1.8, fill=fg)
            else:
                for k in range(3):
                    p.rect(x + 0.8 + k * 1.8, y + 0.5, x + 1.9 + k * 1.8, y + s - 0.5, fill=fg)
    return back_frame(img, fg)


def back_house(bg, fg):
    img, p = panel(bg)
    for k in range(0, 30):
        y = k * 4
        p.line([(0, y), (SMALL_W, y)], tuple(min(255, c + 14) for c in bg), 1.2)
    p.rrect(9, 9, SMALL_W - 9, SMALL_H - 9, 4, outline=fg, width=1.2)
    for x, y in ((9, 9), (SMALL_W - 9, 9), (9, SMALL_H - 9), (SMALL_W - 9, SMALL_H - 9)):
        p.poly([(x, y - 3), (x + 3, y), (x, y + 3), (x - 3, y)], fill=fg)
    draw_maker_spade_small(p, SMALL_W / 2, SMALL_H / 2, 30, fg, bg)
    return back_frame(img, fg)


def draw_maker_spade_small(p, cx, cy, h, fg, bg):
    draw_suit(p, SPADES, cx, cy, h, colour=fg)
    oy = cy - h * 0.06
    p.ellipse(cx, oy, h * 0.17, h * 0.17, fill=bg)
    draw_monogram(p, cx, oy, h * 0.12, fg)


def back_deco(bg, fg):
    img, p = panel(bg)
    r = 8.0
    for j in range(-1, 16):
        for i in range(-1, 6):
            x = i * 2 * r + (r if j % 2 else 0)
            y = j * r * 0.75
            for k in range(4, 0, -1):
                p.ellipse(x, y, r * k / 4, r * k / 4, fill=fg if k % 2 == 0 else bg)
    return back_frame(img, fg)


def back_argyle(bg, fg, line):
    img, p = panel(bg)
    w, h = 14.0, 20.0
    for j in range(-1, 12):
        for i in range(-1, 7):
            x = i * w + (w / 2 if j % 2 else 0)
            y = j * h / 2
            p.poly([(x, y - h / 2), (x + w / 2, y), (x, y + h / 2), (x - w / 2, y)], fill=fg if j % 2 else bg)
    for k in range(-12, 12):
        p.line([(k * w, 0), (k * w + w * 6, h * 6)], line, 0.4)
        p.line([(k * w, 0), (k * w - w * 6, h * 6)], line, 0.4)
    return back_frame(img, line)


def make_backs():
    return [
        back_lattice((30, 64, 160), (220, 230, 255)),
        back_lattice((178, 24, 40), (255, 224, 224)),
        back_tartan((24, 110, 60), (40, 150, 80)),
        back_frames((24, 36, 84), GOLD),
        back_sunburst((104, 40, 130), (136, 70, 162)),
        back_scales((14, 100, 110), (40, 150, 160)),
        back_suits((210, 120, 30), (250, 228, 180)),
        back_stars((18, 24, 70), (250, 220, 110)),
        back_weave((120, 30, 40), (210, 150, 110)),
        back_house((0, 100, 40), GOLD),
        back_argyle((30, 30, 34), (70, 70, 80), GOLD),
    ]


# ---------------------------------------------------------------- card box


def make_cardbox():
    s = 8
    w, h = 32, 39
    img = Image.new("RGB", (w * s, h * s), TABLE_GREEN)
    p = Pen(img, s)
    front = [(3.5, 13), (22, 13), (22, 37.5), (3.5, 37.5)]
    side = [(22, 13), (28.5, 9), (28.5, 33.5), (22, 37.5)]
    top = [(3.5, 13), (10, 9), (28.5, 9), (22, 13)]
    lid = [(10, 9), (28.5, 9), (26.5, 1.5), (11.5, 1.5)]
    p.poly(lid, fill=(170, 22, 34), outline=BLACK, width=0.6)
    p.poly(top, fill=(70, 8, 16), outline=BLACK, width=0.6)
    # the deck standing in the open box
    p.poly([(6.5, 4.5), (20.5, 4.5), (20.5, 13), (6.5, 13)], fill=WHITE, outline=(110, 110, 110), width=0.6)
    draw_suit(p, HEARTS, 13.5, 8.4, 4.6)
    p.poly(side, fill=(130, 16, 28), outline=BLACK, width=0.6)
    p.poly(front, fill=(210, 28, 40), outline=BLACK, width=0.6)
    p.rect(6, 16, 19.5, 35, outline=GOLD, width=0.9)
    draw_suit(p, SPADES, 12.75, 25.5, 10, colour=WHITE)
    return img


def cardbox_reduce(img, k=1):
    small = reduce(img, (32 * k, 39 * k)).quantize(colors=16, method=Image.Quantize.MEDIANCUT, dither=Image.Dither.NONE)
    small.putpalette(small.getpalette()[: 16 * 3])  # a 16-entry colour table in the file
    return small


# ---------------------------------------------------------- tool bar pictures

TS = 8


def tool_reduce(img, k=1):
    """Reduces a tool bar drawing to 16 x 16 (times k) and clears the faint fringe the filter leaves."""
    small = reduce(img, (16 * k, 16 * k))
    alpha = small.getchannel("A").point(lambda v: 0 if v < 12 else v)
    small.putalpha(alpha)
    return small


def tool_canvas():
    img = Image.new("RGBA", (16 * TS, 16 * TS), (0, 0, 0, 0))
    return img, Pen(img, TS)


def tool_newgame():
    img, p = tool_canvas()
    page = [(3, 1), (10, 1), (13, 4), (13, 15), (3, 15)]
    p.poly(page, fill=(70, 70, 80))
    p.poly([(4, 2), (9.6, 2), (12, 4.4), (12, 14), (4, 14)], fill=WHITE)
    p.poly([(9.5, 1.5), (9.5, 4.5), (12.5, 4.5)], fill=(200, 200, 210))
    p.line([(9.5, 1.5), (9.5, 4.5), (12.5, 4.5)], (70, 70, 80), 0.9)
    return img


def tool_opengame():
    img, p = tool_canvas()
    dark = (120, 84, 10)
    p.poly([(0.5, 3), (5.5, 3), (7, 4.5), (13, 4.5), (13, 14), (0.5, 14)], fill=dark)
    p.poly([(1.5, 4), (5, 4), (6.5, 5.5), (12, 5.5), (12, 13), (1.5, 13)], fill=(236, 196, 80))
    p.poly([(3.5, 7.5), (15.5, 7.5), (12.5, 14), (0.5, 14)], fill=dark)
    p.poly([(4.2, 8.5), (14, 8.5), (11.8, 13), (2, 13)], fill=(252, 222, 120))
    p.line([(9, 3.5)] + quad((9, 3.5), (11.5, 0.5), (14.5, 2.8), 10), (40, 90, 200), 1.0)
    p.poly([(15.6, 1.2), (15.2, 4.4), (12.6, 3.0)], fill=(40, 90, 200))
    return img


def tool_savegame():
    img, p = tool_canvas()
    p.poly([(1, 1), (13.5, 1), (15, 2.5), (15, 15), (1, 15)], fill=(28, 40, 110))
    p.poly([(2, 2), (13, 2), (14, 3), (14, 14), (2, 14)], fill=(50, 80, 180))
    p.rect(4, 1.8, 12, 6.5, fill=(200, 206, 216))
    p.rect(9.5, 2.6, 11, 5.7, fill=(50, 80, 180))
    p.rect(3.5, 8.5, 12.5, 14.5, fill=WHITE)
    for y in (10.2, 12.2):
        p.rect(4.8, y, 11.2, y + 0.8, fill=(150, 150, 170))
    return img


def tool_statistics():
    img, p = tool_canvas()
    bars = [(1.5, 9, (220, 40, 40)), (5.5, 4, (40, 170, 60)), (9.5, 6.5, (40, 90, 220)), (12.5, 2, (240, 190, 20))]
    for i, (x, top, c) in enumerate(bars):
        x0 = 1.0 + i * 3.6
        p.rect(x0, top, x0 + 3.0, 14.5, fill=tuple(int(v * 0.6) for v in c))
        p.rect(x0 + 0.6, top + 0.6, x0 + 2.4, 14.5, fill=c)
    p.rect(0.5, 14.5, 15.5, 15.5, fill=(60, 60, 60))
    return img


def tool_highscores():
    img, p = tool_canvas()
    p.rect(2, 2, 14, 15.5, fill=(110, 100, 60))
    p.rect(3, 3, 13, 14.5, fill=(255, 250, 200))
    p.rect(2, 1, 14, 3.5, fill=(200, 50, 40))
    for x in (4.5, 8, 11.5):
        p.rect(x - 0.5, 0.2, x + 0.5, 2.4, fill=(90, 90, 100))
    for i, y in enumerate((5.5, 8, 10.5, 13)):
        p.rect(4, y - 0.5, 5, y + 0.5, fill=(200, 50, 40))
        p.rect(6, y - 0.5, 12 - (i % 2) * 1.5, y + 0.5, fill=(40, 40, 90))
    return img


def tool_help():
    img, p = tool_canvas()
    p.text(8.6, 8.6, "?", "DejaVuSans-Bold.ttf", 17, (30, 30, 60, 140), anchor="mm")
    p.text(8, 8, "?", "DejaVuSans-Bold.ttf", 17, (30, 80, 220), anchor="mm", stroke=0.35, stroke_fill=(20, 40, 120))
    return img


# ------------------------------------------------------------ program icon


def mini_card(size, suit, rank_text):
    w, h = size
    s = 1
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    p = Pen(img, s)
    r = w * 0.09
    p.rrect(0, 0, w, h, r, fill=(60, 60, 60, 255))
    p.rrect(w * 0.02, w * 0.02, w - w * 0.02, h - w * 0.02, r * 0.8, fill=(255, 255, 255, 255))
    col = SUIT_COLOUR[suit] + (255,)
    for p_ in suit_polys(suit, w * 0.5, h * 0.52, h * 0.42):
        p.poly(p_, fill=col)
    p.text(w * 0.16, h * 0.12, rank_text, "DejaVuSerifCondensed-Bold.ttf", h * 0.17, col)
    draw_suit(p, suit, w * 0.16, h * 0.25, h * 0.09, colour=col)
    return img


def make_icon_master(n=1024, rounded=True):
    img = Image.new("RGBA", (n, n), (0, 0, 0, 0))
    p = Pen(img, 1)
    if rounded:
        p.rrect(n * 0.03, n * 0.03, n * 0.97, n * 0.97, n * 0.16, fill=(10, 70, 20, 255))
        p.rrect(n * 0.05, n * 0.05, n * 0.95, n * 0.95, n * 0.14, fill=(0, 128, 0, 255))
    else:
        p.rect(0, 0, n, n, fill=(10, 80, 20, 255))
        p.rect(n * 0.03, n * 0.03, n * 0.97, n * 0.97, fill=(0, 128, 0, 255))
    # soft light in the middle of the felt
    glow = Image.new("L", (n, n), 0)
    Pen(glow, 1).ellipse(n * 0.5, n * 0.42, n * 0.42, n * 0.36, fill=70)
    glow = glow.filter(ImageFilter.GaussianBlur(n * 0.08))
    light = Image.new("RGBA", (n, n), (80, 200, 80, 255))
    light.putalpha(ImageChops.multiply(glow, img.getchannel("A")))
    img = Image.alpha_composite(img, light)
    # fan of four aces, built on its own layer and then fitted into the middle of the tile
    cw, ch = int(n * 0.40), int(n * 0.56)
    fan = Image.new("RGBA", (2 * n, 2 * n), (0, 0, 0, 0))
    pivot = (n * 1.0, n * 1.2)
    for suit, deg in ((DIAMONDS, -30), (CLUBS, -10), (HEARTS, 10), (SPADES, 30)):
        c = mini_card((cw, ch), suit, "A")
        x0, y0 = int(pivot[0] - cw / 2), int(pivot[1] - ch - ch * 0.12)
        shadow = Image.new("RGBA", fan.size, (0, 0, 0, 0))
        Pen(shadow, 1).rrect(x0 - n * 0.012, y0, x0 + cw - n * 0.012, y0 + ch + n * 0.01, cw * 0.09, fill=(0, 0, 0, 80))
        shadow = shadow.filter(ImageFilter.GaussianBlur(n * 0.01))
        layer = Image.new("RGBA", fan.size, (0, 0, 0, 0))
        layer.paste(c, (x0, y0), c)
        fan = Image.alpha_composite(fan, shadow.rotate(-deg, resample=Image.BICUBIC, center=pivot))
        fan = Image.alpha_composite(fan, layer.rotate(-deg, resample=Image.BICUBIC, center=pivot))
    fan = fan.crop(fan.getbbox())
    k = min(n * 0.80 / fan.size[0], n * 0.74 / fan.size[1])
    fan = fan.resize((int(fan.size[0] * k), int(fan.size[1] * k)), Image.LANCZOS)
    img.alpha_composite(fan, ((n - fan.size[0]) // 2, int(n * 0.52 - fan.size[1] / 2)))
    return img


# ------------------------------------------------------------------- logo


def make_logo(s=4, times=1):
    """The logo drawn at s times its size and reduced to `times` times it."""
    w, h = 175, 214
    img = Image.new("RGBA", (w * s, h * s), (0, 0, 0, 0))
    p = Pen(img, s)
    cx = w / 2
    navy = (24, 40, 96, 255)

    def shield(inset):
        top, bottom = 10 + inset, 150 - inset
        left, right = 22 + inset, w - 22 - inset
        pts = [(left, top), (right, top)]
        pts += cubic((right, top), (right, 95), (cx + 30, bottom - 20), (cx, bottom))
        pts += cubic((cx, bottom), (cx - 30, bottom - 20), (left, 95), (left, top))
        return pts

    # drop shadow
    sh = Image.new("RGBA", img.size, (0, 0, 0, 0))
    Pen(sh, s, 2.5, 3.0).poly(shield(0), fill=(0, 0, 0, 110))
    sh = sh.filter(ImageFilter.GaussianBlur(3 * s))
    img = Image.alpha_composite(img, sh)
    p = Pen(img, s)
    p.poly(shield(0), fill=(120, 84, 10, 255))
    p.poly(shield(2.0), fill=(246, 204, 80, 255))
    p.poly(shield(5.5), fill=(120, 84, 10, 255))
    p.poly(shield(6.5), fill=navy)
    # diagonal sheen
    sheen = Image.new("L", img.size, 0)
    sp = Pen(sheen, s)
    sp.poly([(20, 10), (120, 10), (20, 110)], fill=36)
    mask = Image.new("L", img.size, 0)
    Pen(mask, s).poly(shield(6.5), fill=255)
    img.paste((255, 255, 255, 255), (0, 0), ImageChops.multiply(sheen, mask))
    p = Pen(img, s)
    # white spade with the O monogram
    spade = suit_mask(img.size, s, SPADES, cx, 76, 96)
    img.paste((250, 248, 240, 255), (0, 0), spade)
    p = Pen(img, s)
    ring = ImageChops.subtract(erode(spade, 3 * s), erode(spade, 4 * s))
    img.paste(navy, (0, 0), ring)
    p = Pen(img, s)
    oy = 76 - 96 * 0.06
    p.ellipse(cx, oy, 17, 17, fill=(246, 204, 80, 255))
    p.ellipse(cx, oy, 15, 15, fill=navy)
    draw_monogram(p, cx, oy, 11, (246, 204, 80, 255))
    # three stars across the top
    for x in (cx - 40, cx + 40):
        pts = []
        for k in range(10):
            a = -math.pi / 2 + k * math.pi / 5
            rr = 5.5 if k % 2 == 0 else 2.3
            pts.append((x + rr * math.cos(a), 24 + rr * math.sin(a)))
        p.poly(pts, fill=(246, 204, 80, 255))
    # ribbon
    gold = (246, 204, 80, 255)
    rib = (178, 22, 36, 255)
    rib_dark = (116, 12, 22, 255)
    for side in (-1, 1):
        tail = [(cx + side * dx, y) for dx, y in ((62, 150), (84, 150), (76, 161), (84, 172), (62, 172))]
        p.poly(tail, fill=rib_dark, outline=(60, 6, 12, 255), width=0.8)
    band = [(cx - 70, 144)] + quad((cx - 70, 144), (cx, 134), (cx + 70, 144)) + [(cx + 70, 166)]
    band += quad((cx + 70, 166), (cx, 156), (cx - 70, 166))
    p.poly(band, fill=rib, outline=(60, 6, 12, 255), width=0.8)
    # lettering on the ribbon, following its curve
    f = font("DejaVuSerif-Bold.ttf", 14.5 * s)
    word = "ORVANDEL"
    widths = [f.getlength(ch) / s for ch in word]
    total = sum(widths) + 1.6 * (len(word) - 1)
    x = cx - total / 2
    for ch, cw in zip(word, widths):
        mx = x + cw / 2
        t = (mx - (cx - 70)) / 140
        y = (1 - t) ** 2 * 155 + 2 * (1 - t) * t * 145 + t * t * 155
        ang = math.degrees(math.atan2(2 * (1 - t) * (145 - 155) + 2 * t * (155 - 145), 140))
        glyph = Image.new("RGBA", (int(24 * s), int(24 * s)), (0, 0, 0, 0))
        ImageDraw.Draw(glyph).text((12 * s, 12 * s), ch, font=f, fill=gold, anchor="mm")
        glyph = glyph.rotate(-ang, resample=Image.BICUBIC)
        img.alpha_composite(glyph, (int(mx * s - 12 * s), int(y * s - 12 * s)))
        x += cw + 1.6
    p = Pen(img, s)
    p.text(cx, 190, "SOFTWARE", "DejaVuSans-Bold.ttf", 15, (255, 236, 160, 255), stroke=1.1, stroke_fill=(40, 30, 10, 255))
    p.line([(cx - 52, 203), (cx + 52, 203)], (246, 204, 80, 255), 1.0)
    p.poly([(cx, 200), (cx + 3, 203), (cx, 206), (cx - 3, 203)], fill=(246, 204, 80, 255))
    return reduce(img, (w * times, h * times))


# ------------------------------------------------------------------ output

QRC_FILES = []


def save(img, rel, **kw):
    path = os.path.join(HERE, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    img.save(path, **kw)
    QRC_FILES.append(rel)


def at2x(rel):
    """The name of a picture's double-size version: card01.jpg -> card01@2x.jpg."""
    base, ext = os.path.splitext(rel)
    return base + "@2x" + ext


def save_both(small, large, rel, **kw):
    save(small, rel, **kw)
    save(large, at2x(rel), **kw)


def write_qrc():
    lines = ["<!DOCTYPE RCC>", '<RCC version="1.0">', '    <qresource prefix="/">']
    lines += ["        <file>%s</file>" % f for f in QRC_FILES]
    lines += ["    </qresource>", "</RCC>", ""]
    with open(os.path.join(HERE, "resources.qrc"), "w", encoding="utf-8") as fh:
        fh.write("\n".join(lines))


def main():
    for n in range(1, 53):
        face = make_face(n)
        save_both(
            reduce(face, (FACE_W, FACE_H)),
            reduce(face, (2 * FACE_W, 2 * FACE_H)),
            "cards/card%02d.jpg" % n,
            quality=92,
            subsampling=0,
            optimize=False,
        )
    img, _ = hatched_placeholder()
    extras = [make_joker(True), make_joker(False), img, make_cross(), make_ring()] + make_backs()
    for i, im in enumerate(extras):
        save_both(to_gif(im), to_gif(im, 2), "cards/card%02d.gif" % (53 + i))
    box = make_cardbox()
    save_both(cardbox_reduce(box), cardbox_reduce(box, 2), "cards/cardbox.gif")
    for name, fn in (
        ("newgame", tool_newgame),
        ("opengame", tool_opengame),
        ("savegame", tool_savegame),
        ("statistics", tool_statistics),
        ("highscores", tool_highscores),
        ("help", tool_help),
    ):
        big = fn()
        save_both(tool_reduce(big), tool_reduce(big, 2), "toolbar/%s.png" % name)
    square = make_icon_master(1024, rounded=False)
    save_both(
        reduce(square, (72, 72)).convert("RGB"), reduce(square, (144, 144)).convert("RGB"), "icon/orvandel-poker.png"
    )
    master = make_icon_master(1024, rounded=True)
    for n in (48, 128, 256):
        save_both(reduce(master, (n, n)), reduce(master, (2 * n, 2 * n)), "icon/orvandel-poker-%d.png" % n)
    # the large logo is drawn at twice the detail, so that its reduction stays as smooth
    save_both(make_logo(), make_logo(8, 2), "logo.png")
    write_qrc()


if __name__ == "__main__":
    main()
