"""Lettering for pictures that carry words (the grade banners, the trial tip), in English and Chinese,
drawn from the game's CJK-capable system font: a small TrueType reader (the collection's first font,
its character map and its quadratic outlines) and a scanline filler with smooth edges. Pure Python,
so the generator needs nothing beyond the font the game itself needs."""

import struct

FONT_FILE = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"
CURVE_STEPS = 6   # straight pieces per quadratic curve
SUBSAMPLES = 4    # scanlines per pixel row


class Font:
    def __init__(self, path=FONT_FILE):
        with open(path, "rb") as f:
            self.data = f.read()
        base = 0
        if self.data[:4] == b"ttcf":
            base = struct.unpack_from(">I", self.data, 12)[0]
        count = struct.unpack_from(">H", self.data, base + 4)[0]
        self.tables = {}
        for i in range(count):
            tag, _, offset, length = struct.unpack_from(">4sIII", self.data, base + 12 + 16 * i)
            self.tables[tag.decode("latin-1")] = (offset, length)
        head = self.tables["head"][0]
        self.units_per_em = struct.unpack_from(">H", self.data, head + 18)[0]
        self.long_loca = struct.unpack_from(">h", self.data, head + 50)[0] == 1
        hhea = self.tables["hhea"][0]
        self.ascent, self.descent = struct.unpack_from(">hh", self.data, hhea + 4)
        self.metric_count = struct.unpack_from(">H", self.data, hhea + 34)[0]
        self.cmap = self._read_cmap()

    def _read_cmap(self):
        start = self.tables["cmap"][0]
        count = struct.unpack_from(">H", self.data, start + 2)[0]
        for i in range(count):
            platform, encoding, offset = struct.unpack_from(">HHI", self.data, start + 4 + 8 * i)
            sub = start + offset
            if platform == 3 and encoding == 1 and struct.unpack_from(">H", self.data, sub)[0] == 4:
                return self._format4(sub)
        raise ValueError("the font has no Unicode BMP character map")

    def _format4(self, sub):
        segments = struct.unpack_from(">H", self.data, sub + 6)[0] // 2
        ends = struct.unpack_from(f">{segments}H", self.data, sub + 14)
        starts = struct.unpack_from(f">{segments}H", self.data, sub + 16 + 2 * segments)
        deltas = struct.unpack_from(f">{segments}h", self.data, sub + 16 + 4 * segments)
        range_at = sub + 16 + 6 * segments
        ranges = struct.unpack_from(f">{segments}H", self.data, range_at)
        return ends, starts, deltas, ranges, range_at

    def glyph_index(self, char):
        code = ord(char)
        ends, starts, deltas, ranges, range_at = self.cmap
        for i, end in enumerate(ends):
            if code > end:
                continue
            if code < starts[i]:
                return 0
            if ranges[i] == 0:
                return (code + deltas[i]) & 0xFFFF
            at = range_at + 2 * i + ranges[i] + 2 * (code - starts[i])
            index = struct.unpack_from(">H", self.data, at)[0]
            return (index + deltas[i]) & 0xFFFF if index else 0
        return 0

    def advance(self, glyph):
        hmtx = self.tables["hmtx"][0]
        row = min(glyph, self.metric_count - 1)
        return struct.unpack_from(">H", self.data, hmtx + 4 * row)[0]

    def _glyph_span(self, glyph):
        loca = self.tables["loca"][0]
        if self.long_loca:
            a, b = struct.unpack_from(">II", self.data, loca + 4 * glyph)
        else:
            a, b = (2 * v for v in struct.unpack_from(">HH", self.data, loca + 2 * glyph))
        return self.tables["glyf"][0] + a, b - a

    def contours(self, glyph, depth=0):
        """The glyph's closed outlines as lists of (x, y) points in font units, curves flattened."""
        at, length = self._glyph_span(glyph)
        if length == 0 or depth > 4:
            return []
        count = struct.unpack_from(">h", self.data, at)[0]
        if count < 0:
            return self._composite(at + 10, depth)
        ends = struct.unpack_from(f">{count}H", self.data, at + 10)
        points = ends[-1] + 1 if count else 0
        at += 10 + 2 * count
        at += 2 + struct.unpack_from(">H", self.data, at)[0]
        flags = []
        while len(flags) < points:
            flag = self.data[at]
            at += 1
            repeat = 1
            if flag & 8:
                repeat += self.data[at]
                at += 1
            flags.extend([flag] * repeat)
        xs, at = self._coordinates(flags, at, 2, 16)
        ys, at = self._coordinates(flags, at, 4, 32)
        outlines, first = [], 0
        for end in ends:
            outlines.append(_flatten([(xs[i], ys[i], flags[i] & 1) for i in range(first, end + 1)]))
            first = end + 1
        return outlines

    def _coordinates(self, flags, at, short_bit, same_bit):
        values, value = [], 0
        for flag in flags:
            if flag & short_bit:
                delta = self.data[at]
                at += 1
                value += delta if flag & same_bit else -delta
            elif not flag & same_bit:
                value += struct.unpack_from(">h", self.data, at)[0]
                at += 2
            values.append(value)
        return values, at

    def _composite(self, at, depth):
        outlines = []
        while True:
            flags, glyph = struct.unpack_from(">HH", self.data, at)
            at += 4
            if flags & 1:
                dx, dy = struct.unpack_from(">hh", self.data, at)
                at += 4
            else:
                dx, dy = struct.unpack_from(">bb", self.data, at)
                at += 2
            scale = (1.0, 0.0, 0.0, 1.0)
            if flags & 8:
                s = struct.unpack_from(">h", self.data, at)[0] / 16384
                scale, at = (s, 0.0, 0.0, s), at + 2
            elif flags & 0x40:
                sx, sy = (v / 16384 for v in struct.unpack_from(">hh", self.data, at))
                scale, at = (sx, 0.0, 0.0, sy), at + 4
            elif flags & 0x80:
                scale, at = tuple(v / 16384 for v in struct.unpack_from(">hhhh", self.data, at)), at + 8
            a, b, c, d = scale
            for outline in self.contours(glyph, depth + 1):
                outlines.append([(a * x + c * y + dx, b * x + d * y + dy) for x, y in outline])
            if not flags & 0x20:
                return outlines


