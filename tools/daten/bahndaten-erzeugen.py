#!/usr/bin/env python3
"""Erzeugt die mitgelieferten Bahndateien im Programmordner-Format.

  data/Kleinplaneten.txt  die 3000 Kleinplaneten mit den kleinsten Nummern (MPCORB-Spalten)
  data/Kometen.txt        alle Kometen mit e <= 1.02 (Spalten der MPC-Kometenliste)
  data/Satelliten.txt     Two-Line-Elemente, je Satellit Namenszeile + zwei Elementzeilen

Quellen sind die Debian-Pakete kstars-data und gpredict; nur dieses Werkzeug braucht sie:
  apt-get install -y --no-install-recommends kstars-data gpredict
  python3 tools/daten/bahndaten-erzeugen.py [--ziel data]

Die Ausgabe ist reines ASCII mit CR LF und hängt nur von den Eingabedateien ab.
"""

import argparse
import configparser
import datetime
import gzip
import json
import math
import os
import re
import sys

KSTARS = "/usr/share/kstars"
GPREDICT = "/usr/share/gpredict/data/satdata"

ANZAHL_KLEINPLANETEN = 3000  # mehr liest der Lader aus einer Datei nicht
MAX_EXZENTRIZITAET = 1.02  # größere lehnt der Lader ab
GAUSS_GRAD_PRO_TAG = 0.9856076686  # k in Grad/Tag: mittlere Bewegung bei a = 1 AE
G_STANDARD = 0.15  # Steigungsparameter, wenn die Quelle keinen angibt (wie im MPCORB)
ZEILENENDE = "\r\n"


def fehler(text):
    sys.exit("bahndaten-erzeugen: " + text)


def ascii_pruefen(text, wo):
    if not text.isascii():
        fehler("Nicht-ASCII-Zeichen in %s: %r" % (wo, text))
    return text


def gepackte_ziffer(v):
    if not 0 <= v <= 61:
        fehler("Wert %d lässt sich nicht packen" % v)
    if v < 10:
        return str(v)
    if v < 36:
        return chr(55 + v)  # A = 10 ... Z = 35
    return chr(61 + v)  # a = 36 ... z = 61


