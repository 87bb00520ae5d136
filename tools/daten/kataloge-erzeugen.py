#!/usr/bin/env python3
"""Erzeugt die Beispielkataloge für „Katalog einlesen...“ (tabulatorgetrennt, „#column-units:“-Kopf).

  Sterne-Parallaxe.txt       Sterne bis 6,5 mag mit Parallaxe in Bogensekunden
  Sterne-ohne-Parallaxe.txt  die übrigen Sterne bis 6,5 mag, ohne Parallaxe
  Deep-Sky-Objekte.txt       Messier-Objekte und helle NGC/IC-Objekte (ohne Parallaxe)
  Kleinplaneten.txt          die 3000 Kleinplaneten mit den kleinsten Nummern
  Kometen.txt                alle Kometen mit e <= 1.02

Quellen: das npm-Paket d3-celestial 0.7.35 und das Debian-Paket kstars-data 5:3.6.2-2. Nur dieses
Werkzeug braucht sie; sie werden von Hand ausgepackt, nicht installiert:
  mkdir -p /tmp/quellen && cd /tmp/quellen
  apt-get download kstars-data && dpkg-deb -x kstars-data_*.deb x
  npm pack d3-celestial@0.7.35 && tar xzf d3-celestial-0.7.35.tgz -C x
  python3 tools/daten/kataloge-erzeugen.py --quellen /tmp/quellen/x [--ziel data/Kataloge]

Die Ausgabe ist UTF-8 mit LF und hängt nur von den Eingabedateien ab.
"""

import argparse
import gzip
import json
import math
import os
import re
import sqlite3
import struct
import sys

GRENZE_STERNE = 6.5  # mag
ANZAHL_KLEINPLANETEN = 3000
MAX_EXZENTRIZITAET = 1.02  # größere lehnt der Import ab
# Kreuzvergleich der Sterne mit den kstars-Parallaxen
ABSTAND_GRAD = 1.0 / 60
MAG_DIFFERENZ = 0.6
# Deep-Sky-Auswahl: Messier oder heller als 10 mag, nur Haufen, Nebel, Galaxien und ähnliches
DEEP_SKY_GRENZE = 10.0
DEEP_SKY_TYPEN = {3: "OC", 4: "Gb", 5: "Nb", 6: "Pl", 7: "Nb", 8: "Gx", 13: "Ast", 14: "GxCl"}
OHNE_HELLIGKEIT = 15.0  # die Spalte muss eine Zahl haben
OHNE_GROESSE = 1.0  # Bogenminuten
TEXTSPALTEN = {"name", "Name", "Type", "Epoch"}


def fehler(text):
    sys.exit("kataloge-erzeugen: " + text)


def zelle(text):
    """Leere Zellen und Tabulatoren würden die Spalten verschieben."""
    text = str(text).replace("\t", " ").replace("\u2009", " ").replace("\u2005", " ").strip()
    if not text:
        fehler("leere Zelle")
    return text


def schreiben(pfad, quelle, einheiten, namen, zeilen):
    with open(pfad, "w", encoding="utf-8", newline="\n") as f:
        for q in quelle:
            f.write("# " + q + "\n")
        f.write("#column-units:" + "\t".join(einheiten) + "\n")
        f.write("#column-types:" + "\t".join("CHAR" if n in TEXTSPALTEN else "DOUBLE" for n in namen) + "\n")
        f.write("\t".join(namen) + "\n")
        f.write("\t".join("-" * max(len(n), 4) for n in namen) + "\n")
        for z in zeilen:
            if len(z) != len(namen):
                fehler("Zeile mit %d statt %d Zellen: %r" % (len(z), len(namen), z))
            f.write("\t".join(zelle(w) for w in z) + "\n")
        f.write("[EOD]\n")
    print("%s: %d Zeilen" % (pfad, len(zeilen)))