def _flatten(points):
    """On- and off-curve points of one contour to a polyline (quadratic B-splines, implied on-points)."""
    if not points:
        return []
    start = next((i for i, p in enumerate(points) if p[2]), None)
    if start is None:  # all off-curve: begin at the midpoint of the first two
        a, b = points[0], points[1 % len(points)]
        points = [((a[0] + b[0]) / 2, (a[1] + b[1]) / 2, 1)] + points
        start = 0
    ordered = points[start:] + points[:start]
    line = [(ordered[0][0], ordered[0][1])]
    control = None
    for x, y, on in ordered[1:] + [ordered[0]]:
        if on:
            if control is None:
                line.append((x, y))
            else:
                _curve(line, control, (x, y))
                control = None
        else:
            if control is not None:
                mid = ((control[0] + x) / 2, (control[1] + y) / 2)
                _curve(line, control, mid)
            control = (x, y)
    return line


def _curve(line, control, end):
    sx, sy = line[-1]
    for step in range(1, CURVE_STEPS + 1):
        t = step / CURVE_STEPS
        u = 1 - t
        line.append((u * u * sx + 2 * u * t * control[0] + t * t * end[0],
                     u * u * sy + 2 * u * t * control[1] + t * t * end[1]))


_FONT = None


def font():
    global _FONT
    if _FONT is None:
        _FONT = Font()
    return _FONT


