#!/usr/bin/env python3
"""Erzeugt data/Planetarium.umw, den Sternhimmel, den das Programm beim Start übersetzt.

Inhalt: Sterne bis 6,5 mag, Sternbildlinien, Sternbildgrenzen (B1875), deutsche Sternbildnamen,
Deep-Sky-Objekte (Messier und heller als 10 mag), das Sonnensystem, ein Beobachter in Berlin.

Quellen (nur dieses Werkzeug braucht sie, der Bau nutzt die eingecheckte Datei):
  npm pack d3-celestial@0.7.35                  -> package/data/*.json
  apt-get download kstars-data stellarium-data  -> dpkg-deb -x PAKET.deb WURZEL
Die Grenzen werden mit der Präzession des Programms zurückgerechnet; dafür braucht das Werkzeug
das gebaute Hilfsprogramm umw-praezession (build/bin/umw-praezession).

  python3 tools/daten/planetarium-erzeugen.py --d3 D3/package/data --wurzel WURZEL \
      --praezession build/bin/umw-praezession [--ziel data]

Die Ausgabe ist ISO 8859-1 mit CR LF und hängt nur von den Eingabedateien ab.
"""

import argparse
import json
import math
import os
import sqlite3
import struct
import subprocess
import sys

ZEILENENDE = "\r\n"
GRENZHELLIGKEIT = 6.5
HIMMELSABSTAND = 1e30  # m: Linien, Namen, Grenzen, Deep-Sky und Sterne ohne Parallaxe
PARSEC = 3.0856776e16  # m
J2000 = 2451545.0
B1875 = 2405889.25855

GRIECHISCH = {
    "α": "alf", "β": "bet", "γ": "gam", "δ": "del", "ε": "eps", "ζ": "zet", "η": "eta", "θ": "the",
    "ι": "iot", "κ": "kap", "λ": "lam", "μ": "mu", "ν": "nu", "ξ": "ksi", "ο": "omi", "π": "pi",
    "ρ": "rho", "σ": "sig", "τ": "tau", "υ": "ups", "φ": "phi", "χ": "chi", "ψ": "psi", "ω": "ome",
}

# OpenNGC-Typ -> Typwort von "HimmelsObjekt"
DSO_TYP = {3: "OffenerSternhaufen", 4: "KugelSternhaufen", 5: "DiffuserNebel", 6: "PlanetarischerNebel",
           7: "DiffuserNebel", 8: "Galaxie", 13: "Allgemein", 14: "Allgemein"}

SONNENSYSTEM = ["Sonne", "Merkur", "Venus", "Erde", "Mond", "Mars", "Jupiter", "Saturn", "Uranus",
                "Neptun", "Pluto", "Io", "Europa", "Ganymed", "Kallisto"]


def fehler(text):
    sys.exit("planetarium-erzeugen: " + text)


def json_lesen(pfad):
    try:
        with open(pfad, encoding="utf-8") as f:
            return json.load(f)
    except (OSError, ValueError) as e:
        fehler("%s: %s" % (pfad, e))


def text_bereinigen(text):
    """Schmale Leerzeichen zu Leerzeichen; None, wenn der Text nicht in ISO 8859-1 passt."""
    text = text.replace("\u2009", " ").replace("\u2005", " ").replace("\u200e", "").strip()
    for g, ersatz in GRIECHISCH.items():
        text = text.replace(g, ersatz)
    # ";" und "," trennen Befehle und Parameter, "//" beginnt einen Kommentar
    if not text or any(z in text for z in ";,") or "//" in text or "/*" in text:
        return None
    try:
        text.encode("latin-1")
    except UnicodeEncodeError:
        return None
    return text


def zahl(x, stellen):
    s = "%.*f" % (stellen, x)
    if "." in s:
        s = s.rstrip("0").rstrip(".")
    return "0" if s == "-0" else s


def ra_grad(lon):
    return lon % 360.0


