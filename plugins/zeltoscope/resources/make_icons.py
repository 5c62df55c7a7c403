#!/usr/bin/env python3
"""Draws the main plug-in's icons (PNG) and busy animation (GIF).

Run once; the images are kept in the tree. Plain Python, no imaging library.
"""
import math
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))


def hexcolor(text, alpha=255):
    text = text.lstrip('#')
    return (int(text[0:2], 16), int(text[2:4], 16), int(text[4:6], 16), alpha)


class Canvas:
    def __init__(self, w, h, bg=(0, 0, 0, 0)):
        self.w, self.h = w, h
        self.px = [[bg for _ in range(w)] for _ in range(h)]

    def set(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y][x] = c

    def rect(self, x0, y0, x1, y1, c):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.set(x, y, c)

    def circle(self, cx, cy, r, c):
        for y in range(self.h):
            for x in range(self.w):
                if (x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2 <= r * r:
                    self.set(x, y, c)

    def ring(self, cx, cy, r0, r1, c, a0=0, a1=360):
        for y in range(self.h):
            for x in range(self.w):
                dx, dy = x + 0.5 - cx, y + 0.5 - cy
                d = math.hypot(dx, dy)
                ang = math.degrees(math.atan2(dy, dx)) % 360
                inside = (a0 <= ang <= a1) if a0 <= a1 else (ang >= a0 or ang <= a1)
                if r0 <= d <= r1 and inside:
                    self.set(x, y, c)

    def polygon(self, pts, c):
        for y in range(self.h):
            for x in range(self.w):
                px, py = x + 0.5, y + 0.5
                inside = False
                j = len(pts) - 1
                for i in range(len(pts)):
                    xi, yi = pts[i]
                    xj, yj = pts[j]
                    if (yi > py) != (yj > py) and px < (xj - xi) * (py - yi) / (yj - yi) + xi:
                        inside = not inside
                    j = i
                if inside:
                    self.set(x, y, c)

    def line(self, x0, y0, x1, y1, width, c):
        for y in range(self.h):
            for x in range(self.w):
                px, py = x + 0.5, y + 0.5
                dx, dy = x1 - x0, y1 - y0
                t = max(0.0, min(1.0, ((px - x0) * dx + (py - y0) * dy) / (dx * dx + dy * dy)))
                if math.hypot(px - (x0 + t * dx), py - (y0 + t * dy)) <= width / 2:
                    self.set(x, y, c)

    def png(self, name):
        raw = b''.join(b'\x00' + b''.join(struct.pack('BBBB', *p) for p in row) for row in self.px)

        def chunk(kind, data):
            return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data) & 0xffffffff)

        data = b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', self.w, self.h, 8, 6, 0, 0, 0))
        data += chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b'')
        with open(os.path.join(HERE, name), 'wb') as f:
            f.write(data)


def gif(name, frames, palette):
    """frames: lists of rows of palette indices (< 4 colours)."""
    h, w = len(frames[0]), len(frames[0][0])
    out = b'GIF89a' + struct.pack('<HHBBB', w, h, 0xF1, 0, 0)
    pal = palette + [(0, 0, 0)] * (4 - len(palette))
    out += b''.join(struct.pack('BBB', *c) for c in pal)
    out += b'\x21\xff\x0bNETSCAPE2.0\x03\x01\x00\x00\x00'
    for f in frames:
        out += b'\x21\xf9\x04\x00\x0a\x00\x00\x00'
        out += b'\x2c' + struct.pack('<HHHHB', 0, 0, w, h, 0)
        # LZW with a clear code before every pixel: codes stay 3 bits wide.
        min_code = 2
        clear, end = 1 << min_code, (1 << min_code) + 1
        codes = []
        for row in f:
            for p in row:
                codes += [clear, p]
        codes.append(end)
        bits, nbits, stream = 0, 0, bytearray()
        for code in codes:
            bits |= code << nbits
            nbits += 3
            while nbits >= 8:
                stream.append(bits & 0xff)
                bits >>= 8
                nbits -= 8
        if nbits:
            stream.append(bits & 0xff)
        out += bytes([min_code])
        for i in range(0, len(stream), 255):
            block = stream[i:i + 255]
            out += bytes([len(block)]) + bytes(block)
        out += b'\x00'
    out += b'\x3b'
    with open(os.path.join(HERE, name), 'wb') as fh:
        fh.write(out)


BLUE, GREEN, RED, WHITE, GREY = hexcolor('2a6fb0'), hexcolor('22aa77'), hexcolor('cc3333'), hexcolor('ffffff'), hexcolor('666666')


def camera(extra):
    c = Canvas(24, 24)
    c.rect(2, 7, 21, 19, BLUE)
    c.rect(6, 5, 11, 7, BLUE)
    c.circle(12, 13, 5, WHITE)
    c.circle(12, 13, 3, BLUE)
    extra(c)
    return c


