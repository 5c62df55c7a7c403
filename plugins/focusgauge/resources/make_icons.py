#!/usr/bin/env python3
"""Draws the sharpness indicator's pictures (PNG) and the vignetting
correction's menu icon.

Run once; the images are kept in the tree. Plain Python, no imaging library:
every picture is a function of the pixel position, sampled 4 x 4 times per
pixel for smooth edges.
"""
import math
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
SHADEFIX = os.path.join(HERE, '..', '..', 'shadefix', 'resources')


def write_png(path, w, h, shade):
    rows = b''
    for y in range(h):
        row = b'\x00'
        for x in range(w):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sy in range(4):
                for sx in range(4):
                    r, g, b, a = shade(x + (sx + 0.5) / 4, y + (sy + 0.5) / 4)
                    acc[0] += r * a
                    acc[1] += g * a
                    acc[2] += b * a
                    acc[3] += a
            alpha = acc[3] / 16
            if acc[3] > 0:
                rgb = [int(round(c / acc[3])) for c in acc[:3]]
            else:
                rgb = [0, 0, 0]
            row += bytes(rgb + [int(round(alpha * 255))])
        rows += row

    def chunk(kind, data):
        body = kind + data
        return struct.pack('>I', len(data)) + body + struct.pack('>I', zlib.crc32(body) & 0xffffffff)

    png = b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', w, h, 8, 6, 0, 0, 0))
    png += chunk(b'IDAT', zlib.compress(rows, 9)) + chunk(b'IEND', b'')
    with open(path, 'wb') as f:
        f.write(png)


def segment_distance(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(px - ax - t * dx, py - ay - t * dy)


def polyline(points, width):
    def inside(x, y):
        return any(segment_distance(x, y, *points[i], *points[i + 1]) <= width / 2 for i in range(len(points) - 1))
    return inside


GREEN = (0x00, 0x92, 0x45)
RED = (0xC1, 0x27, 0x2D)
GREY = (0x66, 0x66, 0x66)
LIGHT = (0x99, 0x99, 0x99)
NONE = (0, 0, 0, 0)


def gauge_icon(x, y):
    up = polyline([(4, 8), (12, 2), (20, 8)], 2.2)
    down = polyline([(4, 16), (12, 22), (20, 16)], 2.2)
    if up(x, y):
        return GREEN + (1,)
    if down(x, y):
        return RED + (1,)
    d = math.hypot(x - 12, y - 12)
    if d <= 4.5:
        return GREY + (1,)
    return NONE


def arrow(left):
    line = polyline([(26, 20), (12, 40), (26, 60)] if left else [(14, 20), (28, 40), (14, 60)], 5)

    def shade(x, y):
        if line(x, y):
            return (255, 255, 255, 0.95)
        if 2 <= x <= 38 and 10 <= y <= 70:
            return (0, 0, 0, 0.25)
        return NONE
    return shade


def dot(current):
    def shade(x, y):
        d = math.hypot(x - 7.5, y - 7.5)
        if d <= 6.5:
            return (GREY if current else LIGHT) + (1 if current else 0.8,)
        return NONE
    return shade


def vignetting(x, y):
    # A frame whose light falls off towards the corners.
    if not (1 <= x <= 15 and 2 <= y <= 14):
        return NONE
    if x < 2 or x > 14 or y < 3 or y > 13:
        return (0x33, 0x33, 0x33, 1)
    d = math.hypot((x - 8) / 6.0, (y - 8) / 5.0) / math.sqrt(2)
    v = int(240 * (1 - 0.75 * d * d))
    return (v, v, int(v * 0.9 + 20), 1)


if __name__ == '__main__':
    write_png(os.path.join(HERE, 'Sharpness_24.png'), 24, 24, gauge_icon)
    write_png(os.path.join(HERE, 'LeftArrow.png'), 40, 80, arrow(True))
    write_png(os.path.join(HERE, 'RightArrow.png'), 40, 80, arrow(False))
    write_png(os.path.join(HERE, 'Dot.png'), 15, 15, dot(False))
    write_png(os.path.join(HERE, 'DotCurrent.png'), 15, 15, dot(True))
    write_png(os.path.join(SHADEFIX, 'vignetting.png'), 16, 16, vignetting)