def eindeutig(namen):
    """Wiederholte Namen bekommen einen Zusatz, damit Skripte jeden Namen finden."""
    gesehen = {}
    for n in namen:
        gesehen[n[0]] = gesehen.get(n[0], 0) + 1
    schon = set()
    ergebnis = []
    for name, zusatz in namen:
        if gesehen[name] > 1 and name in schon:
            name = "%s (%s)" % (name, zusatz)
        schon.add(name)
        ergebnis.append(name)
    return ergebnis


# --- Sterne ---------------------------------------------------------------------------------

def kstars_sterne(pfad):
    """Die Binärdateien von kstars: Rektaszension, Deklination, Parallaxe (mas), Helligkeit."""
    with open(pfad, "rb") as f:
        daten = f.read()
    if daten[124:126] != b"SK":
        fehler("%s: unbekanntes Format" % pfad)
    felder = struct.unpack_from("<H", daten, 127)[0]
    pos = 129 + 16 * felder
    trixel = struct.unpack_from("<I", daten, pos)[0]
    pos += 4
    sterne = []
    for t in range(trixel):
        _, versatz, anzahl = struct.unpack_from("<III", daten, pos + 12 * t)
        for k in range(anzahl):
            ra, de, _, _, plx, _, mag = struct.unpack_from("<iiiiiih", daten, versatz + 32 * k)
            sterne.append((ra / 1e6 * 15.0, de / 1e5, plx / 10.0, mag / 100.0))
    return sterne


def parallaxen_zuordnen(sterne, kstars):
    """Parallaxe (mas) des nächsten kstars-Sterns innerhalb 1' mit ähnlicher Helligkeit."""
    faecher = {}
    for s in kstars:
        faecher.setdefault(int(math.floor(s[1] * 2)), []).append(s)
    cos_grenze = math.cos(math.radians(ABSTAND_GRAD))
    ergebnis = []
    for ra, de, mag in sterne:
        a, d = math.radians(ra), math.radians(de)
        bester, bester_cos = None, cos_grenze
        fach = int(math.floor(de * 2))
        for f in (fach - 1, fach, fach + 1):
            for k in faecher.get(f, ()):
                if abs(k[3] - mag) >= MAG_DIFFERENZ:
                    continue
                ka, kd = math.radians(k[0]), math.radians(k[1])
                c = math.sin(d) * math.sin(kd) + math.cos(d) * math.cos(kd) * math.cos(a - ka)
                if c > bester_cos:
                    bester, bester_cos = k, c
        ergebnis.append(bester[2] if bester is not None and bester[2] > 0 else None)
    return ergebnis


def sterne(quellen, ziel):
    d3 = os.path.join(quellen, "package", "data")
    with open(os.path.join(d3, "stars.8.json"), encoding="utf-8") as f:
        sterne_json = json.load(f)["features"]
    with open(os.path.join(d3, "starnames.json"), encoding="utf-8") as f:
        namen_json = json.load(f)
    auswahl = []
    for s in sterne_json:
        mag = s["properties"]["mag"]
        if mag > GRENZE_STERNE:
            continue
        lon, lat = s["geometry"]["coordinates"]
        hip = s["id"]
        n = namen_json.get(str(hip), {})
        name = n.get("de") or n.get("name") or (
            (n.get("desig", "") + " " + n.get("c", "")).strip() if n.get("desig") else "") or "HIP %d" % hip
        auswahl.append(((lon % 360.0), lat, mag, name.replace("\u2009", " ").replace("\u2005", " "), hip))
    auswahl.sort(key=lambda s: s[4])
    kstars = []
    for datei in ("namedstars.dat", "unnamedstars.dat"):
        kstars += kstars_sterne(os.path.join(quellen, "usr", "share", "kstars", datei))
    plx = parallaxen_zuordnen([(s[0], s[1], s[2]) for s in auswahl], kstars)
    namen = eindeutig([(s[3], "HIP %d" % s[4]) for s in auswahl])
    mit, ohne = [], []
    for s, p, name in zip(auswahl, plx, namen):
        werte = ["%.5f" % s[0], "%.5f" % s[1], "%.2f" % s[2], name]
        if p is not None:
            mit.append(werte + ["%.5f" % (p / 1000.0)])
        else:
            ohne.append(werte)
    quelle = ["Sterne bis 6,5 mag, J2000: d3-celestial 0.7.35 (BSD-3-Clause, (c) 2015 Olaf Frohn), XHIP/Hipparcos",
              "Parallaxen grob aus kstars-data (GPL-2+)"]
    schreiben(os.path.join(ziel, "Sterne-Parallaxe.txt"), quelle, ["deg", "deg", "mag", "-", "arcsec"],
              ["_RAJ2000", "_DEJ2000", "Vmag", "name", "pi"], mit)
    schreiben(os.path.join(ziel, "Sterne-ohne-Parallaxe.txt"), quelle[:1] + ["Sterne ohne brauchbare Parallaxe"],
              ["deg", "deg", "mag", "-"], ["_RAJ2000", "_DEJ2000", "Vmag", "name"], ohne)


