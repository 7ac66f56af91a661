"""The converted examples demo/c-*.dxf against their sources demo/*.dxf, read
with ezdxf and measured here, independent of the program's own geometry:
every point of the converted drawing lies within the tolerance of the source
and every point of the source within it of the converted drawing (points
sampled along every element), the converted drawing has fewer elements, fewer
lines and more arcs (the runs of short lines became arcs).

    konvertiert.py DEMO_ORDNER [NAME ...]
    konvertiert.py --paar SOURCE.dxf SAVED.dxf
"""
import math
import sys

import ezdxf

NAMEN = ["engraving1", "engraving2", "workpiece", "text", "curves", "intersection", "spiral", "rhino"]
# "Polylinien zu Bögen" at T 0.2, then "Alles glätten" at T 0.2.
TOLERANZ = 0.2 + 0.2 + 1e-9
ABSTAND = 0.25  # sample spacing along an element


def elemente(pfad):
    """LINE, ARC and CIRCLE of the model space as ("L", x1, y1, x2, y2) and
    ("A", cx, cy, r, a1, a2), angles in degrees, counter-clockwise."""
    doc = ezdxf.readfile(pfad)
    aus = []
    for e in doc.modelspace():
        t, d = e.dxftype(), e.dxf
        if t == "LINE":
            aus.append(("L", d.start.x, d.start.y, d.end.x, d.end.y))
        elif t == "ARC":
            aus.append(("A", d.center.x, d.center.y, d.radius, d.start_angle % 360, d.end_angle % 360))
        elif t == "CIRCLE":
            aus.append(("A", d.center.x, d.center.y, d.radius, 0.0, 360.0))
        else:
            raise AssertionError(f"{pfad}: unexpected entity {t}")
    return aus


def spanne(a1, a2):
    """Sweep of a counter-clockwise arc in degrees, (0, 360]."""
    s = (a2 - a1) % 360
    return 360.0 if s == 0 else s


def imbogen(winkel, a1, a2):
    return (winkel - a1) % 360 <= spanne(a1, a2)


def punkte(el):
    """Sample points along an element, its ends included."""
    if el[0] == "L":
        _, x1, y1, x2, y2 = el
        n = max(2, math.ceil(math.hypot(x2 - x1, y2 - y1) / ABSTAND))
        return [(x1 + (x2 - x1) * k / n, y1 + (y2 - y1) * k / n) for k in range(n + 1)]
    _, cx, cy, r, a1, a2 = el
    s = spanne(a1, a2)
    n = max(2, math.ceil(math.radians(s) * r / ABSTAND))
    return [(cx + r * math.cos(math.radians(a1 + s * k / n)), cy + r * math.sin(math.radians(a1 + s * k / n)))
            for k in range(n + 1)]


def kasten(el):
    if el[0] == "L":
        _, x1, y1, x2, y2 = el
        return min(x1, x2), min(y1, y2), max(x1, x2), max(y1, y2)
    _, cx, cy, r, a1, a2 = el
    ps = [punkte(("A", cx, cy, r, a1, a1 + 1e-9))[0], punkte(("A", cx, cy, r, a2, a2 + 1e-9))[0]]
    for w in (0, 90, 180, 270):
        if imbogen(w, a1, a2):
            ps.append((cx + r * math.cos(math.radians(w)), cy + r * math.sin(math.radians(w))))
    xs, ys = [p[0] for p in ps], [p[1] for p in ps]
    return min(xs), min(ys), max(xs), max(ys)


def abstand(p, el):
    x, y = p
    if el[0] == "L":
        _, x1, y1, x2, y2 = el
        dx, dy = x2 - x1, y2 - y1
        ll = dx * dx + dy * dy
        t = 0.0 if ll == 0 else max(0.0, min(1.0, ((x - x1) * dx + (y - y1) * dy) / ll))
        return math.hypot(x - (x1 + t * dx), y - (y1 + t * dy))
    _, cx, cy, r, a1, a2 = el
    w = math.degrees(math.atan2(y - cy, x - cx)) % 360
    if imbogen(w, a1, a2):
        return abs(math.hypot(x - cx, y - cy) - r)
    return min(math.hypot(x - cx - r * math.cos(math.radians(a)), y - cy - r * math.sin(math.radians(a)))
               for a in (a1, a2))


