#!/usr/bin/env python3
"""Größe der .umc und Speicherspitze beim Einlesen eines Katalogs mit sehr langer Spaltenliste
(300 Spalten mit langen Namen und Einheiten, etwa 700 kB Spaltenliste, kurze Datenzeilen) und beim
Öffnen der .umc. Die Kataloge entstehen in einem temporären Ordner und werden danach gelöscht.

Aufruf: katalog_speicher.py [BATCH_PROGRAMM] [STERNANZAHL ...]
Vorgaben: build/bin/umlaufrechenwerk-batch, 500 und 5000 Sterne. Braucht /usr/bin/time.
"""
import os
import subprocess
import sys
import tempfile

SPALTEN = 300


def katalog(pfad, sterne):
    namen = ["_RAJ2000", "_DEJ2000", "Vmag", "name"] + ["spalte%03d_" % i + "x" * 1160 for i in range(SPALTEN - 4)]
    einheiten = ["deg", "deg", "mag", "-"] + ["u" * 1170] * (SPALTEN - 4)
    rest = "\t".join(str(j % 10) for j in range(SPALTEN - 4))
    with open(pfad, "w") as f:
        f.write("# Testkatalog\n#column-units:" + "\t".join(einheiten) + "\n#column-types:x\n")
        f.write("\t".join(namen) + "\n--\t--\n")
        for i in range(sterne):
            f.write("%.5f\t%.5f\t%.2f\tStern%05d\t%s\n" % ((i * 0.7) % 360, (i * 0.37) % 170 - 85, 5 + (i % 70) / 10, i, rest))


def spitze(befehl):
    """Höchster belegter Arbeitsspeicher in kB und Rückgabewert."""
    r = subprocess.run(["/usr/bin/time", "-f", "%M"] + befehl, capture_output=True, text=True)
    return int(r.stderr.strip().splitlines()[-1]), r.returncode


def main():
    programm = sys.argv[1] if len(sys.argv) > 1 else "build/bin/umlaufrechenwerk-batch"
    anzahlen = [int(a) for a in sys.argv[2:]] or [500, 5000]
    with tempfile.TemporaryDirectory() as ordner:
        for n in anzahlen:
            txt = os.path.join(ordner, "k%d.txt" % n)
            umc = os.path.join(ordner, "k%d.umc" % n)
            katalog(txt, n)
            ein, s1 = spitze([programm, "katalog", txt, "--art", "sterne", "--parallaxe", "keine", "--umc", umc])
            auf, s2 = spitze([programm, "simulieren", umc, "--bis", "0"])
            print("%5d Sterne: Katalog %.1f MB, .umc %.1f MB, Einlesen %d MB, Öffnen %d MB (Rückgabe %d/%d)"
                  % (n, os.path.getsize(txt) / 1e6, os.path.getsize(umc) / 1e6, ein // 1024, auf // 1024, s1, s2))


if __name__ == "__main__":
    main()