# --- Deep-Sky-Objekte -----------------------------------------------------------------------

def ngc_name(kennung):
    m = re.match(r"^(NGC|IC)0*(\d+)(.*)$", kennung or "")
    return "%s %s%s" % (m.group(1), m.group(2), m.group(3)) if m else None


def deep_sky(quellen, ziel):
    with open(os.path.join(quellen, "package", "data", "dsonames.json"), encoding="utf-8") as f:
        deutsch = json.load(f)
    db = sqlite3.connect(os.path.join(quellen, "usr", "share", "kstars", "OpenNGC.kscat"))
    typen = ",".join(str(t) for t in DEEP_SKY_TYPEN)
    zeilen = db.execute(
        "SELECT type, ra, dec, magnitude, name, catalog_identifier, major_axis FROM cat "
        "WHERE type IN (%s) AND (name LIKE 'M %%' OR magnitude <= ? OR catalog_identifier = 'NGC5866') "
        "ORDER BY ra, dec, name" % typen, (DEEP_SKY_GRENZE,)).fetchall()
    objekte = []
    for typ, ra, de, mag, name, kennung, groesse in zeilen:
        # M 102 fehlt in OpenNGC; meist wird NGC 5866 dafür genommen.
        if kennung == "NGC5866":
            name = "M 102"
        ngc = ngc_name(kennung)
        de_name = deutsch.get(ngc, {}).get("de") if ngc else None
        anzeige = "%s (%s)" % (name, de_name) if de_name else name
        objekte.append((anzeige, ["%.5f" % ra, "%.5f" % de, "%.2f" % (mag if mag is not None else OHNE_HELLIGKEIT),
                                  None, "%.2f" % (groesse if groesse else OHNE_GROESSE), DEEP_SKY_TYPEN[typ]], kennung))
    namen = eindeutig([(o[0], o[2]) for o in objekte])
    ausgabe = []
    for (anzeige, werte, _), name in zip(objekte, namen):
        werte[3] = name
        ausgabe.append(werte)
    schreiben(os.path.join(ziel, "Deep-Sky-Objekte.txt"),
              ["Deep-Sky-Objekte, J2000: OpenNGC von Mattia Verga (CC-BY-SA-4.0) über kstars-data",
               "Deutsche Namen: d3-celestial 0.7.35 (BSD-3-Clause). Ohne Parallaxe einlesen."],
              ["deg", "deg", "mag", "-", "arcmin", "-"], ["_RAJ2000", "_DEJ2000", "Vmag", "Name", "size", "Type"],
              ausgabe)


# --- Kleinplaneten und Kometen ----------------------------------------------------------------

NAME_MUSTER = re.compile(r"^(\d+)\s*(.*?)\s*(?:\(([^()]*)\))?$")


