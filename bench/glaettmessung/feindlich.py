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

Usage: feindlich.py [--t 0.2] [--konvertieren PATH] [--aus DIR] [--nur NAME]
"""
import argparse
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


def vergleich(ein, aus, t):
    vor, nach = gm.lesen(ein), gm.lesen(aus)
    erg = {'elemente': (len(vor), len(nach))}
    sv, sn = {gm.schluessel(e) for e in vor}, {gm.schluessel(e) for e in nach}
    nur_vor = [e for e in vor if gm.schluessel(e) not in sn]
    nur_nach = [e for e in nach if gm.schluessel(e) not in sv]
    h = t / 50
    proben = sum(gm.laenge(e) for e in nur_vor + nur_nach) / h
    if math.isfinite(proben) and proben <= PROBEN_HOECHSTENS:
        erg['nach_zu_vor'] = gm.einseitig(nur_nach, vor, 2 * t, h) / t
        erg['vor_zu_nach'] = gm.einseitig(nur_vor, nach, 2 * t, h) / t
    if len(vor) + len(nach) <= 200_000:
        erg['knicke'] = (gm.klein(gm.knicke(vor)[0]), gm.klein(gm.knicke(nach)[0]))
    return erg


def main():
    wurzel = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    a = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    a.add_argument('--t', type=float, default=0.2)
    a.add_argument('--konvertieren', default=os.path.join(wurzel, 'build', 'tools', 'konvertieren'))
    a.add_argument('--aus', default=None)
    a.add_argument('--nur', default=None, help='only drawings whose name contains this')
    o = a.parse_args()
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
