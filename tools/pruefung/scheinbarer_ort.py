#!/usr/bin/env python3
"""Azimut und Höhe von Sonne, Mond und Wega für einen Ort auf der Erde, unabhängig vom
Programm nach den Verfahren des Buchs (Meeus, Astronomical Algorithms, 2. Aufl.):
Kap. 10 Delta T (Wert von Hand), 11 Erdellipsoid, 12 Sternzeit, 13 Horizontkoordinaten,
16 Refraktion (Saemundsson), 21 Präzession, 22 Nutation, 23 scheinbarer Ort eines Sterns,
25 Sonne, 40 topozentrischer Ort, 47 Mond. Liest die Koeffiziententafeln (TSV) aus einem
Ordner (Vorgabe /work/shared/astro/tables).

Aufruf: scheinbarer_ort.py JAHR MONAT TAG STUNDE_UT DELTA_T_S [LAENGE_OST BREITE]
Planeten nach Kap. 32 und 33 (VSOP87D gekürzt, Lichtlaufzeit, FK5, Nutation, Aberration).
Ausgabe: je Objekt Azimut (von Süden über Westen) und Höhe in Grad, mit und ohne Refraktion.
"""
import csv
import math
import os
import sys

TAFELN = os.environ.get("ASTRO_TAFELN", "/work/shared/astro/tables")
R = math.pi / 180
AS = R / 3600


def tafel(name):
    with open(os.path.join(TAFELN, name), newline="") as f:
        return list(csv.DictReader(f, delimiter="\t"))


def jd_aus(jahr, monat, tag):  # Kap. 7, gregorianisch
    if monat <= 2:
        jahr -= 1
        monat += 12
    a = jahr // 100
    b = 2 - a + a // 4
    return int(365.25 * (jahr + 4716)) + int(30.6001 * (monat + 1)) + tag + b - 1524.5


def nutation(T):  # Kap. 22
    D = 297.85036 + 445267.111480 * T - 0.0019142 * T * T + T ** 3 / 189474
    M = 357.52772 + 35999.050340 * T - 0.0001603 * T * T - T ** 3 / 300000
    Mp = 134.96298 + 477198.867398 * T + 0.0086972 * T * T + T ** 3 / 56250
    F = 93.27191 + 483202.017538 * T - 0.0036825 * T * T + T ** 3 / 327270
    O = 125.04452 - 1934.136261 * T + 0.0020708 * T * T + T ** 3 / 450000
    dpsi = deps = 0.0
    for z in tafel("nutation_22A.tsv"):
        arg = (int(z["D"]) * D + int(z["M"]) * M + int(z["Mp"]) * Mp + int(z["F"]) * F + int(z["Omega"]) * O) * R
        dpsi += (float(z["psi_sin"]) + float(z["psi_sin_T"]) * T) * math.sin(arg)
        deps += (float(z["eps_cos"]) + float(z["eps_cos_T"]) * T) * math.cos(arg)
    U = T / 100
    k = [84381.448, -4680.93, -1.55, 1999.25, -51.38, -249.67, -39.05, 7.12, 27.87, 5.79, 2.45]
    eps0 = sum(c * U ** i for i, c in enumerate(k)) / 3600
    return dpsi * 1e-4, deps * 1e-4, eps0  # Bogensekunden, Bogensekunden, Grad


def vsop(planet, tau):  # Kap. 32, Anhang III (VSOP87D): L, B in Radiant, R in AE
    s = {}
    for z in tafel(f"vsop87d_{planet}.tsv"):
        s.setdefault(z["series"], 0.0)
        s[z["series"]] += float(z["A"]) * math.cos(float(z["B"]) + float(z["C"]) * tau)

    def reihe(buchstabe):
        return sum(s.get(f"{buchstabe}{i}", 0.0) * tau ** i for i in range(6)) / 1e8

    return reihe("L"), reihe("B"), reihe("R")


def vsop_erde(tau):
    return vsop("earth", tau)


