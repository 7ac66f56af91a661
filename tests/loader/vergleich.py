#!/usr/bin/python3
"""Cross-check of the loader against ezdxf as an independent DXF reader.

Usage: vergleich.py <load program> <scratch folder>

Writes a set of drawings with ezdxf in every DXF version it can write, runs
the real `load 1` on each (a copy in a temporary program folder, headless)
and compares work/tempd.dat with what ezdxf reads from the same file:
the number of line and arc records, the total length and the bounding box.
Exact drawings hold only what the loader keeps as lines and arcs; curve
drawings hold ellipses, splines and non-uniformly scaled arcs, which the
loader writes as chords, so their length and box agree within the chord
error. Every arc record must span at most 180 degrees.
"""
import math
import os
import shutil
import subprocess
import sys

import ezdxf
from ezdxf.math import Matrix44

VERSIONEN = ["R12", "R2000", "R2004", "R2007", "R2010", "R2013", "R2018"]


# --- drawings ---------------------------------------------------------------

def ebenen(doc):
    doc.layers.add("aus").off()
    doc.layers.add("gefroren").freeze()
    doc.layers.add("Fräsen äöü ß €")
    doc.layers.add("Kontur")


# ezdxf 0.18 does not write the visibility flag (group 60): entities of this
# colour get it in the file after saving.
UNSICHTBAR = 201


# What other CAD programs put into the entities section: a proxy entity with
# its graphics and an entity kind no reader knows.
FREMD = (b"  0\nACAD_PROXY_ENTITY\n  5\nFFF1\n100\nAcDbEntity\n  8\n0\n"
         b"100\nAcDbProxyEntity\n 90\n498\n 91\n512\n 71\n1\n 92\n16\n"
         b"310\n" + b"0A1B2C3D4E5F6071" * 2 + b"\n 93\n64\n310\n" + b"FF" * 8 + b"\n"
         b" 94\n0\n 95\n4096\n 70\n0\n"
         b"  0\nKV_UNBEKANNT\n  5\nFFF2\n  8\n0\n 10\n1e300\n 20\n-1e300\n"
         b" 90\n2147483647\n 40\n1e308\n1071\n-2147483648\n")


def speichern(doc, pfad):
    doc.saveas(pfad)
    with open(pfad, "rb") as f:
        text = f.read()
    farbe = f" 62\n{UNSICHTBAR}\n".encode()
    text = text.replace(farbe, farbe + b" 60\n1\n")
    anfang = text.index(b"ENTITIES\n")
    ende = text.index(b"  0\nENDSEC", anfang)
    text = text[:ende] + FREMD + text[ende:]
    with open(pfad, "wb") as f:
        f.write(text)


def zusatzdaten(doc, e):
    """XDATA and an extension dictionary, as CAD programs attach them."""
    if "KVTEST" not in doc.appids:
        doc.appids.new("KVTEST")
    e.set_xdata("KVTEST", [(1000, "Text"), (1040, 3.25), (1070, 7),
                           (1010, (1.0, 2.0, 0.0)), (1071, 123456)])
    if doc.dxfversion > "AC1009":
        e.new_extension_dict()


def lw(msp, punkte, close=False, dxfattribs=None):
    """LWPOLYLINE, or a 2-D POLYLINE where the version has none."""
    if msp.doc.dxfversion <= "AC1009":
        p = msp.add_polyline2d(punkte, format="xyb", dxfattribs=dxfattribs)
        p.close(close)
        return p
    return msp.add_lwpolyline(punkte, format="xyb", close=close, dxfattribs=dxfattribs)


