#!/usr/bin/python3
""""Elemente glätten" on real part drawings, measured from the outside.

Every drawing goes through `konvertieren bogen T --check2` and then
`konvertieren glaetten T`; both DXF results are read with ezdxf and compared
by a measure written apart from the passes:
- the distance both ways between the drawing before and after smoothing,
  sampled along every element that is not in both drawings unchanged (an
  element in both is at distance 0 either way); a sample spacing of T/50
  puts the true maximum at most T/100 above the figure;
- the small kinks (turning angle 0.01 ... 0.4 rad) where exactly two element
  ends meet (within 1e-4), by kind of the pair, and the corners above that.

Usage: glaettmessung.py [-j 4] [--t 0.2] [--konvertieren PATH]
                        [--bibliothek DIR] [--aus DIR] [--anzahl N]
The part library comes with Debian's librecad-data (scripts/install-bench-deps).
"""
import argparse
import glob
import math
import multiprocessing
import os
import subprocess
import sys
import tempfile

import ezdxf

ZWEIPI = 2 * math.pi
TREFFER = 1e-4          # two ends meet
KNICK_KLEIN = (0.01, 0.4)


# --- elements: ('L', x1, y1, x2, y2) or ('A', cx, cy, r, a1, sweep) ---

def lesen(pfad):
    els = []
    for e in ezdxf.readfile(pfad).modelspace():
        t = e.dxftype()
        if t == 'LINE':
            s, z = e.dxf.start, e.dxf.end
            els.append(('L', s[0], s[1], z[0], z[1]))
        elif t == 'ARC':
            c = e.dxf.center
            a1 = math.radians(e.dxf.start_angle) % ZWEIPI
            a2 = math.radians(e.dxf.end_angle) % ZWEIPI
            sw = (a2 - a1) % ZWEIPI
            if sw == 0:
                sw = ZWEIPI
            els.append(('A', c[0], c[1], e.dxf.radius, a1, sw))
        elif t == 'CIRCLE':
            c = e.dxf.center
            els.append(('A', c[0], c[1], e.dxf.radius, 0.0, ZWEIPI))
    return els


def schluessel(e):
    if e[0] == 'L' and (e[3], e[4]) < (e[1], e[2]):
        e = ('L', e[3], e[4], e[1], e[2])  # a line turned round is the same line
    return (e[0],) + tuple(round(v, 9) for v in e[1:])


def laenge(e):
    if e[0] == 'L':
        return math.hypot(e[3] - e[1], e[4] - e[2])
    return e[3] * e[5]


def punkt(e, t):
    if e[0] == 'L':
        return e[1] + t * (e[3] - e[1]), e[2] + t * (e[4] - e[2])
    w = e[4] + t * e[5]
    return e[1] + e[3] * math.cos(w), e[2] + e[3] * math.sin(w)


def abstand(e, x, y):
    if e[0] == 'L':
        dx, dy = e[3] - e[1], e[4] - e[2]
        l2 = dx * dx + dy * dy
        t = 0.0 if l2 == 0 else max(0.0, min(1.0, ((x - e[1]) * dx + (y - e[2]) * dy) / l2))
        return math.hypot(x - e[1] - t * dx, y - e[2] - t * dy)
    w = (math.atan2(y - e[2], x - e[1]) - e[4]) % ZWEIPI
    if w <= e[5]:
        return abs(math.hypot(x - e[1], y - e[2]) - e[3])
    ax, ay = punkt(e, 0)
    bx, by = punkt(e, 1)
    return min(math.hypot(x - ax, y - ay), math.hypot(x - bx, y - by))


def proben(e, h):
    n = max(1, math.ceil(laenge(e) / h))
    return [punkt(e, k / n) for k in range(n + 1)]


class Gitter:
    """Elements by the cells their sample points fall in (spacing below the cell)."""

    def __init__(self, els, zelle):
        self.els, self.z, self.zellen = els, zelle, {}
        for i, e in enumerate(els):
            for x, y in proben(e, zelle / 2):
                self.zellen.setdefault(self.zelle(x, y), set()).add(i)

    def zelle(self, x, y):
        return (math.floor(x / self.z), math.floor(y / self.z))

    def naechster(self, x, y):
        """Distance to the nearest element (exact among those found)."""
        if not self.els:
            return math.inf
        cx, cy = self.zelle(x, y)
        k = 2
        while True:
            best = math.inf
            for i in {i for dx in range(-k, k + 1) for dy in range(-k, k + 1)
                      for i in self.zellen.get((cx + dx, cy + dy), ())}:
                best = min(best, abstand(self.els[i], x, y))
            # every element within k - 1 cells, less the sample spacing, was seen
            if best <= (k - 1.25) * self.z or k > 64:
                if k > 64:
                    best = min(abstand(e, x, y) for e in self.els)
                return best
            k *= 2