def sonne(jde):  # Kap. 25, scheinbare Länge und Breite, Abstand
    T = (jde - 2451545) / 36525
    L, B, Rr = vsop_erde((jde - 2451545) / 365250)
    lon = math.degrees(L) + 180
    lat = -math.degrees(B)
    lam1 = lon - 1.397 * T - 0.00031 * T * T
    lon += -0.09033 / 3600
    lat += 0.03916 / 3600 * (math.cos(lam1 * R) - math.sin(lam1 * R))
    dpsi, deps, eps0 = nutation(T)
    lon += dpsi / 3600 - 20.4898 / 3600 / Rr
    return lon, lat, Rr * 149597870.691, eps0 + deps / 3600


def mond(jde):  # Kap. 47
    T = (jde - 2451545) / 36525
    Lp = 218.3164477 + 481267.88123421 * T - 0.0015786 * T * T + T ** 3 / 538841 - T ** 4 / 65194000
    D = 297.8501921 + 445267.1114034 * T - 0.0018819 * T * T + T ** 3 / 545868 - T ** 4 / 113065000
    M = 357.5291092 + 35999.0502909 * T - 0.0001536 * T * T + T ** 3 / 24490000
    Mp = 134.9633964 + 477198.8675055 * T + 0.0087414 * T * T + T ** 3 / 69699 - T ** 4 / 14712000
    F = 93.2720950 + 483202.0175233 * T - 0.0036539 * T * T - T ** 3 / 3526000 + T ** 4 / 863310000
    A1 = 119.75 + 131.849 * T
    A2 = 53.09 + 479264.290 * T
    A3 = 313.45 + 481266.484 * T
    E = 1 - 0.002516 * T - 0.0000074 * T * T
    sl = sr = sb = 0.0
    for z in tafel("moon_47A.tsv"):
        m = int(z["M"])
        arg = (int(z["D"]) * D + m * M + int(z["Mp"]) * Mp + int(z["F"]) * F) * R
        e = E ** abs(m)
        sl += float(z["sigma_l"]) * e * math.sin(arg)
        sr += float(z["sigma_r"]) * e * math.cos(arg)
    for z in tafel("moon_47B.tsv"):
        m = int(z["M"])
        arg = (int(z["D"]) * D + m * M + int(z["Mp"]) * Mp + int(z["F"]) * F) * R
        sb += float(z["sigma_b"]) * E ** abs(m) * math.sin(arg)
    sl += 3958 * math.sin(A1 * R) + 1962 * math.sin((Lp - F) * R) + 318 * math.sin(A2 * R)
    sb += (-2235 * math.sin(Lp * R) + 382 * math.sin(A3 * R) + 175 * math.sin((A1 - F) * R)
           + 175 * math.sin((A1 + F) * R) + 127 * math.sin((Lp - Mp) * R) - 115 * math.sin((Lp + Mp) * R))
    dpsi, deps, eps0 = nutation(T)
    return Lp + sl / 1e6 + dpsi / 3600, sb / 1e6, 385000.56 + sr / 1000, eps0 + deps / 3600


def planet(name, jde):  # Kap. 33: Lichtlaufzeit, FK5, Nutation, Aberration (23.2)
    T = (jde - 2451545) / 36525
    L0, B0, R0 = vsop_erde((jde - 2451545) / 365250)
    tau = 0.0
    for _ in range(4):
        L, B, Rr = vsop(name, (jde - tau - 2451545) / 365250)
        x = Rr * math.cos(B) * math.cos(L) - R0 * math.cos(B0) * math.cos(L0)
        y = Rr * math.cos(B) * math.sin(L) - R0 * math.cos(B0) * math.sin(L0)
        z = Rr * math.sin(B) - R0 * math.sin(B0)
        delta = math.sqrt(x * x + y * y + z * z)
        tau = 0.0057755183 * delta
    lon = math.degrees(math.atan2(y, x))
    lat = math.degrees(math.atan2(z, math.hypot(x, y)))
    lam1 = lon - 1.397 * T - 0.00031 * T * T
    lon += -0.09033 / 3600
    lat += 0.03916 / 3600 * (math.cos(lam1 * R) - math.sin(lam1 * R))
    dpsi, deps, eps0 = nutation(T)
    # Aberration in Länge und Breite mit der wahren Sonnenlänge und der Exzentrizität
    sonne_lon = (math.degrees(L0) + 180) * R
    e = 0.016708634 - 0.000042037 * T - 0.0000001267 * T * T
    pi_ = (102.93735 + 1.71946 * T + 0.00046 * T * T) * R
    k = 20.49552
    l, b = lon * R, lat * R
    lon += (-k * math.cos(sonne_lon - l) + e * k * math.cos(pi_ - l)) / math.cos(b) / 3600
    lat += -k * math.sin(b) * (math.sin(sonne_lon - l) - e * math.sin(pi_ - l)) / 3600
    lon += dpsi / 3600
    return lon, lat, delta * 149597870.691, eps0 + deps / 3600