# --- Parallaxen und Eigenbewegungen (kstars-Binärdateien, Aufbau im Kopf jeder Datei beschrieben) ---

def kstars_sterne(pfad):
    with open(pfad, "rb") as f:
        d = f.read()
    if d[124:126] != b"SK":
        fehler(pfad + ": keine kstars-Sterndatei")
    felder = struct.unpack_from("<H", d, 127)[0]
    p = 129 + 16 * felder
    anzahl = struct.unpack_from("<I", d, p)[0]
    p += 4
    sterne = []
    for i in range(anzahl):
        _, versatz, n = struct.unpack_from("<III", d, p + 12 * i)
        for k in range(n):
            ra, de, pmra, pmde, plx, _, mag, _, _, _, _ = struct.unpack_from("<iiiiiihh2sBB", d, versatz + 32 * k)
            # pmRA ist schon mit cos(Dek) multipliziert (alpha Cen: -3678 mas/Jahr)
            sterne.append((ra / 1e6 * 15.0, de / 1e5, plx / 10.0, mag / 100.0, pmra / 10.0, pmde / 10.0))
    return sterne


def kstars_zuordnen(sterne, kstars):
    """Parallaxe (mas) und Eigenbewegung (mas/Jahr) je HIP aus dem nächsten kstars-Stern innerhalb 1'
    und 0,6 mag: zwei Tabellen, die Parallaxe nur wenn > 0, die Eigenbewegung nur wenn nicht 0."""
    gitter = {}
    for s in kstars:
        gitter.setdefault(int(math.floor(s[1] * 60)), []).append(s)
    ergebnis, bewegung = {}, {}
    for hip, ra, de, mag in sterne:
        bestes, bester_abstand = None, 1.0 / 60.0
        for band in (int(math.floor(de * 60)) - 1, int(math.floor(de * 60)), int(math.floor(de * 60)) + 1):
            for k in gitter.get(band, ()):
                if abs(k[3] - mag) >= 0.6:
                    continue
                dra = ((k[0] - ra + 180.0) % 360.0 - 180.0) * math.cos(math.radians(de))
                abstand = math.hypot(dra, k[1] - de)
                if abstand < bester_abstand:
                    bestes, bester_abstand = k, abstand
        if bestes is not None and bestes[2] > 0:
            ergebnis[hip] = bestes[2]
        if bestes is not None and (bestes[4] != 0 or bestes[5] != 0):
            bewegung[hip] = (bestes[4], bestes[5])
    return ergebnis, bewegung


# --- Sterne ---

def sternname(hip, namen):
    n = namen.get(str(hip), {})
    kandidaten = [n.get("de", ""), n.get("name", "")]
    if n.get("desig") and n.get("c"):
        kandidaten.append(n["desig"] + " " + n["c"])
    for k in kandidaten:
        k = text_bereinigen(k) if k else None
        if k:
            return k
    return "HIP %d" % hip


def sterne_erzeugen(d3, wurzel):
    features = json_lesen(os.path.join(d3, "stars.8.json"))["features"]
    namen = json_lesen(os.path.join(d3, "starnames.json"))
    auswahl = []
    for f in features:
        mag = f["properties"]["mag"]
        if mag is None or mag > GRENZHELLIGKEIT:
            continue
        lon, lat = f["geometry"]["coordinates"]
        auswahl.append((int(f["id"]), ra_grad(lon), lat, mag))
    auswahl.sort(key=lambda s: (s[3], s[0]))  # hell zuerst: der hellere behält einen doppelten Namen
    kstars = []
    for datei in ("namedstars.dat", "unnamedstars.dat"):
        kstars += kstars_sterne(os.path.join(wurzel, "usr/share/kstars", datei))
    plx, pm = kstars_zuordnen(auswahl, kstars)
    vergeben = set()
    zeilen = []
    for hip, ra, de, mag in auswahl:
        name = sternname(hip, namen)
        if name in vergeben:
            name += " (HIP %d)" % hip
        vergeben.add(name)
        r = PARSEC / (plx[hip] / 1000.0) if hip in plx else HIMMELSABSTAND
        zeile = "Stern, %s, %s, %s, %.4g, %s" % (name, zahl(ra, 4), zahl(de, 4), r, zahl(mag, 2))
        if hip in pm:
            zeile += ", %s, %s" % (zahl(pm[hip][0], 1), zahl(pm[hip][1], 1))
        zeilen.append(zeile + ";")
    return zeilen, len(plx), len(pm)