def gepacktes_datum(d):
    return gepackte_ziffer(d.year // 100) + "%02d" % (d.year % 100) + gepackte_ziffer(d.month) + gepackte_ziffer(d.day)


def gepackte_nummer(n):
    if n < 100000:
        return "%05d" % n
    return gepackte_ziffer(n // 10000) + "%04d" % (n % 10000)


def feld(wert, breite, nachkomma):
    """Festes Feld; bei großen Werten weniger Nachkommastellen statt verschobener Spalten."""
    for stellen in range(nachkomma, -1, -1):
        text = "%*.*f" % (breite, stellen, wert)
        if len(text) <= breite:
            return text
    fehler("Wert %r passt nicht in %d Zeichen" % (wert, breite))


NAME_MUSTER = re.compile(r"^(\d+)\s*(.*?)\s*(?:\(([^()]*)\))?$")


def kleinplaneten(pfad):
    with open(pfad, encoding="utf-8") as f:
        quelle = json.load(f)
    spalte = {name: i for i, name in enumerate(quelle["fields"])}
    nummeriert = []
    for zeile in quelle["data"]:
        m = NAME_MUSTER.match(zeile[spalte["full_name"]].strip())
        if m:
            nummeriert.append((int(m.group(1)), m, zeile))
    nummeriert.sort(key=lambda t: t[0])
    if len(nummeriert) < ANZAHL_KLEINPLANETEN:
        fehler("nur %d nummerierte Kleinplaneten in %s" % (len(nummeriert), pfad))

    zeilen = []
    for nummer, m, z in nummeriert[:ANZAHL_KLEINPLANETEN]:
        def zahl(name):
            wert = z[spalte[name]]
            if wert is None:
                fehler("Feld %s fehlt bei Nummer %d" % (name, nummer))
            return float(wert)

        a = zahl("a")
        e = zahl("e")
        n = GAUSS_GRAD_PRO_TAG / a**1.5
        mjd = zahl("epoch_mjd")
        tage = math.floor(mjd)
        # Die gepackte Epoche kennt nur ganze Tage: die mittlere Anomalie auf 0h zurückrechnen.
        ma = (zahl("ma") - n * (mjd - tage)) % 360.0
        epoche = datetime.date(1858, 11, 17) + datetime.timedelta(days=tage)
        g = z[spalte["G"]]
        g = G_STANDARD if g is None else float(g)
        name = m.group(2) or m.group(3) or ""
        lesbar = ascii_pruefen("(%d) %s" % (nummer, name), "Kleinplanet %d" % nummer)

        zeile = "%-7s %5.2f %5.2f %5s %s  %s  %s  %s  %9.7f %s %s" % (
            gepackte_nummer(nummer), zahl("H"), g, gepacktes_datum(epoche),
            feld(ma, 9, 5), feld(zahl("w"), 9, 5), feld(zahl("om"), 9, 5), feld(zahl("i"), 9, 5),
            e, feld(n, 11, 8), feld(a, 11, 7))
        if len(zeile) != 103:
            fehler("Kleinplanet %d: Spalten verschoben: %r" % (nummer, zeile))
        zeilen.append((zeile.ljust(166) + lesbar).ljust(202))
    return zeilen


def kometen(pfad):
    with gzip.open(pfad, "rt", encoding="utf-8") as f:
        quelle = json.load(f)
    zeilen = []
    for k in quelle:
        if k["e"] > MAX_EXZENTRIZITAET:
            continue
        nummer = "%04d" % k["Comet_num"] if "Comet_num" in k else ""
        if "Epoch_year" in k:
            epoche = "%04d%02d%02d" % (k["Epoch_year"], k["Epoch_month"], k["Epoch_day"])
        else:
            epoche = ""
        zeile = "%4s%1s%-7s  %04d %02d %07.4f %9.6f  %8.6f  %8.4f  %8.4f  %8.4f  %-8s" % (
            nummer, k["Orbit_type"], k.get("Provisional_packed_desig", ""),
            k["Year_of_perihelion"], k["Month_of_perihelion"], k["Day_of_perihelion"],
            k["Perihelion_dist"], k["e"], k["Peri"], k["Node"], k["i"], epoche)
        if len(zeile) != 89:
            fehler("Komet %s: Spalten verschoben: %r" % (k["Designation_and_name"], zeile))
        zeile = zeile.ljust(91) + "%4.1f %4.1f" % (k["H"], k["G"])
        name = ascii_pruefen(k["Designation_and_name"], "Kometenname")
        zeilen.append((zeile.ljust(102) + name.ljust(56) + " " + k["Ref"]).rstrip())
    return zeilen


def tle_pruefsumme(zeile):
    summe = sum(int(c) if c.isdigit() else 1 if c == "-" else 0 for c in zeile[:68])
    return summe % 10


def satelliten(pfad):
    ini = configparser.ConfigParser(interpolation=None, strict=True)
    ini.optionxform = str
    with open(pfad, encoding="ascii") as f:
        ini.read_file(f)
    saetze = []
    for abschnitt in ini.sections():
        s = ini[abschnitt]
        name, z1, z2 = s["NAME"].strip(), s["TLE1"], s["TLE2"]
        for z in (z1, z2):
            if len(z) != 69 or tle_pruefsumme(z) != int(z[68]):
                fehler("fehlerhafte Elementzeile bei %s: %r" % (abschnitt, z))
        if not name or z1[:2] != "1 " or z2[:2] != "2 " or z1[2:7] != z2[2:7]:
            fehler("fehlerhafter Satz %s" % abschnitt)
        saetze.append((int(z1[2:7]), name, z1, z2))
    saetze.sort()
    # Gleichnamige Objekte (meist Raketenstufen) über die Katalognummer unterscheidbar machen,
    # weil ein Körpername in der Simulation eindeutig sein muss.
    anzahl = {}
    for _, name, _, _ in saetze:
        anzahl[name] = anzahl.get(name, 0) + 1
    zeilen = []
    for katalog, name, z1, z2 in saetze:
        if anzahl[name] > 1:
            name = "%s (%d)" % (name, katalog)
        zeilen += [ascii_pruefen(name, "Satellitenname"), z1, z2]
    return zeilen


def schreiben(ziel, dateiname, zeilen):
    if any(not z.strip() for z in zeilen):
        fehler(dateiname + ": leere Zeile würde das Lesen beenden")
    pfad = os.path.join(ziel, dateiname)
    with open(pfad, "w", encoding="ascii", newline="") as f:
        f.write("".join(z + ZEILENENDE for z in zeilen))
    print("%s: %d Zeilen" % (pfad, len(zeilen)))


def main():
    basis = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    p = argparse.ArgumentParser(description="Erzeugt die mitgelieferten Bahndateien.")
    p.add_argument("--ziel", default=os.path.join(basis, "data"), help="Zielordner (Standard: data/)")
    p.add_argument("--kstars", default=KSTARS, help="Ordner von kstars-data")
    p.add_argument("--gpredict", default=GPREDICT, help="Ordner der gpredict-Satellitendaten")
    arg = p.parse_args()
    for datei in (os.path.join(arg.kstars, "asteroids.dat"), os.path.join(arg.kstars, "cometels.json.gz"),
                  os.path.join(arg.gpredict, "satellites.dat")):
        if not os.path.isfile(datei):
            fehler("%s fehlt (Pakete kstars-data und gpredict installieren)" % datei)
    schreiben(arg.ziel, "Kleinplaneten.txt", kleinplaneten(os.path.join(arg.kstars, "asteroids.dat")))
    schreiben(arg.ziel, "Kometen.txt", kometen(os.path.join(arg.kstars, "cometels.json.gz")))
    schreiben(arg.ziel, "Satelliten.txt", satelliten(os.path.join(arg.gpredict, "satellites.dat")))


if __name__ == "__main__":
    main()