def aequatorial(lon, lat, eps):  # Kap. 13
    l, b, e = lon * R, lat * R, eps * R
    a = math.atan2(math.sin(l) * math.cos(e) - math.tan(b) * math.sin(e), math.cos(l))
    d = math.asin(math.sin(b) * math.cos(e) + math.cos(b) * math.sin(e) * math.sin(l))
    return math.degrees(a) % 360, math.degrees(d)


def wega(jde, mit_eigenbewegung=True):  # Kap. 21 und 23
    a0, d0 = 279.23473479, 38.78368896  # J2000 (Hipparcos)
    jahre = (jde - 2451545) / 365.25
    if mit_eigenbewegung:
        a0 += 200.94e-3 / 3600 * jahre / math.cos(d0 * R)
        d0 += 286.23e-3 / 3600 * jahre
    t = (jde - 2451545) / 36525
    zeta = (2306.2181 * t + 0.30188 * t * t + 0.017998 * t ** 3) * AS
    z = (2306.2181 * t + 1.09468 * t * t + 0.018203 * t ** 3) * AS
    th = (2004.3109 * t - 0.42665 * t * t - 0.041833 * t ** 3) * AS
    A = math.cos(d0 * R) * math.sin(a0 * R + zeta)
    B = math.cos(th) * math.cos(d0 * R) * math.cos(a0 * R + zeta) - math.sin(th) * math.sin(d0 * R)
    C = math.sin(th) * math.cos(d0 * R) * math.cos(a0 * R + zeta) + math.cos(th) * math.sin(d0 * R)
    a = math.atan2(A, B) + z
    d = math.atan2(C, math.hypot(A, B))
    T = t
    dpsi, deps, eps0 = nutation(T)
    eps = (eps0 + deps / 3600) * R
    # Nutation (23.1)
    da1 = (math.cos(eps) + math.sin(eps) * math.sin(a) * math.tan(d)) * dpsi - math.cos(a) * math.tan(d) * deps
    dd1 = math.sin(eps) * math.cos(a) * dpsi + math.sin(a) * deps
    # Jährliche Aberration (23.3) mit den Gliedern der Exzentrizität
    L0 = 280.46646 + 36000.76983 * T + 0.0003032 * T * T
    Mm = 357.52911 + 35999.05029 * T - 0.0001537 * T * T
    e = 0.016708634 - 0.000042037 * T - 0.0000001267 * T * T
    C_ = ((1.914602 - 0.004817 * T - 0.000014 * T * T) * math.sin(Mm * R)
          + (0.019993 - 0.000101 * T) * math.sin(2 * Mm * R) + 0.000289 * math.sin(3 * Mm * R))
    S = (L0 + C_) * R
    pi_ = (102.93735 + 1.71946 * T + 0.00046 * T * T) * R
    k = 20.49552
    da2 = (-k * (math.cos(a) * math.cos(S) * math.cos(eps) + math.sin(a) * math.sin(S)) / math.cos(d)
           + e * k * (math.cos(a) * math.cos(pi_) * math.cos(eps) + math.sin(a) * math.sin(pi_)) / math.cos(d))
    dd2 = (-k * (math.cos(S) * math.cos(eps) * (math.tan(eps) * math.cos(d) - math.sin(a) * math.sin(d))
                 + math.cos(a) * math.sin(d) * math.sin(S))
           + e * k * (math.cos(pi_) * math.cos(eps) * (math.tan(eps) * math.cos(d) - math.sin(a) * math.sin(d))
                      + math.cos(a) * math.sin(d) * math.sin(pi_)))
    a += (da1 + da2) * AS
    d += (dd1 + dd2) * AS
    return math.degrees(a) % 360, math.degrees(d)