def einseitig(von, zu, zelle, h):
    """Largest distance from the elements `von` to the drawing `zu`."""
    if not von:
        return 0.0
    g = Gitter(zu, zelle)
    return max(g.naechster(x, y) for e in von for x, y in proben(e, h))


# --- junctions ---

def enden(e):
    """(x, y, direction into the element) at both ends."""
    if e[0] == 'L':
        w = math.atan2(e[4] - e[2], e[3] - e[1])
        return [(e[1], e[2], w), (e[3], e[4], w + math.pi)]
    a1, a2 = e[4], e[4] + e[5]
    (sx, sy), (ex, ey) = punkt(e, 0), punkt(e, 1)
    return [(sx, sy, a1 + math.pi / 2), (ex, ey, a2 - math.pi / 2)]


def knicke(els):
    """Counts of the junctions of exactly two ends: small kinks by kind, corners, tangent;
    and the tangent junctions' cells, to find them again after smoothing."""
    ende = []
    for i, e in enumerate(els):
        for x, y, w in enden(e):
            ende.append((x, y, w, e[0]))
    zellen = {}
    for k, (x, y, _, _) in enumerate(ende):
        zellen.setdefault((math.floor(x / TREFFER), math.floor(y / TREFFER)), []).append(k)
    erg = {'LL': 0, 'AL': 0, 'AA': 0, 'ecken': 0, 'tangential': 0}
    knickbei = {}
    for k, (x, y, w, art) in enumerate(ende):
        cx, cy = math.floor(x / TREFFER), math.floor(y / TREFFER)
        nah = [m for dx in (-1, 0, 1) for dy in (-1, 0, 1)
               for m in zellen.get((cx + dx, cy + dy), ())
               if m != k and abs(ende[m][0] - x) < TREFFER and abs(ende[m][1] - y) < TREFFER]
        if len(nah) != 1 or nah[0] < k:
            continue  # not a junction of two, or counted from its partner
        m = nah[0]
        d = abs(w - ende[m][2]) % ZWEIPI
        d = min(d, ZWEIPI - d)           # angle between the two directions, 0 ... pi
        knick = math.pi - d              # straight on: the directions are opposite
        knickbei[(cx, cy)] = (x, y, knick)
        if knick < KNICK_KLEIN[0]:
            erg['tangential'] += 1
        elif knick <= KNICK_KLEIN[1]:
            erg[''.join(sorted(art + ende[m][3]))] += 1
        else:
            erg['ecken'] += 1
    return erg, knickbei


def neue_ecken(vor, nach):
    """Junctions tangent before (below 0.01 rad) that are still junctions of two at the same
    point afterwards, now with a kink of 0.01 rad or more."""
    n = 0
    for (cx, cy), (x, y, k) in vor.items():
        if k >= KNICK_KLEIN[0]:
            continue
        for dx in (-1, 0, 1):
            for dy in (-1, 0, 1):
                j = nach.get((cx + dx, cy + dy))
                if j and abs(j[0] - x) < TREFFER and abs(j[1] - y) < TREFFER:
                    n += j[2] >= KNICK_KLEIN[0]
    return n


def klein(k):
    return k['LL'] + k['AL'] + k['AA']


# --- one drawing ---

def messen(auftrag):
    pfad, wurzel, konv, t, aus = auftrag
    name = os.path.relpath(pfad, wurzel)
    stamm = os.path.join(aus, name.replace(os.sep, '__'))
    o1, o2 = stamm + '.bogen.dxf', stamm + '.glatt.dxf'
    erg = {'name': name}
    for schritt, args in (('bogen', [konv, 'bogen', str(t), '--check2', pfad, o1]),
                          ('glaetten', [konv, 'glaetten', str(t), o1, o2])):
        try:
            p = subprocess.run(args, capture_output=True, timeout=600)
        except subprocess.TimeoutExpired:
            erg['fehler'] = schritt + ': timeout'
            return erg
        if p.returncode != 0 or not os.path.exists(args[-1]):
            erg['fehler'] = '%s: exit %d %s' % (schritt, p.returncode,
                                               p.stderr.decode(errors='replace').strip()[:200])
            return erg
    try:
        vor, nach = lesen(o1), lesen(o2)
    except Exception as ex:  # a DXF ezdxf cannot read is a finding of its own
        erg['fehler'] = 'lesen: %s' % ex
        return erg
    sv, sn = {schluessel(e) for e in vor}, {schluessel(e) for e in nach}
    nur_vor = [e for e in vor if schluessel(e) not in sn]
    nur_nach = [e for e in nach if schluessel(e) not in sv]
    zelle, h = 2 * t, t / 50
    erg['elemente'] = (len(vor), len(nach))
    erg['nach_zu_vor'] = einseitig(nur_nach, vor, zelle, h) / t
    erg['vor_zu_nach'] = einseitig(nur_vor, nach, zelle, h) / t
    (kv, bv), (kn, bn) = knicke(vor), knicke(nach)
    erg['knicke'] = (kv, kn)
    erg['neue_ecken'] = neue_ecken(bv, bn)
    return erg