def exakt(version):
    """Geometry that the loader writes as lines and arcs."""
    doc = ezdxf.new(version)
    ebenen(doc)
    doc.header["$INSUNITS"] = 4
    doc.header["$EXTMIN"] = (-1e6, -1e6, 0)
    msp = doc.modelspace()

    msp.add_line((0, 0), (10, 5))
    zusatzdaten(doc, msp.add_line((1, 1), (3, 7), dxfattribs={"layer": "Kontur"}))
    msp.add_line((1e6, 1e6), (1e6 + 3.5, 1e6 - 2.25))
    msp.add_line((5, 5), (5 + 1e-6, 5 + 2e-6))            # tiny
    msp.add_arc((2, 3), 4, 30, 120)
    msp.add_arc((2, 3), 5, 350, 190)                       # 200°: split
    msp.add_arc((-7, 2), 1.5, 200, 10)
    msp.add_arc((0, 0), 1e-5, 10, 80)                      # tiny
    msp.add_circle((5, -5), 2, dxfattribs={"layer": "Fräsen äöü ß €"})
    msp.add_circle((1e6, -1e6), 12.5)
    # Extrusion (0, 0, -1): mirrored into the drawing plane.
    msp.add_arc((3, 4), 2, 10, 100, dxfattribs={"extrusion": (0, 0, -1)})
    msp.add_arc((3, 4), 3, 300, 200, dxfattribs={"extrusion": (0, 0, -1)})
    msp.add_circle((-3, 4), 1, dxfattribs={"extrusion": (0, 0, -1)})
    # Not written: invisible, layer off or frozen, paper space.
    msp.add_line((500, 500), (600, 600), dxfattribs={"color": UNSICHTBAR})
    msp.add_line((500, 500), (700, 600), dxfattribs={"layer": "aus"})
    msp.add_circle((500, 500), 9, dxfattribs={"layer": "gefroren"})
    doc.layout("Layout1").add_line((-900, -900), (900, 900))
    doc.layout("Layout1").add_circle((0, 0), 800)

    # Polylines with bulges, open and closed, constant width.
    p = lw(msp, [(0, 20, 0), (10, 20, 1), (10, 30, 0), (10, 30, -0.5), (0, 30, 0)], True)
    zusatzdaten(doc, p)
    lw(msp, [(20, 20, 0.3), (25, 22, -2), (30, 20, 0)],
       dxfattribs={"const_width": 0.5} if version != "R12" else None)
    lw(msp, [(40, 20, 0.4), (45, 25, 0)], dxfattribs={"extrusion": (0, 0, -1)})
    p2 = msp.add_polyline2d([(0, 40, 0), (5, 40, -1), (5, 45, 0.25), (0, 45, 0)], format="xyb")
    p2.close(True)
    p3 = msp.add_polyline2d([(10, 40, 0), (15, 40, 0.7), (15, 48, 0)], format="xyb",
                            dxfattribs={"default_start_width": 0.2, "default_end_width": 0.2})
    p3.close(False)

    # Blocks: base point, nesting, scale, rotation, mirror, arrays.
    innen = doc.blocks.new("INNEN", base_point=(1, 1))
    innen.add_line((1, 1), (3, 1))
    innen.add_arc((2, 2), 1, 0, 270)
    lw(innen, [(0, 0, 0.5), (1, 0, 0), (1, 1, 0)])
    innen.add_line((0, 0), (0, 5), dxfattribs={"layer": "gefroren"})
    innen.add_line((0, 0), (5, 0), dxfattribs={"color": UNSICHTBAR})
    innen.add_arc((0, 0), 2, 20, 110, dxfattribs={"extrusion": (0, 0, -1)})
    innen.add_circle((3, 3), 0.5, dxfattribs={"layer": "aus"})
    lw(innen, [(5, 5, -0.4), (6, 7, 0)], dxfattribs={"extrusion": (0, 0, -1)})
    aussen = doc.blocks.new("AUSSEN", base_point=(-2, 3))
    aussen.add_circle((0, 0), 0.75)
    aussen.add_blockref("INNEN", (4, 0), dxfattribs={"rotation": 30, "xscale": 2, "yscale": 2})
    aussen.add_blockref("INNEN", (0, 6), dxfattribs={"xscale": -1.5, "yscale": 1.5})
    aussen.add_line((0, 0), (1, 1), dxfattribs={"layer": "Kontur"})

    msp.add_blockref("INNEN", (50, 0))
    msp.add_blockref("INNEN", (60, 0), dxfattribs={"rotation": 90, "layer": "Kontur"})
    msp.add_blockref("INNEN", (70, 0), dxfattribs={"rotation": 215.5, "xscale": 0.5,
                                                   "yscale": 0.5})
    msp.add_blockref("INNEN", (80, 0), dxfattribs={"xscale": -1, "yscale": 1, "rotation": 20})
    msp.add_blockref("INNEN", (90, 0), dxfattribs={"xscale": 1, "yscale": -1})
    msp.add_blockref("AUSSEN", (100, 0), dxfattribs={"rotation": 45, "xscale": 3, "yscale": 3})
    msp.add_blockref("AUSSEN", (120, 0), dxfattribs={"xscale": -2, "yscale": -2})
    msp.add_blockref("AUSSEN", (140, 0), dxfattribs={"layer": "aus"})
    msp.add_blockref("INNEN", (150, 0), dxfattribs={"extrusion": (0, 0, -1)})
    msp.add_blockref("AUSSEN", (170, 0), dxfattribs={"extrusion": (0, 0, -1), "rotation": 60,
                                                    "xscale": 1.25, "yscale": 1.25})
    msp.add_blockref("INNEN", (1e6, 1e6), dxfattribs={"rotation": 33})
    # Names are not case-sensitive in DXF.
    msp.add_line((600, 500), (700, 650), dxfattribs={"layer": "AUS"})
    msp.add_line((600, 500), (700, 660), dxfattribs={"layer": "GeFroren"})
    msp.add_blockref("innen", (190, 0), dxfattribs={"rotation": 5})
    ins = msp.add_blockref("INNEN", (0, 100), dxfattribs={"rotation": 10})
    ins.grid(size=(3, 4), spacing=(5, 7))      # MINSERT: 3 rows, 4 columns
    zusatzdaten(doc, ins)
    ins2 = msp.add_blockref("AUSSEN", (60, 100), dxfattribs={"xscale": -1, "yscale": 1})
    ins2.grid(size=(2, 2), spacing=(-12, 15))
    ins3 = msp.add_blockref("INNEN", (0, 200), dxfattribs={"rotation": -30,
                                                          "extrusion": (0, 0, -1)})
    ins3.grid(size=(2, 3), spacing=(4, 6))
    return doc