def sternzeit(jd_ut, dpsi, eps):  # Kap. 12, scheinbare Sternzeit Greenwich, Grad
    T = (jd_ut - 2451545) / 36525
    th = 280.46061837 + 360.98564736629 * (jd_ut - 2451545) + 0.000387933 * T * T - T ** 3 / 38710000
    return (th + dpsi / 3600 * math.cos(eps * R)) % 360


def topozentrisch(a, d, abstand_km, H, breite):  # Kap. 11 und 40
    f = 1 / 298.257
    u = math.atan((1 - f) * math.tan(breite * R))
    rs = (1 - f) * math.sin(u)
    rc = math.cos(u)
    sinpi = 6378.14 / abstand_km
    Hr, dr = H * R, d * R
    da = math.atan2(-rc * sinpi * math.sin(Hr), math.cos(dr) - rc * sinpi * math.cos(Hr))
    d2 = math.atan2((math.sin(dr) - rs * sinpi) * math.cos(da), math.cos(dr) - rc * sinpi * math.cos(Hr))
    return a + math.degrees(da), math.degrees(d2)


def horizont(H, d, breite):  # Kap. 13: Azimut von Süden über Westen
    Hr, dr, p = H * R, d * R, breite * R
    A = math.atan2(math.sin(Hr), math.cos(Hr) * math.sin(p) - math.tan(dr) * math.cos(p))
    h = math.asin(math.sin(p) * math.sin(dr) + math.cos(p) * math.cos(dr) * math.cos(Hr))
    return math.degrees(A) % 360, math.degrees(h)


def refraktion(h):  # Kap. 16, Saemundsson, Grad
    return 1.02 / math.tan((h + 10.3 / (h + 5.11)) * R) / 60


def main():
    j, mo, t, std, dT = int(sys.argv[1]), int(sys.argv[2]), int(sys.argv[3]), float(sys.argv[4]), float(sys.argv[5])
    laenge = float(sys.argv[6]) if len(sys.argv) > 6 else 13.405
    breite = float(sys.argv[7]) if len(sys.argv) > 7 else 52.52
    jd = jd_aus(j, mo, t) + std / 24
    jde = jd + dT / 86400
    T = (jde - 2451545) / 36525
    dpsi, deps, eps0 = nutation(T)
    theta = sternzeit(jd, dpsi, eps0 + deps / 3600)
    print(f"JD(UT) {jd:.6f}  JDE {jde:.6f}  scheinbare Sternzeit {theta / 15:.6f} h")
    objekte = []
    lon, lat, dist, eps = sonne(jde)
    a, d = aequatorial(lon, lat, eps)
    objekte.append(("Sonne", a, d, dist))
    lon, lat, dist, eps = mond(jde)
    a, d = aequatorial(lon, lat, eps)
    objekte.append(("Mond", a, d, dist))
    for name, datei in (("Merkur", "mercury"), ("Venus", "venus"), ("Mars", "mars"), ("Jupiter", "jupiter"),
                        ("Saturn", "saturn"), ("Uranus", "uranus"), ("Neptun", "neptune")):
        lon, lat, dist, eps = planet(datei, jde)
        a, d = aequatorial(lon, lat, eps)
        objekte.append((name, a, d, dist))
    a, d = wega(jde)
    objekte.append(("Wega", a, d, None))
    a, d = wega(jde, False)
    objekte.append(("Wega ohne Eigenbewegung", a, d, None))
    for name, a, d, dist in objekte:
        if dist is not None:
            H = theta + laenge - a
            a, d = topozentrisch(a, d, dist, H, breite)
        H = theta + laenge - a
        az, h = horizont(H, d, breite)
        hr = h + refraktion(h) if h > -2 else h
        print(f"{name:24s} RA {a:11.6f}  Dek {d:10.6f}  Az {az:11.6f}  Höhe {h:10.6f}  mit Refraktion {hr:10.6f}")


if __name__ == "__main__":
    main()