camera(lambda c: c.polygon([(15, 0), (23, 0), (19, 5)], GREEN)).png('Open_Camera_24.png')
camera(lambda c: c.rect(15, 1, 22, 4, RED)).png('Close_Camera_24.png')
c = Canvas(24, 24); c.polygon([(6, 4), (19, 12), (6, 20)], GREEN); c.rect(8, 11, 10, 13, WHITE); c.png('Single_Shot_24.png')
c = Canvas(24, 24); c.polygon([(2, 4), (12, 12), (2, 20)], GREEN); c.polygon([(12, 4), (22, 12), (12, 20)], GREEN); c.png('Continuous_Shot_24.png')
c = Canvas(24, 24); c.rect(5, 5, 18, 18, RED); c.png('Stop_24.png')
c = Canvas(24, 24); c.rect(5, 4, 9, 19, GREY); c.rect(14, 4, 18, 19, GREY); c.png('Pause_24.png')
c = Canvas(24, 24); c.circle(12, 12, 8, hexcolor('dd2222')); c.png('Record_24_red.png')
star = [(12 + (9 if i % 2 == 0 else 4) * math.sin(i * math.pi / 5), 12 - (9 if i % 2 == 0 else 4) * math.cos(i * math.pi / 5)) for i in range(10)]
c = Canvas(24, 24); c.polygon(star, hexcolor('f0b000')); c.png('Nice-Image_24.png')
for size in (16, 24):
    c = Canvas(size, size)
    r = size / 2
    c.circle(r, r, r * 0.8, GREY)
    for k in range(8):
        a = k * math.pi / 4
        c.line(r, r, r + r * 0.98 * math.cos(a), r + r * 0.98 * math.sin(a), size / 8, GREY)
    c.circle(r, r, r * 0.35, WHITE)
    c.png('General_%d.png' % size)
c = Canvas(32, 32); c.circle(16, 16, 14, BLUE); c.rect(14, 13, 17, 25, WHITE); c.circle(15.5, 8.5, 2, WHITE); c.png('AboutIcon.png')
c = Canvas(24, 24); c.rect(1, 5, 22, 18, BLUE); c.rect(4, 8, 19, 15, WHITE); c.rect(6, 10, 17, 13, GREEN); c.png('OptionsEmulator.png')
c = Canvas(32, 32); c.circle(16, 16, 14, BLUE); c.ring(16, 16, 5, 6.5, WHITE); c.rect(2, 15, 29, 16, WHITE); c.rect(15, 2, 16, 29, WHITE); c.png('Language_Icon.png')
c = Canvas(24, 16, hexcolor('012169')); c.line(0, 0, 24, 16, 3, WHITE); c.line(24, 0, 0, 16, 3, WHITE); c.rect(9, 0, 14, 15, WHITE); c.rect(0, 5, 23, 10, WHITE); c.rect(10, 0, 13, 15, hexcolor('c8102e')); c.rect(0, 6, 23, 9, hexcolor('c8102e')); c.png('EnglishFlag.png')
c = Canvas(24, 16, hexcolor('de2910')); c.polygon([(5, 1), (6.2, 4.5), (9.5, 4.5), (7, 6.5), (8, 9.5), (5, 7.5), (2, 9.5), (3, 6.5), (0.5, 4.5), (3.8, 4.5)], hexcolor('ffde00')); c.png('ChineseFlag.png')
c = Canvas(24, 16, WHITE); c.circle(12, 8, 4.8, hexcolor('bc002d')); c.png('JapaneseFlag.png')
c = Canvas(24, 16, WHITE); c.ring(12, 8, 0, 4, hexcolor('cd2e3a'), 180, 360); c.ring(12, 8, 0, 4, hexcolor('0047a0'), 0, 180); c.png('KoreanFlag.png')
c = Canvas(64, 64); c.rect(4, 4, 59, 59, BLUE); c.polygon([(16, 16), (48, 16), (48, 22), (26, 42), (48, 42), (48, 48), (16, 48), (16, 42), (38, 22), (16, 22)], WHITE); c.png('MDI-Logo.png')

frames = []
for k in range(8):
    f = [[0] * 32 for _ in range(32)]
    for y in range(32):
        for x in range(32):
            dx, dy = x + 0.5 - 16, y + 0.5 - 16
            d = math.hypot(dx, dy)
            if 9 <= d <= 14:
                ang = (math.degrees(math.atan2(dy, dx)) - k * 45) % 360
                f[y][x] = 2 if ang < 90 else 1
    frames.append(f)
gif('spinner.gif', frames, [(255, 255, 255), (210, 210, 210), (42, 111, 176)])