# --- Sternbilder ---

def linien_erzeugen(d3):
    zeilen = []
    for f in json_lesen(os.path.join(d3, "constellations.lines.json"))["features"]:
        for zug in f["geometry"]["coordinates"]:
            for (l1, b1), (l2, b2) in zip(zug, zug[1:]):
                zeilen.append("Linie, %s, %s, %s, %g, %s, %s, %g;" % (
                    f["id"], zahl(ra_grad(l1), 4), zahl(b1, 4), HIMMELSABSTAND,
                    zahl(ra_grad(l2), 4), zahl(b2, 4), HIMMELSABSTAND))
    return zeilen


def namen_erzeugen(d3):
    zeilen = []
    for f in json_lesen(os.path.join(d3, "constellations.json"))["features"]:
        name = text_bereinigen(f["properties"].get("de", "")) or text_bereinigen(f["properties"]["name"])
        if not name:
            fehler("Sternbild %s ohne darstellbaren Namen" % f["id"])
        lon, lat = f["geometry"]["coordinates"]
        zeilen.append("Text, %s, %s, %s, %g;" % (name, zahl(ra_grad(lon), 4), zahl(lat, 4), HIMMELSABSTAND))
    return zeilen


def grenzen_lesen(pfad):
    """Je Datensatz: (Sternbild 1, Sternbild 2, erster Punkt, letzter Punkt), J2000, RA in Stunden."""
    try:
        with open(pfad, encoding="ascii") as f:
            t = f.read().split()
    except OSError as e:
        fehler("%s: %s" % (pfad, e))
    saetze, i = [], 0
    while i < len(t):
        n = int(t[i])
        punkte = [(float(t[i + 1 + 2 * k]), float(t[i + 2 + 2 * k])) for k in range(n)]
        i += 1 + 2 * n
        if t[i] != "2":
            fehler("%s: unerwarteter Aufbau bei Wort %d" % (pfad, i))
        saetze.append((t[i + 1], t[i + 2], punkte[0], punkte[-1]))
        i += 3
    return saetze


def sternbild_kuerzel(k):
    # Serpens steht in der Quelle als SER1/SER2 (Kopf und Schwanz)
    k = k.rstrip("12")
    return k[0] + k[1:].lower()


def grenzen_erzeugen(wurzel, praezession):
    saetze = grenzen_lesen(os.path.join(wurzel, "usr/share/stellarium/data/constellation_boundaries.dat"))
    eingabe = "".join("%.9f %.9f\n%.9f %.9f\n" % (a[0], a[1], b[0], b[1]) for _, _, a, b in saetze)
    try:
        aus = subprocess.run([praezession, repr(J2000), repr(B1875)], input=eingabe, capture_output=True,
                             text=True, check=True).stdout.split()
    except (OSError, subprocess.CalledProcessError) as e:
        fehler("umw-praezession: %s" % e)
    werte = [float(x) for x in aus]
    zeilen, rest_ra, rest_de = [], 0.0, 0.0
    for i, (c1, c2, _, _) in enumerate(saetze):
        punkte = []
        for j in range(2):
            ra, de = werte[4 * i + 2 * j], werte[4 * i + 2 * j + 1]
            sek = round(ra * 3600.0)
            bogenmin = round(de * 60.0)
            rest_ra = max(rest_ra, abs(ra * 3600.0 - sek))
            rest_de = max(rest_de, abs(de * 60.0 - bogenmin))
            sek %= 86400
            punkte.append((sek, bogenmin))
        (s1, m1), (s2, m2) = punkte
        # ganze Zeitsekunden und Bogenminuten, dezimal geschrieben ("h" hieße Grad)
        zeilen.append("Bogen, %s/%s, %s, %s, %s, %s, %g;" % (
            sternbild_kuerzel(c1), sternbild_kuerzel(c2), zahl(s1 / 3600.0, 8), zahl(m1 / 60.0, 8),
            zahl(s2 / 3600.0, 8), zahl(m2 / 60.0, 8), HIMMELSABSTAND))
    if rest_ra > 0.2 or rest_de > 0.05:
        fehler("Grenzpunkte liegen nicht auf dem B1875-Raster (Rest %.3f s, %.3f')" % (rest_ra, rest_de))
    return zeilen, rest_ra


