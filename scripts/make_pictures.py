#!/usr/bin/env python3
"""Draws the program's pictures into data/pictures/.

Standard library only (PNG written with zlib and struct), deterministic. Shapes are
described as inside-tests and sampled 4x4 per pixel, which gives smooth edges.

  icon.png        64x64   program icon: a speech bubble with an "Ä" over an open book
  splash.png     160x160  the same emblem, larger, for the splash window
  background.png   4x480  main-window background, tiled: a soft light gradient
  tick.png        48x48   green tick shown after a right answer
  cross.png       48x48   red cross shown after a wrong answer
"""
import math
import pathlib
import struct
import zlib

OUT = pathlib.Path(__file__).resolve().parent.parent / "data" / "pictures"
SUB = 4  # sub-samples per pixel along each axis


def png(path, width, height, rows, alpha):
    """rows: one bytes object per row, RGBA (alpha) or RGB."""
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6 if alpha else 2, 0, 0, 0)
    raw = b"".join(b"\x00" + row for row in rows)
    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    path.write_bytes(data)


class Canvas:
    """Premultiplied RGBA floats in [0, 1]; shapes are composited over what is there."""

    def __init__(self, width, height, scale=1.0):
        self.width, self.height, self.scale = width, height, scale
        self.px = [[0.0, 0.0, 0.0, 0.0] for _ in range(width * height)]

    def fill(self, inside, colour, bbox, opacity=1.0):
        """inside(x, y) in design units; bbox (x0, y0, x1, y1) in design units limits the work."""
        s = self.scale
        r, g, b = (c / 255.0 for c in colour)
        x0 = max(0, int(bbox[0] * s) - 1)
        y0 = max(0, int(bbox[1] * s) - 1)
        x1 = min(self.width, int(math.ceil(bbox[2] * s)) + 1)
        y1 = min(self.height, int(math.ceil(bbox[3] * s)) + 1)
        offsets = [(k + 0.5) / SUB for k in range(SUB)]
        for py in range(y0, y1):
            for px in range(x0, x1):
                hits = 0
                for oy in offsets:
                    y = (py + oy) / s
                    for ox in offsets:
                        if inside((px + ox) / s, y):
                            hits += 1
                if not hits:
                    continue
                a = opacity * hits / (SUB * SUB)
                p = self.px[py * self.width + px]
                p[0] = r * a + p[0] * (1 - a)
                p[1] = g * a + p[1] * (1 - a)
                p[2] = b * a + p[2] * (1 - a)
                p[3] = a + p[3] * (1 - a)

    def rows(self):
        out = []
        for py in range(self.height):
            row = bytearray()
            for px in range(self.width):
                r, g, b, a = self.px[py * self.width + px]
                if a > 0:
                    row += bytes((round(r / a * 255), round(g / a * 255), round(b / a * 255), round(a * 255)))
                else:
                    row += b"\x00\x00\x00\x00"
            out.append(bytes(row))
        return out


def circle(cx, cy, radius):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= radius * radius


def rounded_rect(x0, y0, x1, y1, radius):
    def inside(x, y):
        if not (x0 <= x <= x1 and y0 <= y <= y1):
            return False
        dx = max(x0 + radius - x, 0, x - (x1 - radius))
        dy = max(y0 + radius - y, 0, y - (y1 - radius))
        return dx * dx + dy * dy <= radius * radius
    return inside


def polygon(points):
    def inside(x, y):
        result = False
        j = len(points) - 1
        for i in range(len(points)):
            xi, yi = points[i]
            xj, yj = points[j]
            if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                result = not result
            j = i
        return result
    return inside


def stroke(points, width):
    """A polyline of the given width with round ends and joints."""
    half2 = (width / 2) ** 2
    segments = list(zip(points, points[1:]))

    def inside(x, y):
        for (ax, ay), (bx, by) in segments:
            vx, vy = bx - ax, by - ay
            t = ((x - ax) * vx + (y - ay) * vy) / (vx * vx + vy * vy)
            t = max(0.0, min(1.0, t))
            dx, dy = x - (ax + t * vx), y - (ay + t * vy)
            if dx * dx + dy * dy <= half2:
                return True
        return False
    return inside


def union(*shapes):
    return lambda x, y: any(shape(x, y) for shape in shapes)


def curve(p0, p1, p2, steps=12):
    """Points on a quadratic Bézier curve."""
    out = []
    for k in range(steps + 1):
        t = k / steps
        out.append(((1 - t) ** 2 * p0[0] + 2 * (1 - t) * t * p1[0] + t * t * p2[0],
                    (1 - t) ** 2 * p0[1] + 2 * (1 - t) * t * p1[1] + t * t * p2[1]))
    return out


BLUE = (0x5A, 0x72, 0xD1)
BLUE_DARK = (0x34, 0x48, 0xA0)
BLUE_LIGHT = (0x8E, 0x9E, 0xD8)
PAGE = (0xFF, 0xFD, 0xF4)
PAGE_SHADE = (0xE6, 0xE0, 0xCC)
LINE = (0xB4, 0xBC, 0xD8)
GOLD = (0xF2, 0xB8, 0x3A)
WHITE = (0xFF, 0xFF, 0xFF)


