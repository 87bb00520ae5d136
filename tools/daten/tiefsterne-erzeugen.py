#!/usr/bin/env python3
"""Erzeugt data/TiefeSterne.dat, die tiefen Sterne (Hipparcos und Tycho-2 bis 10 mag).

Quelle: die Sternkataloge des Debian-Pakets stellarium-data (stars_0 bis stars_3, Format der
Zonendateien auf einem unterteilten Ikosaeder, siehe data/QUELLEN.md) und dessen hip_pm.dat
(Eigenbewegungen der Hipparcos-Sterne). Die 8874 Sterne des Starthimmels (d3-celestial
stars.8.json bis 6,5 mag, nach HIP-Nummer) werden ausgelassen, sie stehen in Planetarium.umw.

  apt-get download stellarium-data && dpkg-deb -x stellarium-data_*.deb WURZEL
  npm pack d3-celestial@0.7.35 && tar xzf d3-celestial-0.7.35.tgz --one-top-level=d3
  python3 tools/daten/tiefsterne-erzeugen.py --wurzel WURZEL --d3 d3/package/data [--ziel data]

Das Format der Ausgabe steht in data/QUELLEN.md; die Ausgabe hängt nur von den Eingaben ab.
"""

import argparse
import json
import math
import os
import struct
import sys

GRENZHELLIGKEIT = 10.0
STARTHIMMEL = 6.5
BAND_GRAD = 2.0           # Höhe eines Deklinationsbands
ZELLEN_AEQUATOR = 180     # Rektaszensionszellen am Äquator (2 Grad breit)
KENNUNG = b"UMWTIEF\x1a"
VERSION = 1
SATZ = 24
KOPF = 64
KATALOGE = ("stars_0_0v0_8.cat", "stars_1_0v0_8.cat", "stars_2_0v0_8.cat", "stars_3_1v0_4.cat")
KATALOG_KENNUNG = 0x835F040A


def fehler(text):
    sys.exit("tiefsterne-erzeugen: " + text)


# --- Vektoren ---

def plus(u, v):
    return (u[0] + v[0], u[1] + v[1], u[2] + v[2])


def minus(u, v):
    return (u[0] - v[0], u[1] - v[1], u[2] - v[2])


def skalar(u, v):
    return u[0] * v[0] + u[1] * v[1] + u[2] * v[2]


def kreuz(u, v):
    return (u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0])


def einheit(u):
    l = math.sqrt(skalar(u, u))
    return (u[0] / l, u[1] / l, u[2] / l)


# --- Zonen der Quelle: Ikosaeder, jede Stufe teilt ein Dreieck in vier ---

def ikosaeder():
    g = 0.5 * (1 + math.sqrt(5))
    b = 1 / math.sqrt(1 + g * g)
    a = b * g
    ecken = [(a, -b, 0), (a, b, 0), (-a, b, 0), (-a, -b, 0), (0, a, -b), (0, a, b),
             (0, -a, b), (0, -a, -b), (-b, 0, a), (b, 0, a), (b, 0, -a), (-b, 0, -a)]
    dreiecke = [(1, 0, 10), (0, 1, 9), (0, 9, 6), (9, 8, 6), (0, 7, 10), (6, 7, 0), (7, 6, 3),
                (6, 8, 3), (11, 10, 7), (7, 3, 11), (3, 2, 11), (2, 3, 8), (10, 11, 4), (2, 4, 11),
                (5, 4, 2), (2, 8, 5), (4, 1, 10), (4, 5, 1), (5, 9, 1), (8, 9, 5)]
    return [tuple(ecken[i] for i in d) for d in dreiecke]


def zonen(stufe, groesster_wert):
    """Mitte und Achsen jeder Zone und der gemeinsame Maßstab der ganzzahligen Orte."""
    dreiecke = ikosaeder()
    for _ in range(stufe):
        neu = []
        for c0, c1, c2 in dreiecke:
            e0, e1, e2 = einheit(plus(c1, c2)), einheit(plus(c2, c0)), einheit(plus(c0, c1))
            neu += [(c0, e2, e1), (e2, c1, e0), (e1, e0, c2), (e0, e1, e2)]
        dreiecke = neu
    liste = []
    massstab = 0.0
    for c0, c1, c2 in dreiecke:
        mitte = einheit(plus(plus(c0, c1), c2))
        a0 = einheit(kreuz((0, 0, 1), mitte))
        a1 = kreuz(mitte, a0)
        for c in (c0, c1, c2):
            m0, m1 = skalar(minus(c, mitte), a0), skalar(minus(c, mitte), a1)
            f = 1 / math.sqrt(1 - m0 * m0 - m1 * m1)
            massstab = max(massstab, abs(m0) * f, abs(m1) * f)
        liste.append((mitte, a0, a1))
    return liste, massstab / groesster_wert