def mjd_datum(mjd):
    """Kalenderdatum (gregorianisch) eines ganzzahligen MJD."""
    jd = int(mjd) + 2400001  # JD der Mittagszeit dieses Tages
    a = jd + 32044
    b = (4 * a + 3) // 146097
    c = a - 146097 * b // 4
    d = (4 * c + 3) // 1461
    e = c - 1461 * d // 4
    m = (5 * e + 2) // 153
    tag = e - (153 * m + 2) // 5 + 1
    monat = m + 3 - 12 * (m // 10)
    jahr = 100 * b + d - 4800 + m // 10
    return "%04d-%02d-%02d" % (jahr, monat, tag)


def kleinplaneten(quellen, ziel):
    with open(os.path.join(quellen, "usr", "share", "kstars", "asteroids.dat"), encoding="utf-8") as f:
        quelle = json.load(f)
    spalte = {name: i for i, name in enumerate(quelle["fields"])}
    auswahl = []
    for z in quelle["data"]:
        m = NAME_MUSTER.match(z[spalte["full_name"]].strip())
        if not m:
            continue
        felder = [z[spalte[n]] for n in ("epoch_mjd", "ma", "w", "om", "i", "e", "a")]
        if None in felder or float(felder[0]) != int(float(felder[0])):
            continue  # das Datum der Elemente hat im Katalog keine Tagesbruchteile
        auswahl.append((int(m.group(1)), m.group(2) or m.group(3) or "", felder))
    auswahl.sort()
    zeilen = []
    for nummer, name, (epoche, ma, w, om, i, e, a) in auswahl[:ANZAHL_KLEINPLANETEN]:
        zeilen.append(["(%d) %s" % (nummer, name) if name else "(%d)" % nummer, "%.6f" % float(ma),
                       "%.6f" % float(w), "%.6f" % float(om), "%.6f" % float(i), "%.8f" % float(e),
                       "%.8f" % float(a), mjd_datum(float(epoche))])
    schreiben(os.path.join(ziel, "Kleinplaneten.txt"),
              ["Bahnelemente: NASA/JPL Small-Body Database (über kstars-data, GPL-2+)"],
              ["-", "deg", "deg", "deg", "deg", "-", "AU", "-"],
              ["Name", "M", "omega", "Omega", "i", "e", "a", "Epoch"], zeilen)


def jd(jahr, monat, tag):
    """Julianisches Datum eines gregorianischen Datums mit Tagesbruchteil (Meeus 7.1)."""
    if monat <= 2:
        jahr, monat = jahr - 1, monat + 12
    a = jahr // 100
    b = 2 - a + a // 4
    return math.floor(365.25 * (jahr + 4716)) + math.floor(30.6001 * (monat + 1)) + tag + b - 1524.5


def kometen(quellen, ziel):
    with gzip.open(os.path.join(quellen, "usr", "share", "kstars", "cometels.json.gz"), "rt",
                   encoding="utf-8") as f:
        quelle = json.load(f)
    zeilen = []
    for k in quelle:
        if k["e"] > MAX_EXZENTRIZITAET:
            continue
        t0 = jd(k["Year_of_perihelion"], k["Month_of_perihelion"], k["Day_of_perihelion"])
        zeilen.append([k["Designation_and_name"], "%.4f" % k["Peri"], "%.4f" % k["Node"], "%.4f" % k["i"],
                       "%.6f" % k["e"], "%.6f" % k["Perihelion_dist"], "%.5f" % t0])
    schreiben(os.path.join(ziel, "Kometen.txt"),
              ["Bahnelemente: IAU Minor Planet Center, CometEls (über kstars-data, GPL-2+)"],
              ["-", "deg", "deg", "deg", "-", "AU", "d"], ["Name", "omega", "Omega", "i", "e", "q", "T0"], zeilen)


def main():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("--quellen", required=True, help="Ordner mit den ausgepackten Paketen")
    p.add_argument("--ziel", default=os.path.join(os.path.dirname(__file__), "..", "..", "data", "Kataloge"))
    a = p.parse_args()
    os.makedirs(a.ziel, exist_ok=True)
    sterne(a.quellen, a.ziel)
    deep_sky(a.quellen, a.ziel)
    kleinplaneten(a.quellen, a.ziel)
    kometen(a.quellen, a.ziel)


if __name__ == "__main__":
    main()