def main():
    wurzel = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    a = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    a.add_argument('-j', type=int, default=4)
    a.add_argument('--t', type=float, default=0.2)
    a.add_argument('--konvertieren', default=os.path.join(wurzel, 'build', 'tools', 'konvertieren'))
    a.add_argument('--bibliothek', default='/usr/share/librecad/library')
    a.add_argument('--aus', default=None, help='folder for the converted drawings')
    a.add_argument('--anzahl', type=int, default=0, help='only the first N drawings')
    o = a.parse_args()
    if not os.path.isdir(o.bibliothek):
        sys.exit('%s fehlt: scripts/install-bench-deps installiert librecad-data.' % o.bibliothek)
    if not os.access(o.konvertieren, os.X_OK):
        sys.exit('%s fehlt: cmake --build BUILD --target konvertieren.' % o.konvertieren)
    dateien = sorted(glob.glob(os.path.join(o.bibliothek, '**', '*.dxf'), recursive=True))
    if o.anzahl:
        dateien = dateien[:o.anzahl]
    aus = o.aus or tempfile.mkdtemp(prefix='glaettmessung-')
    os.makedirs(aus, exist_ok=True)
    with multiprocessing.Pool(o.j) as pool:
        ergebnisse = pool.map(messen, [(d, o.bibliothek, o.konvertieren, o.t, aus) for d in dateien], chunksize=1)
    bericht(ergebnisse, o.t)


def bericht(erg, t):
    gut = [e for e in erg if 'fehler' not in e]
    for e in erg:
        if 'fehler' in e:
            print('FEHLER %s: %s' % (e['name'], e['fehler']))
    summe = lambda i: {k: sum(e['knicke'][i][k] for e in gut) for k in gut[0]['knicke'][i]} if gut else {}
    vor, nach = summe(0), summe(1)
    weit = sorted(gut, key=lambda e: -max(e['nach_zu_vor'], e['vor_zu_nach']))
    mehr = [e for e in gut if klein(e['knicke'][1]) > klein(e['knicke'][0])]
    print('Zeichnungen: %d, gemessen %d, fehlgeschlagen %d' % (len(erg), len(gut), len(erg) - len(gut)))
    if not gut:
        return
    print('Groesster Abstand / T: nachher zu vorher %.4f, vorher zu nachher %.4f (%s)' % (
        max(e['nach_zu_vor'] for e in gut), max(e['vor_zu_nach'] for e in gut), weit[0]['name']))
    print('Zeichnungen weiter als T: %d' % sum(
        1 for e in gut if max(e['nach_zu_vor'], e['vor_zu_nach']) > 1))
    for e in weit[:5]:
        print('  %.4f %.4f %s' % (e['nach_zu_vor'], e['vor_zu_nach'], e['name']))
    print('Zeichnungen mit mehr kleinen Knicken danach: %d' % len(mehr))
    for e in mehr[:10]:
        print('  %d -> %d %s' % (klein(e['knicke'][0]), klein(e['knicke'][1]), e['name']))
    kv, kn = klein(vor), klein(nach)
    print('Kleine Knicke (0.01 ... 0.4 rad): %d -> %d (%.1f %% bleiben)' % (
        kv, kn, 100.0 * kn / kv if kv else 0))
    for k in ('LL', 'AL', 'AA'):
        print('  %s: %d -> %d' % (k, vor[k], nach[k]))
    print('Ecken (> 0.4 rad): %d -> %d; tangential (< 0.01 rad): %d -> %d' % (
        vor['ecken'], nach['ecken'], vor['tangential'], nach['tangential']))
    ne = [e for e in gut if e['neue_ecken']]
    print('Neue Knicke an vorher tangentialen Stoessen: %d in %d Zeichnungen' % (
        sum(e['neue_ecken'] for e in ne), len(ne)))
    for e in ne[:10]:
        print('  %d %s' % (e['neue_ecken'], e['name']))


if __name__ == '__main__':
    main()