def vorzeichen(w, bits):
    return w - (1 << bits) if w & (1 << (bits - 1)) else w


def katalog_lesen(pfad, eigenbewegung):
    try:
        with open(pfad, "rb") as f:
            d = f.read()
    except OSError as e:
        fehler("%s: %s" % (pfad, e))
    if len(d) < 32:
        fehler("%s: zu kurz" % pfad)
    kennung, typ, _, _, stufe, mag_min, mag_bereich, mag_stufen = struct.unpack("<8I", d[:32])
    mag_min = vorzeichen(mag_min, 32)
    if kennung != KATALOG_KENNUNG or typ not in (0, 1) or stufe > 6:
        fehler("%s: unbekanntes Format" % pfad)
    n = 20 * 4 ** stufe
    anzahl = struct.unpack("<%dI" % n, d[32:32 + 4 * n])
    satz = 28 if typ == 0 else 10
    if 32 + 4 * n + satz * sum(anzahl) != len(d):
        fehler("%s: Länge passt nicht zu den Zonen" % pfad)
    liste, massstab = zonen(stufe, 0x7FFFFFFF if typ == 0 else (1 << 19) - 1)
    pos = 32 + 4 * n
    for z in range(n):
        mitte, a0, a1 = liste[z]
        for _ in range(anzahl[z]):
            if typ == 0:
                r = d[pos:pos + 28]
                hip = vorzeichen(int.from_bytes(r[0:3], "little"), 24)
                x0, x1 = struct.unpack("<ii", r[4:12])
                bv, mag = r[12], r[13]
                dx0, dx1, plx = struct.unpack("<iii", r[16:28])
            else:
                w = int.from_bytes(d[pos:pos + 10], "little")
                x0, x1 = vorzeichen(w & 0xFFFFF, 20), vorzeichen((w >> 20) & 0xFFFFF, 20)
                dx0, dx1 = vorzeichen((w >> 40) & 0x3FFF, 14), vorzeichen((w >> 54) & 0x3FFF, 14)
                bv, mag = (w >> 68) & 0x7F, (w >> 75) & 0x1F
                hip, plx = 0, 0
            pos += satz
            # Ort in der Tangentialebene der Zonenmitte, Bewegung in 0,1 mas/Jahr in derselben Ebene
            p = tuple(mitte[i] + massstab * (x0 * a0[i] + x1 * a1[i]) for i in range(3))
            laenge = math.sqrt(skalar(p, p))
            u = tuple(q / laenge for q in p)
            ra = math.atan2(u[1], u[0]) % (2 * math.pi)
            de = math.asin(max(-1.0, min(1.0, u[2])))
            if hip > 0 and hip in eigenbewegung:
                pmra, pmde = eigenbewegung[hip]
            else:
                m = tuple((dx0 * a0[i] + dx1 * a1[i]) / laenge for i in range(3))
                ost = (-math.sin(ra), math.cos(ra), 0.0)
                nord = (-math.sin(de) * math.cos(ra), -math.sin(de) * math.sin(ra), math.cos(de))
                pmra, pmde = skalar(m, ost) / 10, skalar(m, nord) / 10
            yield (hip, math.degrees(ra), math.degrees(de), (mag_min + mag * mag_bereich / mag_stufen) / 1000.0,
                   bv * 4 / 127 - 0.5, pmra, pmde, plx / 100.0)


def eigenbewegungen_lesen(pfad):
    e = {}
    try:
        with open(pfad, encoding="ascii") as f:
            for zeile in f:
                t = zeile.split()
                if len(t) >= 3 and not zeile.startswith("#"):
                    e[int(t[0])] = (float(t[1]), float(t[2]))
    except (OSError, ValueError) as ex:
        fehler("%s: %s" % (pfad, ex))
    return e


def starthimmel(d3):
    try:
        with open(os.path.join(d3, "stars.8.json"), encoding="utf-8") as f:
            features = json.load(f)["features"]
    except (OSError, ValueError, KeyError) as e:
        fehler("stars.8.json: %s" % e)
    return {int(f["id"]) for f in features
            if f["properties"]["mag"] is not None and f["properties"]["mag"] <= STARTHIMMEL}


