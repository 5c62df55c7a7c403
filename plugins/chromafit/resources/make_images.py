#!/usr/bin/env python3
"""Draws the colour calibration's images (icons, dial, logos) as PNG files.

Run from this folder; the PNGs are committed, so this runs only when an image
changes. Plain Python: shapes are rasterised with 4x4 supersampling.
"""
import math
import struct
import zlib

CHART = [(115, 82, 68), (194, 150, 130), (98, 122, 157), (87, 108, 67), (133, 128, 177), (103, 189, 170),
         (214, 126, 44), (80, 91, 166), (193, 90, 99), (94, 60, 108), (157, 188, 64), (224, 163, 46),
         (56, 61, 150), (70, 148, 73), (175, 54, 60), (231, 199, 31), (187, 86, 149), (8, 133, 161),
         (243, 243, 242), (200, 200, 200), (160, 160, 160), (122, 122, 121), (85, 85, 85), (52, 52, 52)]


def png(path, w, h, pixel):
    """pixel(x, y) -> (r, g, b, a) in 0..255 for pixel centres, supersampled."""
    rows = []
    for y in range(h):
        row = bytearray([0])
        for x in range(w):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sy in range(4):
                for sx in range(4):
                    r, g, b, a = pixel(x + (sx + 0.5) / 4, y + (sy + 0.5) / 4)
                    acc[0] += r * a
                    acc[1] += g * a
                    acc[2] += b * a
                    acc[3] += a
            a = acc[3] / 16
            if a > 0:
                row += bytes([int(acc[0] / acc[3] + 0.5), int(acc[1] / acc[3] + 0.5), int(acc[2] / acc[3] + 0.5),
                              int(a + 0.5)])
            else:
                row += bytes([0, 0, 0, 0])
        rows.append(bytes(row))
    raw = b"".join(rows)

    def chunk(kind, data):
        c = kind + data
        return struct.pack(">I", len(data)) + c + struct.pack(">I", zlib.crc32(c) & 0xFFFFFFFF)

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(raw, 9)))
        f.write(chunk(b"IEND", b""))


NONE = (0, 0, 0, 0)


def chart_cells(x, y, x0, y0, cell, gap, columns=6, rows=4):
    cx, cy = int((x - x0) // cell), int((y - y0) // cell)
    if 0 <= cx < columns and 0 <= cy < rows:
        fx, fy = (x - x0) - cx * cell, (y - y0) - cy * cell
        if gap <= fx <= cell - gap and gap <= fy <= cell - gap:
            return CHART[cy * 6 + cx] + (255,)
    return None


def logo(w, h, cell):
    blue = (20, 72, 126, 255)

    def p(x, y):
        c = chart_cells(x, y, 4, (h - 4 * cell) / 2, cell, cell * 0.12)
        if c:
            return c
        # Three bars after the chart: the wordmark's place.
        bx = 4 + 6 * cell + cell * 0.8
        for i, length in enumerate((0.95, 0.7, 0.5)):
            top = h * (0.22 + 0.22 * i)
            if bx <= x <= bx + (w - bx - 6) * length and top <= y <= top + h * 0.12:
                return blue if i == 0 else (249, 157, 51, 255)
        return NONE
    return p


def icon(x, y):
    c = chart_cells(x, y, 1, 4, 3.33, 0.35)
    if c:
        return c
    if (0.5 <= x <= 21.5 and (3 <= y <= 3.6 or 17.4 <= y <= 18)) or (0.5 <= y <= 18 and 3 <= y and (x <= 1.1 or x >= 20.9)):
        return (60, 60, 60, 255)
    return NONE


def checked(x, y):
    # A check mark: two thick strokes.
    def seg(ax, ay, bx, by, w):
        dx, dy = bx - ax, by - ay
        t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)))
        return math.hypot(x - (ax + t * dx), y - (ay + t * dy)) <= w
    return (0, 0, 0, 255) if seg(1.5, 5.5, 4.5, 8.5, 1.0) or seg(4.5, 8.5, 9.5, 2.0, 1.0) else NONE


def singleshot(x, y):
    frame = (70, 70, 70, 255)
    if 2 <= x <= 20 and 5 <= y <= 19:
        if x <= 3.5 or x >= 18.5 or y <= 6.5 or y >= 17.5:
            return frame
        if math.hypot(x - 11, y - 12) <= 3.8:
            return (40, 110, 190, 255)
        return NONE
    if 7 <= x <= 12 and 2.5 <= y <= 5:
        return frame
    return NONE


def step1bg(x, y):
    t = x / 317.0
    a = int(60 * math.sin(math.pi * t))
    return (200, 210, 225, a)


def target(x, y):
    cx, cy = 50, 39.5
    r = math.hypot(x - cx, y - cy)
    if 26 <= r <= 38 and y <= cy:
        angle = math.degrees(math.atan2(cy - y, x - cx))  # 0 right .. 180 left
        deviation = abs(90 - angle)
        if deviation < 18:
            return (60, 170, 70, 255)
        if deviation < 40:
            return (230, 200, 60, 255)
        return (210, 60, 50, 255)
    return NONE


def pointer(x, y):
    if abs(x - 5) <= 1.2 and 2 <= y <= 32:
        return (30, 30, 30, 255)
    if math.hypot(x - 5, y - 32) <= 4.5:
        return (30, 30, 30, 255)
    return NONE


def fileopen(x, y):
    if 1 <= x <= 15 and 5 <= y <= 14:
        return (220, 170, 60, 255)
    if 1 <= x <= 7 and 3 <= y <= 5:
        return (200, 150, 40, 255)
    return NONE


def imageslider(x, y):
    # An upward arrow head.
    return (40, 40, 40, 255) if y >= 3 and abs(x - 8) <= (y - 3) * 0.6 and y <= 13 else NONE


def busy(x, y):
    cx = cy = 60
    for i in range(12):
        a = 2 * math.pi * i / 12
        px, py = cx + 42 * math.cos(a), cy + 42 * math.sin(a)
        if math.hypot(x - px, y - py) <= 9:
            shade = int(60 + 15 * i)
            return (shade, shade, shade, 255)
    return NONE


if __name__ == "__main__":
    png("logo.png", 283, 92, logo(283, 92, 13))
    png("logo_s.png", 120, 40, logo(120, 40, 5.5))
    png("vardek-logo.png", 225, 48, logo(225, 48, 7))
    png("busyindicator.png", 120, 120, busy)
    png("icons/cct_icon_22x22.png", 22, 22, icon)
    png("checked.png", 11, 11, checked)
    png("singleshot.png", 22, 22, singleshot)
    png("step1Toolbg.png", 317, 50, step1bg)
    png("targetvalue.png", 100, 40, target)
    png("targetpointer.png", 10, 37, pointer)
    png("fileopen.png", 16, 16, fileopen)
    png("imageslider.png", 16, 16, imageslider)