# --- Deep-Sky ---

def dso_erzeugen(d3, wurzel):
    namen = json_lesen(os.path.join(d3, "dsonames.json"))
    db = sqlite3.connect(os.path.join(wurzel, "usr/share/kstars/OpenNGC.kscat"))
    abfrage = ("SELECT name, catalog_identifier, type, ra, dec, magnitude, major_axis FROM cat "
               "WHERE ((name LIKE 'M %' OR magnitude <= 10) AND type IN (3,4,5,6,7,8,13,14)) "
               "OR catalog_identifier = 'NGC5866' ORDER BY ra, dec")
    zeilen, vergeben, deutsch = [], set(), 0
    for name, kennung, typ, ra, dec, mag, groesse in db.execute(abfrage):
        if kennung == "NGC5866":
            name = "M 102"  # fehlt als Messier-Objekt in der Quelle
        ngc = kennung[:3] + " " + kennung[3:].lstrip("0") if kennung[:3] in ("NGC", "IC0") else kennung
        if kennung.startswith("IC"):
            ngc = "IC " + kennung[2:].lstrip("0")
        de = text_bereinigen(namen.get(ngc, {}).get("de", "") or "")
        if not de and name.startswith("M "):
            de = text_bereinigen(namen.get(name, {}).get("de", "") or "")
        if de:
            deutsch += 1
            if name.startswith("M "):
                name = name + " " + de
            else:
                name = de
        if name in vergeben:
            name = name + " (" + ngc + ")"
        vergeben.add(name)
        mag = 15.0 if mag is None else mag
        groesse = 1.0 if not groesse else groesse
        radius = math.sin(groesse * math.pi / 10800.0) * HIMMELSABSTAND / 2.0
        zeilen.append("HimmelsObjekt, %s, %s, %s, %g, %s, %.4g, %s;" % (
            name, zahl(ra, 4), zahl(dec, 4), HIMMELSABSTAND, zahl(mag, 2), radius, DSO_TYP[typ]))
    return zeilen, deutsch


# --- Ausgabe ---

def abschnitt(titel, zeilen):
    return ["", "// " + titel] + zeilen