# --- eigenes Format ---

def baender():
    n = int(round(180 / BAND_GRAD))
    zellen = []
    for i in range(n):
        mitte = math.radians(-90 + (i + 0.5) * BAND_GRAD)
        zellen.append(max(1, int(round(ZELLEN_AEQUATOR * math.cos(mitte)))))
    return zellen


def zone_von(ra, de, zellen, anfang):
    b = min(len(zellen) - 1, max(0, int(math.floor((de + 90) / BAND_GRAD))))
    z = min(zellen[b] - 1, int(math.floor(ra / 360.0 * zellen[b])))
    return anfang[b] + z


def fnv1a(daten, h=0x811C9DC5):
    # über 32-Bit-Wörter: schnell genug in Python, im Programm ebenso
    for (w,) in struct.iter_unpack("<I", daten):
        h = ((h ^ w) * 0x01000193) & 0xFFFFFFFF
    return h


def satz(s):
    hip, ra, de, mag, bv, pmra, pmde, plx = s
    ra_i = int(round(ra / 360.0 * 2 ** 32)) & 0xFFFFFFFF
    de_i = max(-(2 ** 31 - 1), min(2 ** 31 - 1, int(round(de / 90.0 * 2 ** 31))))
    pm = [max(-32767, min(32767, int(round(v)))) for v in (pmra, pmde)]
    bv_i = 255 if bv is None else max(0, min(254, int(round((bv + 0.5) * 50))))
    plx_i = max(0, min(65535, int(round(plx * 10))))
    return struct.pack("<Iihhh BBIHH", ra_i, de_i, pm[0], pm[1], int(round(mag * 100)), bv_i, 0, hip, plx_i, 0)


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--wurzel", required=True, help="ausgepacktes stellarium-data")
    ap.add_argument("--d3", required=True, help="d3-celestial package/data")
    ap.add_argument("--ziel", default=os.path.join(os.path.dirname(__file__), "..", "..", "data"))
    a = ap.parse_args()
    ordner = os.path.join(a.wurzel, "usr/share/stellarium/stars/default")
    eigen = eigenbewegungen_lesen(os.path.join(ordner, "hip_pm.dat"))
    auslassen = starthimmel(a.d3)
    sterne = []
    gesehen = set()
    for datei in KATALOGE:
        for s in katalog_lesen(os.path.join(ordner, datei), eigen):
            if s[3] > GRENZHELLIGKEIT + 1e-9:
                continue
            if s[0] > 0:
                if s[0] in auslassen or s[0] in gesehen:
                    continue
                gesehen.add(s[0])
            sterne.append(s)
    zellen = baender()
    anfang = [0]
    for n in zellen:
        anfang.append(anfang[-1] + n)
    zahl_zonen = anfang[-1]
    sterne = [(zone_von(s[1], s[2], zellen, anfang), round(s[3], 2), s[1], s[2], s) for s in sterne]
    sterne.sort(key=lambda t: t[:4])
    erste = [0] * (zahl_zonen + 1)
    for t in sterne:
        erste[t[0] + 1] += 1
    for i in range(zahl_zonen):
        erste[i + 1] += erste[i]
    rumpf = struct.pack("<%dH" % len(zellen), *zellen)
    rumpf += struct.pack("<%dI" % (zahl_zonen + 1), *erste)
    rumpf += b"".join(satz(t[4]) for t in sterne)
    if len(rumpf) % 4:
        rumpf += b"\0" * (4 - len(rumpf) % 4)
    kopf = KENNUNG + struct.pack("<IIIIII", VERSION, len(zellen), zahl_zonen, len(sterne), SATZ, fnv1a(rumpf))
    kopf += struct.pack("<i", int(round(GRENZHELLIGKEIT * 100)))
    kopf += b"\0" * (KOPF - len(kopf))
    ziel = os.path.join(a.ziel, "TiefeSterne.dat")
    with open(ziel, "wb") as f:
        f.write(kopf + rumpf)
    hip = sum(1 for t in sterne if t[4][0] > 0)
    print("%s: %d Sterne (%d mit HIP-Nummer), %d Zonen, %d Bytes" % (ziel, len(sterne), hip, zahl_zonen,
                                                                     len(kopf) + len(rumpf)))


if __name__ == "__main__":
    main()
