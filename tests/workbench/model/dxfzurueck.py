"""Reads a DXF with ezdxf, an independent reader, and prints its entities
one per line with every number in full precision (repr)."""
import sys

import ezdxf

doc = ezdxf.readfile(sys.argv[1])
auditor = doc.audit()
print("FEHLER", len(auditor.errors))
for e in doc.modelspace():
    t = e.dxftype()
    d = e.dxf
    if t == "LINE":
        werte = [d.start.x, d.start.y, d.end.x, d.end.y]
    elif t == "ARC":
        werte = [d.center.x, d.center.y, d.radius, d.start_angle, d.end_angle]
    elif t == "CIRCLE":
        werte = [d.center.x, d.center.y, d.radius]
    else:
        werte = []
    print(t, d.layer, *[repr(float(w)) for w in werte])