class Raster:
    """Elements by grid cell, to shortlist those near a point."""

    def __init__(self, els, zelle):
        self.zelle = zelle
        self.zellen = {}
        for el in els:
            x0, y0, x1, y1 = kasten(el)
            for i in range(math.floor(x0 / zelle), math.floor(x1 / zelle) + 1):
                for j in range(math.floor(y0 / zelle), math.floor(y1 / zelle) + 1):
                    self.zellen.setdefault((i, j), []).append(el)

    def naechster(self, p, grenze):
        """Distance of p to the nearest element within grenze, else inf."""
        z = self.zelle
        best = math.inf
        for i in range(math.floor((p[0] - grenze) / z), math.floor((p[0] + grenze) / z) + 1):
            for j in range(math.floor((p[1] - grenze) / z), math.floor((p[1] + grenze) / z) + 1):
                for el in self.zellen.get((i, j), ()):
                    best = min(best, abstand(p, el))
        return best


def weitester(von, zu):
    """The largest distance of a sample point of `von` to the drawing `zu`, and that point."""
    raster = Raster(zu, 2.0)
    schlimmst, wo = 0.0, None
    for el in von:
        for p in punkte(el):
            d = raster.naechster(p, TOLERANZ)
            if d > schlimmst:
                schlimmst, wo = d, p
    return schlimmst, wo


def kurzeketten(els):
    """Whether the drawing has a run of at least four short lines (under 2
    units), each starting where the one before ends: what becomes arcs."""
    kurz = [e for e in els if e[0] == "L" and math.hypot(e[3] - e[1], e[4] - e[2]) < 2]
    anfang = {(round(e[1], 6), round(e[2], 6)) for e in kurz}
    ende = {(round(e[3], 6), round(e[4], 6)) for e in kurz}
    innen = sum(1 for e in kurz if (round(e[1], 6), round(e[2], 6)) in ende
                and (round(e[3], 6), round(e[4], 6)) in anfang)
    return innen >= 2


def pruefen(ordner, name):
    return paar(f"{ordner}/{name}.dxf", f"{ordner}/c-{name}.dxf", name)


def paar(quellpfad, zielpfad, name):
    quelle = elemente(quellpfad)
    ziel = elemente(zielpfad)
    fehler = []
    linien = lambda els: sum(1 for e in els if e[0] == "L")
    # The loader hands arcs over in pieces of at most 180 degrees.
    boegen = lambda els: sum(2 if spanne(e[4], e[5]) > 180 else 1 for e in els if e[0] == "A")
    geladen = linien(quelle) + boegen(quelle)
    if kurzeketten(quelle):
        if not linien(ziel) + boegen(ziel) < geladen:
            fehler.append(f"elements {geladen} -> {linien(ziel) + boegen(ziel)}, not fewer")
        if not linien(ziel) < linien(quelle):
            fehler.append(f"lines {linien(quelle)} -> {linien(ziel)}, not fewer")
        if not boegen(ziel) > boegen(quelle):
            fehler.append(f"arcs {boegen(quelle)} -> {boegen(ziel)}, no new arcs")
    elif linien(ziel) + boegen(ziel) > geladen:
        fehler.append(f"elements {geladen} -> {linien(ziel) + boegen(ziel)}, more")
    for richtung, von, zu in (("converted from source", ziel, quelle), ("source from converted", quelle, ziel)):
        d, wo = weitester(von, zu)
        if d > TOLERANZ:
            fehler.append(f"{richtung}: {d:.6f} at {wo}")
    print(f"ZIEL {sum(1 for e in ziel if e[0] == 'L')} {sum(1 for e in ziel if e[0] == 'A')}")
    print(f"{name}: {geladen} -> {linien(ziel) + boegen(ziel)} elements as loaded "
          f"({linien(quelle)}/{boegen(quelle)} -> {linien(ziel)}/{boegen(ziel)} lines/arcs)"
          + ("" if not fehler else ": " + "; ".join(fehler)))
    return not fehler


def main():
    if sys.argv[1] == "--paar":
        # A drawing saved from the window against its source; ZIEL gives the
        # saved file's lines and arcs as written.
        return 0 if paar(sys.argv[2], sys.argv[3], sys.argv[3]) else 1
    ordner = sys.argv[1]
    namen = sys.argv[2:] or NAMEN
    gut = sum(1 for n in namen if pruefen(ordner, n))
    print(f"{gut} of {len(namen)} converted examples within tolerance")
    return 0 if gut == len(namen) else 1


if __name__ == "__main__":
    sys.exit(main())
