#!/usr/bin/python3
"""Every operation on hostile drawings, measured from the outside.

Makes drawings a user may bring that no part library holds (far-out and tiny
coordinates, thousands of elements through one point, crossings beyond the
tables, flat arcs), runs each through `konvertieren` ("Polylinien zu Bögen"
with both check boxes, "Linien reduzieren", "Elemente glätten", the corner
check and the open ends) and reports per run: exit status, seconds, peak
memory (polled every 10 ms), element counts and, where the drawing is small enough to sample,
the distance both ways between input and result (over T) and the small kinks
before and after, with the measure of glaettmessung.py.

With --ordner DIR it runs the same operations on every DXF below DIR (e.g.
the part library of librecad-data) in parallel and prints the runs that
failed, the largest distances and the slowest runs.

Usage: feindlich.py [--t 0.2] [--konvertieren PATH] [--aus DIR] [--nur NAME]
                    [--ordner DIR [-j N]]
"""
import argparse
import glob
import multiprocessing
import math
import os
import subprocess
import sys
import tempfile
import time

import ezdxf

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import glaettmessung as gm  # noqa: E402

PROBEN_HOECHSTENS = 400_000   # samples per drawing and direction; beyond, no distance figure


def vieleck(msp, cx, cy, r, n):
    p = [(cx + r * math.cos(2 * math.pi * k / n), cy + r * math.sin(2 * math.pi * k / n)) for k in range(n)]
    for k in range(n):
        msp.add_line(p[k], p[(k + 1) % n])


def quadrat(msp, s, je):
    ecken = [(0, 0), (s, 0), (s, s), (0, s)]
    for k in range(4):
        (ax, ay), (bx, by) = ecken[k], ecken[(k + 1) % 4]
        # The corners exactly: a + (b - a) * 1 need not give b at these magnitudes.
        p = [(ax + (bx - ax) * m / je, ay + (by - ay) * m / je) for m in range(je)] + [(bx, by)]
        for m in range(je):
            msp.add_line(p[m], p[m + 1])


def stern(msp, n, boegen):
    for k in range(n):
        l = 50 + k % 7
        if not boegen:
            w = math.pi * k / n
            msp.add_line((-l * math.cos(w), -l * math.sin(w)), (l * math.cos(w), l * math.sin(w)))
        else:
            g = 360.0 * k / n
            mitte = (g + 180) % 360
            msp.add_arc((l * math.cos(math.radians(g)), l * math.sin(math.radians(g))), l,
                        mitte - 30, mitte + 30)


def gitter(msp, n, laenge):
    for k in range(n):
        v = laenge * k / (n - 1)
        msp.add_line((0, v), (laenge, v))
        msp.add_line((v, 0), (v, laenge))


def flache_boegen(msp):
    # A wavy contour of flat arcs (radii 1e3 ... 1e9) joined end to end.
    x, y = 0.0, 0.0
    for k, r in enumerate([1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9] * 6):
        laenge = 5.0
        sweep = math.degrees(laenge / r)
        oben = k % 2 == 0
        cy = y - r if oben else y + r
        a = 90 if oben else 270
        if oben:
            msp.add_arc((x + laenge / 2, cy), r, a - sweep / 2, a + sweep / 2)
        else:
            msp.add_arc((x + laenge / 2, cy), r, a - sweep / 2, a + sweep / 2)
        x += 2 * r * math.sin(math.radians(sweep / 2))
    msp.add_line((x, y), (x, y - 20))
    msp.add_line((x, y - 20), (0, y - 20))
    msp.add_line((0, y - 20), (0, y))