def text_mask(text, height, tracking=0.02):
    """Coverage of `text` set on one line with its em `height` pixels tall: (width, height, rows), rows a
    list of lists of floats 0..1, top row first. The line box is the font's ascent to descent."""
    face = font()
    scale = height / face.units_per_em
    edges, pen = [], 0.0
    for char in text:
        glyph = face.glyph_index(char)
        for outline in face.contours(glyph):
            for (x0, y0), (x1, y1) in zip(outline, outline[1:] + outline[:1]):
                if y0 != y1:
                    edges.append(((x0 * scale + pen), y0 * scale, (x1 * scale + pen), y1 * scale))
        pen += face.advance(glyph) * scale + tracking * height
    width = max(1, int(pen - tracking * height + 0.999) + 2)
    top = face.ascent * scale
    rows_count = max(1, int((face.ascent - face.descent) * scale + 0.999))
    rows = [[0.0] * width for _ in range(rows_count)]
    for row in range(rows_count):
        coverage = rows[row]
        for sample in range(SUBSAMPLES):
            y = top - (row + (sample + 0.5) / SUBSAMPLES)
            crossings = []
            for x0, y0, x1, y1 in edges:
                if (y0 <= y < y1) or (y1 <= y < y0):
                    x = x0 + (y - y0) * (x1 - x0) / (y1 - y0) + 1
                    crossings.append((x, 1 if y1 > y0 else -1))
            crossings.sort()
            winding = 0
            for (x, direction), nxt in zip(crossings, crossings[1:] + [(None, 0)]):
                winding += direction
                if winding != 0 and nxt[0] is not None:
                    _fill_span(coverage, x, nxt[0], 1.0 / SUBSAMPLES)
    return width, rows_count, rows


def _fill_span(coverage, a, b, weight):
    if b <= a:
        return
    first, last = int(a), int(b)
    if first == last:
        if 0 <= first < len(coverage):
            coverage[first] += (b - a) * weight
        return
    if 0 <= first < len(coverage):
        coverage[first] += (first + 1 - a) * weight
    for x in range(max(first + 1, 0), min(last, len(coverage))):
        coverage[x] += weight
    if 0 <= last < len(coverage):
        coverage[last] += (b - last) * weight


def dilate(rows, radius):
    """A mask grown by `radius` pixels (a rounded square), for outlines around letters."""
    if radius <= 0:
        return rows
    height, width = len(rows), len(rows[0])
    across = [[max(row[max(0, x - radius):x + radius + 1]) for x in range(width)] for row in rows]
    grown = [[0.0] * width for _ in range(height)]
    for x in range(width):
        column = [across[y][x] for y in range(height)]
        for y in range(height):
            grown[y][x] = max(column[max(0, y - radius):y + radius + 1])
    return grown


def lettering(text, height, top, bottom, rim, rim_width=6, shadow=(0.2, 0.06, 0.0, 0.55), drop=5, pad=4):
    """RGBA pixel rows of `text` filled with a top-to-bottom gradient, a rim of `rim_width` pixels and a
    soft drop shadow below it: (width, height, pixel(x, y))."""
    w, h, mask = text_mask(text, height)
    margin = rim_width + drop + pad
    full_w, full_h = w + 2 * margin, h + 2 * margin

    def padded(rows):
        out = [[0.0] * full_w for _ in range(full_h)]
        for y, row in enumerate(rows):
            out[y + margin][margin:margin + w] = [min(1.0, v) for v in row]
        return out
    fill = padded(mask)
    outer = dilate(fill, rim_width)
    ink_top, ink_bottom = margin, margin + h

    def pixel(x, y):
        f = fill[y][x]
        o = outer[y][x]
        s = outer[y - drop][x] * shadow[3] if y >= drop else 0.0
        t = min(1.0, max(0.0, (y - ink_top) / max(1, ink_bottom - ink_top)))
        face = tuple(a + (b - a) * t for a, b in zip(top, bottom))
        color = tuple(r + (c - r) * f for r, c in zip(rim, face))
        alpha = max(o, f)
        # The shadow shows only outside the rim.
        out_a = alpha + s * (1 - alpha)
        if out_a <= 0:
            return (0, 0, 0, 0)
        mixed = tuple((c * alpha + sc * s * (1 - alpha)) / out_a for c, sc in zip(color, shadow[:3]))
        return (*mixed, out_a)
    return full_w, full_h, pixel