def kurven(version):
    """Curves that the loader writes as chords."""
    doc = ezdxf.new(version)
    ebenen(doc)
    msp = doc.modelspace()
    msp.add_line((0, 0), (1, 0))
    if version != "R12":
        msp.add_ellipse((0, 0), (10, 0), 0.5)
        msp.add_ellipse((30, 0), (4, 3), 0.3, 0.5, 2.5)
        msp.add_ellipse((60, 0), (-2, 6), 0.6, 5.0, 1.0)   # passes parameter 0
        msp.add_ellipse((90, 0), (5, 0), 0.4, 0.2, 2.0,
                        dxfattribs={"extrusion": (0, 0, -1)})
        # Circular: an arc.
        msp.add_ellipse((120, 0), (0, 3), 1, 0.5, 4.0, dxfattribs={"extrusion": (0, 0, -1)})
        punkte = [(0, 20), (10, 30), (20, 15), (30, 28), (40, 20)]
        msp.add_open_spline(punkte, degree=3)
        msp.add_rational_spline([(50, 20), (60, 30), (70, 20)], [1, 2 ** -0.5 * 2, 1],
                                degree=2)
        zu = msp.add_spline()
        zu.set_closed([(130, 0, 0), (140, 0, 0), (140, 10, 0), (130, 10, 0)], degree=3)
        zu = msp.add_spline()
        zu.set_closed_rational([(150, 0, 0), (160, 0, 0), (160, 10, 0), (150, 10, 0)],
                               [1, 2, 1, 2], degree=3)
        # Fit points only: the loader interpolates them, as ezdxf does.
        msp.add_spline(fit_points=[(80, 20), (85, 26), (90, 21), (95, 27)])
        s = msp.add_spline(fit_points=[(100, 20), (105, 26), (110, 21), (115, 27), (117, 20)])
        s.dxf.start_tangent = (0, 1, 0)
        s.dxf.end_tangent = (1, -1, 0)
        blk = doc.blocks.new("KURVE")
        blk.add_ellipse((0, 0), (3, 0), 0.5)
        blk.add_ellipse((10, 0), (3, 1), 1, 1.0, 2.0)
        blk.add_open_spline([(0, 0), (2, 4), (4, 0), (6, 4)], degree=2)
        msp.add_blockref("KURVE", (0, 60), dxfattribs={"rotation": 30, "xscale": 2,
                                                      "yscale": -2})
    # Arcs of a non-uniformly scaled block become ellipses.
    b = doc.blocks.new("UNGLEICH")
    b.add_arc((0, 0), 2, 20, 160)
    b.add_circle((5, 0), 1)
    lw(b, [(0, 0, 1), (3, 0, 0)])
    msp.add_blockref("UNGLEICH", (0, 100), dxfattribs={"xscale": 2, "yscale": 1})
    msp.add_blockref("UNGLEICH", (30, 100), dxfattribs={"xscale": 1, "yscale": 3,
                                                       "rotation": 45})
    return doc