def main():
    a = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    a.add_argument("--d3", required=True, help="Ordner package/data des npm-Pakets d3-celestial")
    a.add_argument("--wurzel", required=True, help="Ordner, in den kstars-data und stellarium-data entpackt sind")
    a.add_argument("--praezession", required=True, help="Pfad von umw-praezession")
    a.add_argument("--ziel", default=os.path.join(os.path.dirname(__file__), "..", "..", "data"))
    arg = a.parse_args()

    sterne, mit_plx, mit_pm = sterne_erzeugen(arg.d3, arg.wurzel)
    linien = linien_erzeugen(arg.d3)
    grenzen, rest = grenzen_erzeugen(arg.wurzel, arg.praezession)
    namen = namen_erzeugen(arg.d3)
    dso, deutsch = dso_erzeugen(arg.d3, arg.wurzel)

    kopf = [
        "// Planetarium.umw: der Sternhimmel, den Umlaufrechenwerk beim Start übersetzt.",
        "//",
        "// %d Sterne bis %.1f mag (%d mit Parallaxe, die übrigen in %g m Abstand;" % (
            len(sterne), GRENZHELLIGKEIT, mit_plx, HIMMELSABSTAND),
        "// %d mit Eigenbewegung)," % mit_pm,
        "// %d Sternbildlinien, %d Sternbildgrenzen (Äquinoktium B1875), %d Sternbildnamen," % (
            len(linien), len(grenzen), len(namen)),
        "// %d Deep-Sky-Objekte (Messier und heller als 10 mag, %d mit deutschem Namen)," % (len(dso), deutsch),
        "// dann das Sonnensystem zur aktuellen Zeit und ein Beobachter in Berlin (Ansicht 1).",
        "//",
        "// Erzeugt mit tools/daten/planetarium-erzeugen.py aus d3-celestial 0.7.35 (Sterne, Namen,",
        "// Linien; BSD-3-Clause, (c) 2015 Olaf Frohn), kstars-data 3.6.2 (Parallaxen, Eigenbewegungen;",
        "// OpenNGC von Mattia Verga, CC-BY-SA-4.0) und stellarium-data 0.22.2 (Grenzen, GPL-2+).",
        "// Nachweise in QUELLEN.md. Positionen J2000, Rektaszension in Grad; die Grenzen sind",
        "// Rektaszension in Stunden und Deklination in Grad für B1875, dem Äquinoktium der",
        "// Sternbildgrenzen. Die Eigenbewegung verschiebt die Sterne linear zum angezeigten Datum.",
        "",
        "Polar;",
    ]
    schluss = [
        "",
        "// Das Sonnensystem zur aktuellen Zeit (kein StartDatum: es gilt die Uhr des Rechners)",
        "Karthesisch;",
    ] + ["SonnenSystem, %s;" % k for k in SONNENSYSTEM] + [
        "",
        "// Ansicht 1: Beobachter in Berlin, Blick nach Süden, 20 Grad über dem Horizont.",
        "// KameraReset zuerst: von einem vorher übersetzten Skript bleibt keine Kamera, keine",
        "// Bindung und kein Anzeigeschalter; danach die Schalter des Himmels (ohne Spuren und",
        "// ohne Äquatorgitter, Horizontgitter an).",
        "PlanetBeobachter, Erde, 13.4, 52.53, 0, 20, Berlin, 1;",
        "Ansichten, 1, 1;",
        "KameraReset, 1;",
        "Konfiguration, 1, AnzeigeSpuren, false;",
        "Konfiguration, 1, AnzeigeHimmelsKoor, false;",
        "KameraPlanet, Erde, HorizontModus, 1;",
        "KameraWinkel, 90, 1;",
        "DateiAutoStart, Echtzeit;",
    ]
    alles = (kopf + abschnitt("Sterne: Name, Rektaszension, Deklination, Abstand (m), Helligkeit (mag)"
                              "[, Eigenbewegung in RA mal cos(Dek) und in Dek (mas/Jahr)]", sterne)
             + abschnitt("Sternbildlinien", linien)
             + abschnitt("Sternbildgrenzen: Rektaszension (h) und Deklination (Grad) für B1875", grenzen)
             + abschnitt("Sternbildnamen", namen)
             + abschnitt("Deep-Sky-Objekte: Name, Rektaszension, Deklination, Abstand, Helligkeit, Radius (m), Typ", dso)
             + schluss)
    pfad = os.path.join(arg.ziel, "Planetarium.umw")
    with open(pfad, "w", encoding="latin-1", newline="") as f:
        f.write(ZEILENENDE.join(alles) + ZEILENENDE)
    print("%s: %d Sterne (%d mit Parallaxe, %d mit Eigenbewegung), %d Linien, %d Bögen (Rest %.3f s), %d Namen, %d Deep-Sky (%d deutsch)"
          % (pfad, len(sterne), mit_plx, mit_pm, len(linien), len(grenzen), rest, len(namen), len(dso), deutsch))


if __name__ == "__main__":
    main()