def emblem(canvas, lines=True):
    """An open book with a speech bubble holding "Ä", drawn in a 160x160 design square."""
    # Book: a blue cover showing under two cream pages that bow down towards the spine.
    cover = polygon(curve((8, 96), (44, 86), (80, 100)) + curve((80, 100), (116, 86), (152, 96))
                    + [(152, 142)] + curve((152, 142), (116, 134), (80, 150))[1:] + curve((80, 150), (44, 134), (8, 142))[1:])
    canvas.fill(cover, BLUE_DARK, (6, 84, 154, 152))
    left = polygon(curve((14, 92), (46, 82), (78, 96)) + curve((78, 140), (46, 126), (14, 134)))
    right = polygon(curve((82, 96), (114, 82), (146, 92)) + curve((146, 134), (114, 126), (82, 140)))
    canvas.fill(left, PAGE, (12, 82, 80, 142))
    canvas.fill(right, PAGE, (80, 82, 148, 142))
    canvas.fill(stroke([(80, 98), (80, 142)], 2.5), PAGE_SHADE, (76, 94, 84, 146))
    if lines:
        for k in range(4):
            dy = 9 * k
            canvas.fill(stroke(curve((24, 102 + dy), (47, 95 + dy), (70, 106 + dy), 8), 2.2), LINE, (20, 92 + dy, 74, 110 + dy))
            canvas.fill(stroke(curve((90, 106 + dy), (113, 95 + dy), (136, 102 + dy), 8), 2.2), LINE, (86, 92 + dy, 140, 110 + dy))
    # A small gold bubble behind the main one: the second language of the conversation.
    canvas.fill(rounded_rect(92, 8, 150, 48, 14), GOLD, (92, 8, 150, 48))
    canvas.fill(polygon([(132, 46), (146, 60), (120, 46)]), GOLD, (118, 44, 148, 62))
    # The main bubble with its tail pointing at the book.
    bubble = union(rounded_rect(18, 18, 122, 84, 20), polygon([(52, 82), (46, 104), (76, 82)]))
    canvas.fill(bubble, BLUE_DARK, (18, 18, 122, 106))
    canvas.fill(union(rounded_rect(21, 21, 119, 81, 17), polygon([(55, 79), (50, 98), (72, 79)])), BLUE, (20, 20, 120, 100))
    canvas.fill(rounded_rect(30, 25, 110, 36, 6), BLUE_LIGHT, (30, 25, 110, 36), opacity=0.45)
    # "Ä": two slanted strokes, a crossbar and two dots.
    letter = union(stroke([(54, 76), (70, 38)], 9), stroke([(70, 38), (86, 76)], 9), stroke([(60, 63), (80, 63)], 7.5))
    canvas.fill(letter, WHITE, (46, 32, 94, 82))
    canvas.fill(union(circle(60, 29, 4.6), circle(80, 29, 4.6)), WHITE, (54, 23, 86, 35))


def make_icon():
    canvas = Canvas(64, 64, 64 / 160)
    emblem(canvas, lines=False)
    png(OUT / "icon.png", 64, 64, canvas.rows(), alpha=True)


def make_splash():
    canvas = Canvas(160, 160)
    emblem(canvas)
    png(OUT / "splash.png", 160, 160, canvas.rows(), alpha=True)


def make_background():
    """Light enough for black text everywhere: a pale blue sky fading to a soft lavender.

    Windows tile it; the dither repeats every four pixels across, so four columns are the whole picture,
    and a window's first paint does not wait for a large image to be decoded."""
    width, height = 4, 480
    top, bottom = (0xF7, 0xF9, 0xFF), (0xDC, 0xE3, 0xF7)
    # A 4x4 ordered dither hides the steps between neighbouring 8-bit shades.
    bayer = ((0, 8, 2, 10), (12, 4, 14, 6), (3, 11, 1, 9), (15, 7, 13, 5))
    rows = []
    for y in range(height):
        t = y / (height - 1)
        t = t * t * (3 - 2 * t)
        shade = [a + (b - a) * t for a, b in zip(top, bottom)]
        patterns = []
        for x in range(4):
            offset = (bayer[y % 4][x] + 0.5) / 16 - 0.5
            patterns.append(bytes(min(255, max(0, round(c + offset))) for c in shade))
        rows.append(b"".join(patterns))
    png(OUT / "background.png", width, height, rows, alpha=False)


def make_tick():
    canvas = Canvas(48, 48)
    path = [(9, 25), (19, 36), (39, 11)]
    canvas.fill(stroke(path, 11), (0x1E, 0x7A, 0x2E), (0, 0, 48, 48))
    canvas.fill(stroke(path, 7), (0x3C, 0xC0, 0x4E), (0, 0, 48, 48))
    png(OUT / "tick.png", 48, 48, canvas.rows(), alpha=True)


def make_cross():
    canvas = Canvas(48, 48)
    cross = union(stroke([(11, 11), (37, 37)], 11), stroke([(37, 11), (11, 37)], 11))
    canvas.fill(cross, (0x9A, 0x1C, 0x1C), (0, 0, 48, 48))
    inner = union(stroke([(11, 11), (37, 37)], 7), stroke([(37, 11), (11, 37)], 7))
    canvas.fill(inner, (0xE0, 0x3A, 0x3A), (0, 0, 48, 48))
    png(OUT / "cross.png", 48, 48, canvas.rows(), alpha=True)


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    make_icon()
    make_splash()
    make_background()
    make_tick()
    make_cross()


if __name__ == "__main__":
    main()