# --- what ezdxf makes of the model space ------------------------------------

class Summe:
    def __init__(self):
        self.linien = 0
        self.boegen = 0
        self.laenge = 0.0
        self.box = [math.inf, math.inf, -math.inf, -math.inf]
        self.fehler = []

    def punkt(self, x, y):
        b = self.box
        b[0], b[1], b[2], b[3] = min(b[0], x), min(b[1], y), max(b[2], x), max(b[3], y)

    def linie(self, x1, y1, x2, y2):
        self.linien += 1
        self.laenge += math.hypot(x2 - x1, y2 - y1)
        self.punkt(x1, y1)
        self.punkt(x2, y2)

    def bogen(self, cx, cy, r, s, e):
        """Counter-clockwise from s to e (degrees, [0, 360])."""
        self.boegen += 1
        d = e - s if s <= e else 360 - s + e
        if d > 180 + 1e-9:
            self.fehler.append(f"arc record of {d}° (from {s} to {e})")
        self.laenge += r * math.radians(d)
        for w in (s, e):
            self.punkt(cx + r * math.cos(math.radians(w)), cy + r * math.sin(math.radians(w)))
        for k in range(8):
            q = 90 * k
            if (s <= q <= e) if s <= e else (q >= s or q <= e):
                self.punkt(cx + r * math.cos(math.radians(q)), cy + r * math.sin(math.radians(q)))


def bogensaetze(summe, cx, cy, r, s, d):
    """An arc of sweep d counter-clockwise from s, split as the format wants."""
    if d > 180:
        summe.bogen(cx, cy, r, s % 360, (s + d / 2) % 360)
        summe.bogen(cx, cy, r, (s + d / 2) % 360, (s + d) % 360)
    else:
        summe.bogen(cx, cy, r, s % 360, (s + d) % 360)


def sichtbar(doc, e, ebene):
    if e.dxf.get("invisible", 0) == 1 or e.dxf.get("color", 256) == UNSICHTBAR:
        return False
    lay = doc.layers.get(ebene)
    return lay is None or (lay.is_on() and not lay.is_frozen())


def erwartet(doc, summe, kurvenfehler):
    def walk(entities, ebene_oben, tiefe):
        for e in entities:
            t = e.dxftype()
            if t not in ("LINE", "ARC", "CIRCLE", "LWPOLYLINE", "POLYLINE", "INSERT",
                         "ELLIPSE", "SPLINE"):
                continue
            ebene = e.dxf.get("layer", "0")
            if ebene == "0" and ebene_oben is not None:
                ebene = ebene_oben
            if not sichtbar(doc, e, ebene):
                continue
            if t == "LINE":
                a, b = e.dxf.start, e.dxf.end
                if (a.x, a.y) != (b.x, b.y):
                    summe.linie(a.x, a.y, b.x, b.y)
            elif t in ("ARC", "CIRCLE"):
                ocs = e.ocs()
                c = ocs.to_wcs(e.dxf.center)
                r = e.dxf.radius
                if t == "CIRCLE":
                    s, d = 0.0, 360.0
                else:
                    d = (e.dxf.end_angle - e.dxf.start_angle) % 360 or 360.0
                    s = e.dxf.start_angle
                    if e.dxf.extrusion.z < 0:
                        # Seen from above the arc runs clockwise from its
                        # start: counter-clockwise from its end.
                        p = ocs.to_wcs(ezdxf.math.Vec3.from_deg_angle(s + d, r))
                        s = math.degrees(math.atan2(p.y, p.x))
                if t == "CIRCLE":
                    bogensaetze(summe, c.x, c.y, r, 0, 360)
                else:
                    bogensaetze(summe, c.x, c.y, r, s, d)
            elif t in ("LWPOLYLINE", "POLYLINE"):
                walk(list(e.virtual_entities()), ebene, tiefe)
            elif t == "INSERT":
                for zelle in e.multi_insert():
                    kinder = list(zelle.virtual_entities())
                    walk(kinder, ebene, tiefe + 1)
            elif t in ("ELLIPSE", "SPLINE"):
                punkte = list(e.flattening(kurvenfehler))
                for a, b in zip(punkte, punkte[1:]):
                    summe.linie(a.x, a.y, b.x, b.y)

    walk(doc.modelspace(), None, 0)


