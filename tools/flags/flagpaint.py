"""A tiny painter for 14 x 12 flag pictures: shapes are given in pixel units of the
final picture, drawn into a supersampled buffer and averaged down, then written as PNG
with zlib. Standard library only."""
import math
import struct
import zlib

WIDTH, HEIGHT = 14, 12
SAMPLES = 8  # supersampling per pixel along each axis

# Pure red is the country list's transparent colour; a flag never ends on it.
LIST_TRANSPARENT = (255, 0, 0)
NEAR_RED = (254, 0, 0)


class Flag:
    def __init__(self, background=(255, 255, 255)):
        self.w = WIDTH * SAMPLES
        self.h = HEIGHT * SAMPLES
        self.buf = [[background] * self.w for _ in range(self.h)]
        self.clip_box = None

    # ---- the primitive: paint every sample whose centre lies inside a shape ----
    def shape(self, inside, box, colour):
        x0, y0, x1, y1 = box
        if self.clip_box:
            cx0, cy0, cx1, cy1 = self.clip_box
            x0, y0, x1, y1 = max(x0, cx0), max(y0, cy0), min(x1, cx1), min(y1, cy1)
        sx0 = max(0, int(math.floor(x0 * SAMPLES)))
        sy0 = max(0, int(math.floor(y0 * SAMPLES)))
        sx1 = min(self.w, int(math.ceil(x1 * SAMPLES)))
        sy1 = min(self.h, int(math.ceil(y1 * SAMPLES)))
        for sy in range(sy0, sy1):
            y = (sy + 0.5) / SAMPLES
            if y < y0 or y > y1:
                continue
            row = self.buf[sy]
            for sx in range(sx0, sx1):
                x = (sx + 0.5) / SAMPLES
                if x0 <= x <= x1 and inside(x, y):
                    row[sx] = colour

    def clip(self, x0, y0, x1, y1):
        flag = self

        class _Clip:
            def __enter__(self):
                flag.clip_box = (x0, y0, x1, y1)

            def __exit__(self, *exc):
                flag.clip_box = None
        return _Clip()

    # ---- shapes ----
    def fill(self, colour):
        self.rect(0, 0, WIDTH, HEIGHT, colour)

    def rect(self, x0, y0, x1, y1, colour):
        self.shape(lambda x, y: True, (x0, y0, x1, y1), colour)

    def pixel(self, x, y, colour):
        self.rect(x, y, x + 1, y + 1, colour)

    def pixels(self, rows, palette, ox=0, oy=0):
        """Pixel art: one string per row, '.' leaves the pixel as it is."""
        for j, row in enumerate(rows):
            for i, ch in enumerate(row):
                if ch != '.':
                    self.pixel(ox + i, oy + j, palette[ch])

    def poly(self, pts, colour):
        xs = [p[0] for p in pts]
        ys = [p[1] for p in pts]

        def inside(x, y):
            result = False
            n = len(pts)
            j = n - 1
            for i in range(n):
                xi, yi = pts[i]
                xj, yj = pts[j]
                if (yi > y) != (yj > y):
                    if x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                        result = not result
                j = i
            return result
        self.shape(inside, (min(xs), min(ys), max(xs), max(ys)), colour)

    def ellipse(self, cx, cy, rx, ry, colour):
        self.shape(lambda x, y: ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1.0,
                   (cx - rx, cy - ry, cx + rx, cy + ry), colour)

    def circle(self, cx, cy, r, colour):
        self.ellipse(cx, cy, r, r, colour)

    def ring(self, cx, cy, r_out, r_in, colour):
        self.shape(lambda x, y: r_in ** 2 <= (x - cx) ** 2 + (y - cy) ** 2 <= r_out ** 2,
                   (cx - r_out, cy - r_out, cx + r_out, cy + r_out), colour)

    def crescent(self, cx, cy, r, cx2, cy2, r2, colour):
        """Inside the first circle and outside the second."""
        self.shape(lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r
                   and (x - cx2) ** 2 + (y - cy2) ** 2 > r2 * r2,
                   (cx - r, cy - r, cx + r, cy + r), colour)

    def half_disc(self, cx, cy, r, colour, upper=True):
        self.shape(lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r
                   and ((y <= cy) if upper else (y >= cy)),
                   (cx - r, cy - r, cx + r, cy + r), colour)

    def star(self, cx, cy, r, colour, points=5, inner=0.4, turn=-90.0):
        pts = []
        for k in range(points * 2):
            rad = r if k % 2 == 0 else r * inner
            a = math.radians(turn + k * 180.0 / points)
            pts.append((cx + rad * math.cos(a), cy + rad * math.sin(a)))
        self.poly(pts, colour)

    def line(self, x0, y0, x1, y1, width, colour):
        dx, dy = x1 - x0, y1 - y0
        length = math.hypot(dx, dy) or 1.0
        nx, ny = -dy / length * width / 2, dx / length * width / 2
        self.poly([(x0 + nx, y0 + ny), (x1 + nx, y1 + ny),
                   (x1 - nx, y1 - ny), (x0 - nx, y0 - ny)], colour)

    def hstripes(self, colours, heights=None, x0=0, x1=WIDTH, y0=0, y1=HEIGHT):
        heights = heights or [(y1 - y0) / len(colours)] * len(colours)
        scale = (y1 - y0) / sum(heights)
        y = y0
        for colour, h in zip(colours, heights):
            self.rect(x0, y, x1, y + h * scale, colour)
            y += h * scale

    def vstripes(self, colours, widths=None, x0=0, x1=WIDTH, y0=0, y1=HEIGHT):
        if widths is None:
            # Equal bands with their edges on whole pixels: 5-4-5 for three bands.
            n = len(colours)
            edges = [x0 + round((x1 - x0) * k / n) for k in range(n + 1)]
            widths = [edges[k + 1] - edges[k] for k in range(n)]
        x = x0
        for colour, w in zip(colours, widths):
            self.rect(x, y0, x + w, y1, colour)
            x += w

    def nordic_cross(self, colour, x=4, width=2, y=5, border=None, border_colour=None):
        """A cross shifted to the hoist; with a border, a second, wider cross under it."""
        if border:
            self.rect(x - border, 0, x + width + border, HEIGHT, border_colour)
            self.rect(0, y - border, WIDTH, y + width + border, border_colour)
        self.rect(x, 0, x + width, HEIGHT, colour)
        self.rect(0, y, WIDTH, y + width, colour)

    # The Union Jack of an ensign's 7 x 6 canton, drawn pixel by pixel: at this size
    # a drawn one blurs into pink.
    CANTON_JACK = ["WBWRWBW",
                   "BWWRWWB",
                   "RRRRRRR",
                   "BWWRWWB",
                   "WBWRWBW",
                   "BBWRWBB"]

    def union_jack(self, blue=(1, 33, 105)):
        self.pixels(self.CANTON_JACK, {"W": (255, 255, 255), "B": blue, "R": (200, 16, 46)})

    def ensign(self, field, badge=None):
        """A British ensign: the Union Jack in the canton on a field, a badge in the fly."""
        self.fill(field)
        self.union_jack()
        if badge:
            badge(self)

    # ---- output ----
    def pixels_rgba(self):
        """The averaged picture: rows of (r, g, b, a); a sample of None is transparent
        and a pixel is either fully opaque or fully transparent."""
        out = []
        s2 = SAMPLES * SAMPLES
        for py in range(HEIGHT):
            row = []
            for px in range(WIDTH):
                r = g = b = n = 0
                for sy in range(py * SAMPLES, (py + 1) * SAMPLES):
                    line = self.buf[sy]
                    for sx in range(px * SAMPLES, (px + 1) * SAMPLES):
                        c = line[sx]
                        if c is not None:
                            r += c[0]
                            g += c[1]
                            b += c[2]
                            n += 1
                if n * 2 < s2:
                    row.append((0, 0, 0, 0))
                    continue
                c = (round(r / n), round(g / n), round(b / n))
                if c == LIST_TRANSPARENT:
                    c = NEAR_RED
                row.append(c + (255,))
            out.append(row)
        return out


def png_bytes(rows):
    """PNG of rows of (r, g, b, a): RGB when every pixel is opaque, else RGBA."""
    height, width = len(rows), len(rows[0])
    alpha = any(p[3] != 255 for row in rows for p in row)
    raw = bytearray()
    for row in rows:
        raw.append(0)
        for p in row:
            raw.extend(p if alpha else p[:3])

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)
    header = struct.pack(">IIBBBBB", width, height, 8, 6 if alpha else 2, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
            + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))