def zeichnungen():
    return {
        'quadrat_1e200': lambda m: quadrat(m, 1e200, 56),
        'quadrat_1e300': lambda m: quadrat(m, 1e300, 56),
        'kreis_winzig': lambda m: vieleck(m, 0, 0, 1e-4, 400),
        'kreis_fern': lambda m: vieleck(m, 1e9, -1e9, 10, 400),
        'kreise_viele': lambda m: [vieleck(m, 30 * (k % 40), 30 * (k // 40), 10, 200) for k in range(1600)],
        'stern_linien': lambda m: stern(m, 5000, False),
        'stern_boegen': lambda m: stern(m, 5000, True),
        'gitter_1000': lambda m: gitter(m, 1000, 1000.0),
        'flache_boegen': flache_boegen,
    }


LAEUFE = [
    ('bogen', ['bogen', None, '--check1', '--check2']),
    ('reduzieren', ['reduzieren', None]),
    ('glaetten', ['glaetten', None]),
    ('ecken', ['ecken']),
    ('offen', ['offen']),
]


def hochwasser(pid):
    """The process's peak resident memory so far in KiB (its own, not the
    parent's from before exec as ru_maxrss would count); polled while it runs."""
    try:
        with open('/proc/%d/status' % pid) as f:
            for z in f:
                if z.startswith('VmHWM:'):
                    return int(z.split()[1])
    except OSError:
        pass
    return 0


def lauf(konv, args, ein, aus):
    a = [konv] + args + [ein] + ([aus] if aus else [])
    with tempfile.TemporaryFile() as log:
        t0 = time.monotonic()
        p = subprocess.Popen(a, stdout=log, stderr=subprocess.STDOUT)
        spitze = 0
        while True:
            spitze = max(spitze, hochwasser(p.pid))
            pid, status, _ = os.wait4(p.pid, os.WNOHANG)
            if pid:
                break
            if time.monotonic() - t0 > 900:
                p.kill()
                os.wait4(p.pid, 0)
                return {'exit': 'timeout', 's': time.monotonic() - t0}
            time.sleep(0.01)
        s = time.monotonic() - t0
        log.seek(0)
        text = log.read().decode(errors='replace').strip().splitlines()[-1:]
    p.returncode = os.waitstatus_to_exitcode(status)
    return {'exit': p.returncode, 's': s, 'mb': spitze / 1024, 'text': text}


def vergleich(ein, aus, t, h=None):
    vor, nach = gm.lesen(ein), gm.lesen(aus)
    erg = {'elemente': (len(vor), len(nach))}
    sv, sn = {gm.schluessel(e) for e in vor}, {gm.schluessel(e) for e in nach}
    nur_vor = [e for e in vor if gm.schluessel(e) not in sn]
    nur_nach = [e for e in nach if gm.schluessel(e) not in sv]
    h = h or t / 50
    proben = sum(gm.laenge(e) for e in nur_vor + nur_nach) / h
    if math.isfinite(proben) and proben <= PROBEN_HOECHSTENS:
        erg['nach_zu_vor'] = gm.einseitig(nur_nach, vor, 2 * t, h) / t
        erg['vor_zu_nach'] = gm.einseitig(nur_vor, nach, 2 * t, h) / t
    if len(vor) + len(nach) <= 200_000:
        erg['knicke'] = (gm.klein(gm.knicke(vor)[0]), gm.klein(gm.knicke(nach)[0]))
    return erg


def zeichnung(auftrag):
    """Every operation on one drawing: (name, [(operation, run, comparison)])."""
    ein, wurzel, konv, t, aus = auftrag
    name = os.path.relpath(ein, wurzel)
    stamm = os.path.join(aus, name.replace(os.sep, '__'))
    # The part library's files are read by the loader but not always by ezdxf:
    # the drawing as loaded is taken from "Linien reduzieren" at the smallest
    # T, 0.001, which keeps it within 0.001 (T / 200 at T 0.2).
    bezug = stamm + '.bezug.dxf'
    lauf(konv, ['reduzieren', '0.001'], ein, bezug)
    erg = []
    for art, args in LAEUFE:
        args = [str(t) if x is None else x for x in args]
        ziel = '%s.%s.dxf' % (stamm, art) if len(args) > 1 else None
        r = lauf(konv, args, ein, ziel)
        v = {}
        if ziel and r['exit'] == 0 and os.path.exists(ziel) and os.path.exists(bezug):
            try:
                v = vergleich(bezug, ziel, t, t / 20)  # within T / 40 of the true distance
            except Exception as ex:  # a result ezdxf cannot read is a finding
                v = {'fehler': str(ex)}
        erg.append((art, r, v))
    return name, erg


def ordner(o):
    dateien = sorted(glob.glob(os.path.join(o.ordner, '**', '*.dxf'), recursive=True))
    aus = o.aus or tempfile.mkdtemp(prefix='feindlich-')
    os.makedirs(aus, exist_ok=True)
    with multiprocessing.Pool(o.j) as pool:
        alle = pool.map(zeichnung, [(d, o.ordner, o.konvertieren, o.t, aus) for d in dateien], chunksize=1)
    print('Zeichnungen: %d' % len(alle))
    for art, _ in LAEUFE:
        laeufe = [(n, r, v) for n, e in alle for a, r, v in e if a == art]
        fehl = [(n, r) for n, r, _ in laeufe if r['exit'] != 0]
        weit = [(max(v['nach_zu_vor'], v['vor_zu_nach']), n) for n, _, v in laeufe if 'nach_zu_vor' in v]
        print('%-10s Laeufe %d, Exit != 0: %d, gemessen %d, weiter als T: %d, groesster Abstand/T %.4f, '
              'laengster %.2f s, Spitze %.0f MB' % (
                  art, len(laeufe), len(fehl), len(weit), sum(1 for d, _ in weit if d > 1),
                  max(weit)[0] if weit else 0, max(r['s'] for _, r, _ in laeufe),
                  max(r.get('mb', 0) for _, r, _ in laeufe)))
        for n, r in fehl:
            print('  exit %s %s: %s' % (r['exit'], n, r.get('text', [''])[0][:100] if r.get('text') else ''))
        for d, n in sorted(weit, reverse=True)[:3]:
            print('  %.4f %s' % (d, n))
        for n, _, v in laeufe:
            if 'fehler' in v:
                print('  lesen %s: %s' % (n, v['fehler'][:100]))


def main():
    wurzel = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    a = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    a.add_argument('--t', type=float, default=0.2)
    a.add_argument('--konvertieren', default=os.path.join(wurzel, 'build', 'tools', 'konvertieren'))
    a.add_argument('--aus', default=None)
    a.add_argument('--nur', default=None, help='only drawings whose name contains this')
    a.add_argument('--ordner', default=None, help='every DXF below this folder instead')
    a.add_argument('-j', type=int, default=4)
    o = a.parse_args()
    if o.ordner:
        ordner(o)
        return
    aus = o.aus or tempfile.mkdtemp(prefix='feindlich-')
    os.makedirs(aus, exist_ok=True)
    for name, bau in zeichnungen().items():
        if o.nur and o.nur not in name:
            continue
        doc = ezdxf.new()
        bau(doc.modelspace())
        ein = os.path.join(aus, name + '.dxf')
        doc.saveas(ein)
        for art, args in LAEUFE:
            args = [str(o.t) if x is None else x for x in args]
            ziel = os.path.join(aus, '%s.%s.dxf' % (name, art)) if len(args) > 1 else None
            r = lauf(o.konvertieren, args, ein, ziel)
            zeile = '%-14s %-10s exit %-7s %7.2f s %7.0f MB' % (name, art, r['exit'], r['s'], r.get('mb', 0))
            if ziel and r['exit'] == 0 and os.path.exists(ziel):
                v = vergleich(ein, ziel, o.t)
                zeile += '  %d -> %d' % v['elemente']
                if 'nach_zu_vor' in v:
                    zeile += '  Abstand/T %.4f %.4f' % (v['nach_zu_vor'], v['vor_zu_nach'])
                if 'knicke' in v:
                    zeile += '  kleine Knicke %d -> %d' % v['knicke']
            elif r.get('text'):
                zeile += '  ' + r['text'][0][:90]
            print(zeile, flush=True)


if __name__ == '__main__':
    main()