# --- what the loader wrote --------------------------------------------------

def laden(programm, ordner, dxf):
    if os.path.exists(ordner):
        shutil.rmtree(ordner)
    os.makedirs(os.path.join(ordner, "work"))
    shutil.copy(programm, os.path.join(ordner, "load"))
    with open(os.path.join(ordner, "par.dat"), "wb") as f:
        f.write(dxf.encode() + b"\r\nAnzeige\r\n")
    umgebung = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    ergebnis = subprocess.run([os.path.join(ordner, "load"), "1"], env=umgebung,
                              timeout=60, capture_output=True)
    if ergebnis.returncode != 0:
        raise RuntimeError(f"load ended with {ergebnis.returncode}: {ergebnis.stderr!r}")
    with open(os.path.join(ordner, "work", "tempd.dat"), "rb") as f:
        zeilen = f.read().split(b"\r\n")
    summe = Summe()
    i = 0
    while zeilen[i] != b"e":
        if zeilen[i] == b"1":
            summe.linie(*(float(z) for z in zeilen[i + 1:i + 5]))
            i += 5
        elif zeilen[i] == b"2":
            summe.bogen(*(float(z) for z in zeilen[i + 1:i + 6]))
            i += 6
        else:
            raise RuntimeError(f"unexpected line {zeilen[i]!r}")
    return summe


def vergleichen(name, geladen, soll, exakt):
    fehler = list(geladen.fehler)
    if exakt and (geladen.linien, geladen.boegen) != (soll.linien, soll.boegen):
        fehler.append(f"records: lines/arcs {geladen.linien}/{geladen.boegen}, "
                      f"ezdxf {soll.linien}/{soll.boegen}")
    tol = 1e-9 if exakt else 2e-3
    if abs(geladen.laenge - soll.laenge) > tol * soll.laenge:
        fehler.append(f"length {geladen.laenge!r}, ezdxf {soll.laenge!r}")
    groesse = max(soll.box[2] - soll.box[0], soll.box[3] - soll.box[1])
    btol = 1e-6 * groesse if exakt else 2e-3 * groesse
    for k in range(4):
        if abs(geladen.box[k] - soll.box[k]) > btol:
            fehler.append(f"box {geladen.box}, ezdxf {soll.box}")
            break
    return [f"{name}: {f}" for f in fehler]


def main():
    programm, arbeit = sys.argv[1], sys.argv[2]
    os.makedirs(arbeit, exist_ok=True)
    fehler = []
    for version in VERSIONEN:
        for art, bauen in (("exakt", exakt), ("kurven", kurven)):
            name = f"{art}_{version}"
            doc = bauen(version)
            dxf = os.path.join(arbeit, name + ".dxf")
            speichern(doc, dxf)
            soll = Summe()
            erwartet(ezdxf.readfile(dxf), soll, 1e-4)
            geladen = laden(programm, os.path.join(arbeit, "programm_" + name), dxf)
            fehler += vergleichen(name, geladen, soll, art == "exakt")
        # Windows line ends, as most CAD programs write them.
        if version not in ("R12", "R2018"):
            continue
        name = f"crlf_{version}"
        dxf = os.path.join(arbeit, name + ".dxf")
        speichern(exakt(version), dxf)
        with open(dxf, "rb") as f:
            text = f.read().replace(b"\n", b"\r\n")
        with open(dxf, "wb") as f:
            f.write(text)
        soll = Summe()
        erwartet(ezdxf.readfile(dxf), soll, 1e-4)
        geladen = laden(programm, os.path.join(arbeit, "programm_" + name), dxf)
        fehler += vergleichen(name, geladen, soll, True)
    for f in fehler:
        print(f)
    return 1 if fehler else 0


if __name__ == "__main__":
    sys.exit(main())
