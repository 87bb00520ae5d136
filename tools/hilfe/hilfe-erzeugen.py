#!/usr/bin/env python3
"""Schreibt die Hilfeseiten des Fensterprogramms nach data/Hilfe/.

Aufruf aus dem Quellordner:  python3 tools/hilfe/hilfe-erzeugen.py
Braucht nur Python 3. Die Seiten werden eingecheckt; der Bau ruft dieses Programm nicht auf.
Die Reihenfolge der Befehle ist die der Befehlstabelle: Seite befehl-<Wort>.html gehört zur
Kontextnummer (Platz 0 bis 54), die F1 im Editor öffnet.
"""
import html
import os
import sys

P = "Position: kartesisch x, y, z (Längen, je &plusmn;1e40 m); polar Länge [&minus;360, 360]&deg;, Breite [&minus;90, 90]&deg;, Abstand (&plusmn;1e40 m)"
ANSICHT = ("Ansicht", "Nummer der Ansicht, 1 bis 4")

# (Wort, Syntax, [(Parameter, Bedeutung und Grenzen)], Beschreibung, Beispiel)
BEFEHLE = [
    ("Planet", "Planet, Name, P1, P2, P3, V1, V2, V3, Masse;",
     [("Name", "neuer Name; ein vorhandener Körper gleichen Namens ist ein Fehler"),
      ("P1&ndash;P3", P),
      ("V1&ndash;V3", "Geschwindigkeit: kartesisch vx, vy, vz; polar Richtung (Länge, Breite) und Betrag; je &plusmn;1e40 m/s. "
                      "Mit <b>Pos1Pos2</b> steht hier eine zweite Position."),
      ("Masse", "1e&minus;5 bis 1e40 kg")],
     "Legt einen Körper an, der unter der Schwerkraft aller anderen Körper bewegt wird. Der Radius folgt aus der "
     "Masse (Dichte 5600 kg/m&sup3;). Ist mit <b>Relativ</b> ein Bezugskörper gesetzt, werden dessen Ort und "
     "Geschwindigkeit addiert. Schneller als das Licht darf der Körper nicht sein.",
     "Planet, Erde, 0, 0, 50, 0.005, 0, 0, 530000;"),
    ("KameraPlanet", "KameraPlanet, Objekt, Modus, Ansicht;",
     [("Objekt", "Name eines Körpers, Sterns, Himmelsobjekts oder Texts"),
      ("Modus", "<b>HorizontModus</b> (Beobachter auf der Oberfläche) oder <b>PunktModus</b> (Kamera im Mittelpunkt)"),
      ANSICHT],
     "Setzt die Kamera der Ansicht auf ein Objekt; sie folgt ihm, während die Simulation läuft. Im Horizontmodus "
     "steht ein Beobachter auf dem Körper (siehe <b>PlanetBeobachter</b>) und blickt über den Horizont.",
     "KameraPlanet, Erde, HorizontModus, 1;"),
    ("KameraRichtungsPlanet", "KameraRichtungsPlanet, Objekt, Ansicht;",
     [("Objekt", "Name eines Körpers, Sterns, Himmelsobjekts oder Texts"), ANSICHT],
     "Richtet die Kamera der Ansicht dauernd auf das Objekt aus.",
     "KameraRichtungsPlanet, Mond, 1;"),
    ("KameraPosition", "KameraPosition, P1, P2, P3, Ansicht;",
     [("P1&ndash;P3", P), ANSICHT],
     "Stellt die Kamera sofort an den angegebenen Ort, ohne weiche Überblendung. Ein Bezugskörper aus "
     "<b>Relativ</b> gilt hier nicht.",
     "KameraPosition, 0, 0, 3e11, 2;"),
    ("KameraRichtung", "KameraRichtung, dx, dy, dz, Ansicht;  (polar: KameraRichtung, Länge, Breite, Ansicht;)",
     [("dx, dy, dz", "kartesisch: Blickrichtung als Vektor (Längen)"),
      ("Länge, Breite", "polar: Richtung in Grad, Länge [&minus;360, 360], Breite [&minus;90, 90]"), ANSICHT],
     "Setzt die Blickrichtung der Kamera. Im kartesischen Modus werden vier, im polaren drei Parameter erwartet.",
     "KameraRichtung, 0, 0, -1, 2;"),
    ("KameraWinkel", "KameraWinkel, Winkel, Ansicht;",
     [("Winkel", "Öffnungswinkel 1e&minus;20 bis 360 Grad"), ANSICHT],
     "Setzt den waagrechten Öffnungswinkel der Kamera; der senkrechte folgt aus dem Seitenverhältnis der Ansicht. "
     "Kleine Winkel wirken wie ein Fernrohr.",
     "KameraWinkel, 2, 1;"),
    ("Ansichten", "Ansichten, Zahl, Aufteilung;",
     [("Zahl", "1 bis 5, wird geprüft, hat sonst keine Wirkung"),
      ("Aufteilung", "1 bis 8: 1&ndash;4 eine Ansicht (1 bis 4), 5 Ansichten 1 und 2, 6 Ansichten 3 und 4, "
                     "7 Ansichten 1 und 3, 8 Ansichten 2 und 4")],
     "Wählt, welche Ansichten neben dem Simulationstext zu sehen sind, wie die Befehle des Menüs <b>Fenster</b>.",
     "Ansichten, 1, 5;"),
    ("ZeitIntervall", "ZeitIntervall, Sekunden;",
     [("Sekunden", "angezeigte Zeit je Takt, 1e&minus;5 bis 1e8 s (Zeiteinheit)")],
     "Bestimmt, wie weit die angezeigte Zeit bei jedem Takt (alle 50 ms) vorrückt. Steht der Befehl in einem "
     "Abschnitt nach <b>WeiterNach</b>, gilt der neue Schritt ab dort für den laufenden Lauf (nicht in Echtzeit).",
     "ZeitIntervall, 3600;"),
    ("ZwischenRechnungen", "ZwischenRechnungen, Anzahl;",
     [("Anzahl", "1 bis 100000 Takte")],
     "Nach so vielen Takten wird für jeden Körper ein Spurpunkt gesetzt.",
     "ZwischenRechnungen, 10;"),
    ("Relativ", "Relativ, Körper;",
     [("Körper", "Name eines schon definierten Körpers")],
     "Ort und Geschwindigkeit der folgenden <b>Planet</b>-Befehle gelten relativ zu diesem Körper, so wie er in "
     "diesem Moment der Übersetzung steht. Ein unbekannter Name schaltet den Bezug ab.",
     "Relativ, Erde;\nPlanet, Mond2, 384400000, 0, 0, 0, 1022, 0, 7.3e22;\nAbsolut;"),
    ("Absolut", "Absolut;", [],
     "Hebt einen mit <b>Relativ</b> gesetzten Bezugskörper auf.", "Absolut;"),
    ("AutoBild", "AutoBild, Ansicht;", [ANSICHT],
     "Die Kamera der Ansicht sucht sich bei jedem Bild selbst einen Standort, von dem aus alle Körper zu sehen sind. "
     "Sie rückt Bild für Bild dorthin vor; ein einzelnes Bild des Kommandozeilenwerkzeugs zeigt gleich das Ziel.",
     "AutoBild, 1;"),
    ("Pos1Pos2", "Pos1Pos2, Sekunden;",
     [("Sekunden", "0 bis 1e10 s; 0 schaltet ab")],
     "Danach geben <b>Planet</b>-Befehle statt einer Geschwindigkeit eine zweite Position an; die Geschwindigkeit "
     "ist der Weg zwischen beiden Positionen geteilt durch diese Zeit.",
     "Pos1Pos2, 86400;"),
    ("Karthesisch", "Karthesisch;", [],
     "Positionen, Geschwindigkeiten und Richtungen der folgenden Befehle werden als x, y, z gelesen (Voreinstellung).",
     "Karthesisch;"),
    ("Polar", "Polar;", [],
     "Positionen werden als Länge, Breite und Abstand gelesen, Geschwindigkeiten als Richtung und Betrag.",
     "Polar;\nPlanet, Sonde, 0, 0, 1.5e11, 90, 0, 30000, 1000;"),
    ("KameraVorn", "KameraVorn, Ansicht;", [ANSICHT],
     "Die Kamera blickt in Flugrichtung des Objekts, auf dem sie sitzt (siehe <b>KameraPlanet</b>).",
     "KameraVorn, 1;"),
    ("Pause", "Pause, Sekunden;",
     [("Sekunden", "angezeigte Zeit seit dem Start, ab der aktuellen Laufzeit bis 1e20 s")],
     "Hält die laufende Simulation an, wenn die angezeigte Zeit diesen Wert erreicht.",
     "Pause, 864000;"),
    ("Bogen", "Bogen, Name, RA1, Dek1, RA2, Dek2, Abstand;",
     [("RA1, RA2", "Rektaszension 0 bis 24 Stunden (Äquinoktium B1875)"),
      ("Dek1, Dek2", "Deklination &minus;90 bis 90 Grad"),
      ("Abstand", "1e&minus;40 bis 1e40 m")],
     "Zeichnet einen Bogen am Himmel, zum Beispiel eine Sternbildgrenze, zwischen zwei Punkten gleicher "
     "Deklination oder gleicher Rektaszension.",
     "Bogen, Ori, 5.5, 10, 6.2, 10, 1e18;"),
    ("WeiterNach", "WeiterNach, Sekunden;",
     [("Sekunden", "0 bis 1e20 s (Zeiteinheit)")],
     "Beendet den ersten Abschnitt des Simulationstexts. Die folgenden Befehle werden erst übersetzt, wenn die "
     "laufende Simulation diese Zeit weiter ist; so lassen sich zum Beispiel Triebwerke später zünden.",
     "WeiterNach, 3600;\nRaketeAus, Sonde;"),
    ("RaketenMotor", "RaketenMotor, Ausströmgeschwindigkeit;",
     [("Ausströmgeschwindigkeit", "1 bis 3e8 m/s")],
     "Gilt für alle danach mit <b>Rakete</b> gezündeten Triebwerke.",
     "RaketenMotor, 4500;"),
    ("Rakete", "Rakete, Körper, dx, dy, dz, Schub, Treibstoff;  (polar: Rakete, Körper, Länge, Breite, Schub, Treibstoff;)",
     [("Körper", "ein schon definierter Körper"),
      ("dx, dy, dz", "kartesisch: Schubrichtung, je &plusmn;1e10"),
      ("Länge, Breite", "polar: Schubrichtung in Grad"),
      ("Schub", "Kraft in N, bis 1e15"),
      ("Treibstoff", "Masse in kg, kleiner als die Masse des Körpers")],
     "Macht einen Körper zur Rakete und zündet ihr Triebwerk. Der Treibstoff nimmt mit dem Schub ab.",
     "Planet, Sonde, 0, 0, 1.5e11, 30000, 0, 0, 1000;\nRakete, Sonde, 1, 0, 0, 500, 300;"),
    ("RaketeAus", "RaketeAus, Rakete;", [("Rakete", "eine Rakete (siehe <b>Rakete</b>)")],
     "Schaltet das Triebwerk ab.", "RaketeAus, Sonde;"),
    ("RaketeVorn", "RaketeVorn, Rakete, Schub;",
     [("Rakete", "eine Rakete"), ("Schub", "&minus;1e10 bis 1e15 N; negativ bremst gegen die Flugrichtung")],
     "Zündet das Triebwerk in Flugrichtung (oder dagegen).", "RaketeVorn, Sonde, 800;"),
    ("RaketeSteuerung", "RaketeSteuerung, Rakete, Ziel, Schub;",
     [("Rakete", "eine Rakete"), ("Ziel", "ein anderer Körper"), ("Schub", "&minus;1e10 bis 1e15 N")],
     "Das Triebwerk schiebt die Rakete auf den Zielkörper zu.", "RaketeSteuerung, Sonde, Mars, 500;"),
    ("SwingBy", "SwingBy, Rakete, Vorbeiflugkörper, Ziel, Winkel, Schub;",
     [("Rakete", "eine Rakete"), ("Vorbeiflugkörper", "der Körper, an dem die Rakete Schwung holt"),
      ("Ziel", "der Zielkörper"), ("Winkel", "Zielwinkel &minus;360 bis 360 Grad"), ("Schub", "&minus;1e10 bis 1e15 N")],
     "Steuert die Rakete so, dass sie am Vorbeiflugkörper vorbei zum Ziel fliegt. Die drei Körper müssen "
     "verschieden sein.", "SwingBy, Sonde, Jupiter, Saturn, 10, 500;"),
    ("Einheiten", "Einheiten, Zeitname, Zeitfaktor, Längenname, Längenfaktor, Geschwindigkeitsname, Geschwindigkeitsfaktor;",
     [("Namen", "Text, erscheint in der Ausgabe"), ("Faktoren", "je &minus;1e10 bis 1e15: so viele Sekunden, Meter, m/s sind eine Einheit")],
     "Alle folgenden Zeiten, Längen und Geschwindigkeiten werden in diesen Einheiten gelesen.",
     "Einheiten, Tag, 86400, AE, 149597870691, km/s, 1000;"),
    ("Euler", "Euler;", [], "Rechnet mit dem einfachen Euler-Verfahren (schnell, ungenau).", "Euler;"),
    ("RungeKutta4", "RungeKutta4;", [], "Rechnet mit dem Runge-Kutta-Verfahren vierter Ordnung (genau).", "RungeKutta4;"),
    ("ImpulsAusgleich", "ImpulsAusgleich;", [],
     "Zieht von allen bisher definierten Körpern die Schwerpunktgeschwindigkeit ab, damit das System nicht "
     "davondriftet. Wirkt erst ab zwei Körpern.", "ImpulsAusgleich;"),
    ("DateiAutoStart", "DateiAutoStart, Art;",
     [("Art", "<b>Echtzeit</b> oder <b>Animation</b>")],
     "Startet die Simulation nach dem Laden des Texts, wenn „Simulation ständig anzeigen“ eingeschaltet ist und "
     "„Autostart und Vollbild deaktivieren“ nicht.", "DateiAutoStart, Animation;"),
    ("StartDatum", "StartDatum, Tag, Monat, Jahr, Stunde, Minute, Sekunde;",
     [("Tag", "1 bis 31"), ("Monat", "1 bis 12"), ("Jahr", "&minus;4700 bis 9999"),
      ("Stunde, Minute, Sekunde", "0&ndash;23, 0&ndash;59, 0&ndash;59, Ortszeit der gültigen Zeitzone")],
     "Datum und Uhrzeit, zu der die Simulation beginnt. Planeten und Bahnkörper werden für diesen Zeitpunkt gesetzt.",
     "StartDatum, 1, 1, 2027, 0, 0, 0;"),
    ("Stern", "Stern, Name, P1, P2, P3, Helligkeit;  (mit Eigenbewegung: Stern, Name, P1, P2, P3, Helligkeit, pmRA, pmDE;)",
     [("Name", "neuer Sternname"), ("P1&ndash;P3", P + "; der Ort gilt für J2000.0"),
      ("Helligkeit", "&minus;5 bis 20 mag"),
      ("pmRA", "wahlweise: Eigenbewegung in Rektaszension, &mu;<sub>&alpha;</sub>&middot;cos&nbsp;&delta;, in "
               "Millibogensekunden pro Jahr (&plusmn;100000)"),
      ("pmDE", "wahlweise, nur zusammen mit pmRA: Eigenbewegung in Deklination, Millibogensekunden pro Jahr "
               "(&plusmn;100000)")],
     "Setzt einen Stern an den Himmel. Mit den beiden letzten Werten bewegt er sich: gezeichnet wird er am Ort "
     "für J2000.0, verschoben um seine Eigenbewegung bis zum angezeigten Datum. Die Bewegung wird linear "
     "gerechnet (geradlinig in der Tangentialebene, ohne Radialgeschwindigkeit); das genügt für "
     "&plusmn;200 Jahre um 2000 auch bei den schnellsten Sternen wie Barnards Pfeilstern oder &alpha; Centauri "
     "(3,7&Prime; im Jahr), weiter entfernt von 2000 wächst der Fehler. Der Abstand bleibt dabei gleich. "
     "Beide Werte beziehen sich in jedem Koordinatenmodus auf Rektaszension und Deklination: im kartesischen "
     "Modus auf die Richtung des Vektors x, y, z im Simulationssystem (Äquator und Äquinoktium J2000), "
     "pmRA nach Osten, pmDE nach Norden; genau an einem Pol zählt Osten wie bei Rektaszension 0. "
     "Ohne die beiden Werte steht der Stern fest.",
     "Polar;\nStern, Wega, 279.2347, 38.7837, 2.411e17, 0.03;\nStern, Arktur, 213.9153, 19.1824, 3.45e17, -0.05, -1093.39, -2000.06;"),
    ("Linie", "Linie, Name, A1, A2, A3, E1, E2, E3;",
     [("Name", "beliebig"), ("A1&ndash;A3", "Anfang; " + P), ("E1&ndash;E3", "Ende, ebenso")],
     "Zeichnet eine gerade Linie, zum Beispiel eine Sternbildlinie.", "Linie, L1, 0, 0, 0, 1e11, 0, 0;"),
    ("DateiLaden", "DateiLaden, Datei;",
     [("Datei", "übersetzte Simulation (*.umc), relativ zum Programmordner")],
     "Fügt die Objekte einer übersetzten Simulation hinzu, zum Beispiel einen Sternkatalog.",
     "DateiLaden, Sterne.umc;"),
    ("Text", "Text, Text, P1, P2, P3;",
     [("Text", "die Beschriftung"), ("P1&ndash;P3", P)],
     "Schreibt einen Text an einen Ort im Raum, etwa den Namen eines Sternbilds.",
     "Polar;\nText, Orion, 84, 0, 1e18;"),
    ("SonnenSystem", "SonnenSystem, Name;",
     [("Name", "Sonne, Merkur, Venus, Erde, Mars, Jupiter, Saturn, Uranus, Neptun, Pluto, Mond, Io, Europa, Ganymed oder Kallisto")],
     "Legt einen Körper des Sonnensystems an, der nach den veröffentlichten Bahntheorien läuft, mit Masse, "
     "Radius, Drehung und Oberflächenbild.", "SonnenSystem, Erde;\nSonnenSystem, Mond;"),
    ("KameraReset", "KameraReset, Ansicht;", [ANSICHT],
     "Setzt Kamera und Anzeigeschalter der Ansicht zurück; Abhängigkeit und Kamerarecorder-Schalter bleiben.",
     "KameraReset, 1;"),
    ("PlanetRotation", "PlanetRotation, Körper, Pol-RA, Pol-Dek, Nullmeridian, Drehung;",
     [("Körper", "ein definierter Körper"), ("Pol-RA", "0 bis 360 Grad"), ("Pol-Dek", "&minus;90 bis 90 Grad"),
      ("Nullmeridian", "Winkel bei JD 2451545.0, 0 bis 360 Grad"), ("Drehung", "&minus;1e6 bis 1e6 Grad je Tag")],
     "Legt Drehachse und Drehung eines Körpers fest.", "PlanetRotation, Erde, 0, 90, 190.147, 360.9856235;"),
    ("PlanetBeobachter", "PlanetBeobachter, Körper, Länge, Breite, Azimut, Höhe, Name, Platz;",
     [("Körper", "ein definierter Körper"), ("Länge", "0 bis 360 Grad (östlich)"), ("Breite", "&minus;90 bis 90 Grad"),
      ("Azimut", "Blickrichtung 0 bis 360 Grad, <b>von Süden über Westen gezählt</b>: 0 Süden, 90 Westen, "
                 "180 Norden, 270 Osten"), ("Höhe", "&minus;20 bis 90 Grad über dem Horizont"), ("Name", "Name des Orts"),
      ("Platz", "1 bis 4: der Beobachter der gleichnamigen Ansicht")],
     "Stellt einen Beobachter auf die Oberfläche des Körpers; mit <b>KameraPlanet</b> im HorizontModus sieht die "
     "Ansicht den Himmel von dort. Das Azimut zählt wie in den Formeln der Astronomie von Süden über Westen: "
     "<code>PlanetBeobachter, Erde, 13.4, 52.5, 270, 10, Berlin, 1;</code> blickt nach Osten, 10 Grad über den "
     "Horizont, <code>…, 0, 20, …</code> nach Süden."
     "</p><p>Auf der Erde steht der Beobachter auf dem Erdellipsoid (Länge und geographische Breite, Zenit senkrecht "
     "zum Ellipsoid); die Erde dreht sich mit dem Pol des Datums (Präzession und Nutation) und dem "
     "Erdrotationswinkel nach Weltzeit, so dass die scheinbare Sternzeit stimmt. Andere Körper drehen sich nach "
     "<b>PlanetRotation</b>. Gezeigt wird der Himmel, wie ihn der Beobachter sieht: Körper auf Theorie- und "
     "Bahnelement-Bahnen dort, wo ihr Licht sie verließ (Lichtzeit), alles am Himmel mit der Aberration durch "
     "die Bewegung des Beobachters (Bahn des Körpers und Drehung) und mit der Refraktion der Luft bei "
     "Normaldruck und 10&nbsp;&deg;C (Saemundsson; nur im Horizontmodus). Aberration und Refraktion lassen sich "
     "unter Optionen &rarr; Einstellungen („Himmel vom Beobachtungsort“) und mit den Konfigurationsschlüsseln "
     "<code>Aberration</code> und <code>Refraktion</code> abschalten, etwa zum Vergleich mit geometrischen "
     "Tafeln. Eine Kamera, die mit <b>KameraRichtungsPlanet</b> auf ein Objekt gerichtet ist, zielt auf diesen "
     "scheinbaren Ort, so dass das Objekt genau in der Bildmitte steht. Die Planeten- und Mondtheorien "
     "rechnen in dynamischer Zeit (Weltzeit plus Delta&nbsp;T).",
     "PlanetBeobachter, Erde, 13.4, 52.5, 180, 20, Berlin, 1;"),
    ("KleinPlanet", "KleinPlanet, Name, a, e, i, &omega;, &Omega;, T, Masse;",
     [("a", "große Halbachse 0 bis 1e30 AE"), ("e", "Exzentrizität 0 bis 1.02"), ("i", "Bahnneigung 0 bis 180 Grad"),
      ("&omega;", "Argument des Perihels &minus;360 bis 360 Grad"), ("&Omega;", "aufsteigender Knoten &minus;360 bis 360 Grad"),
      ("T", "Perihelzeit als Julianisches Datum, 0 bis 3000000"), ("Masse", "0 bis 1e30 kg")],
     "Legt einen Kleinplaneten an, der auf seiner Keplerbahn läuft.",
     "KleinPlanet, Ceres, 2.767, 0.0758, 10.59, 73.6, 80.3, 2460600.5, 9.4e20;"),
    ("KleinPlanetenLaden", "KleinPlanetenLaden, Datei, Art;",
     [("Datei", "Bahnelemente im MPC-Format, relativ zum Programmordner"), ("Art", "<b>tolerant</b> (fehlerhafte Zeilen überspringen) oder <b>streng</b>")],
     "Liest viele Kleinplaneten auf einmal.", "KleinPlanetenLaden, Kleinplaneten.txt, tolerant;"),
    ("KometenLaden", "KometenLaden, Datei, Art;",
     [("Datei", "Kometenbahnen im MPC-Format"), ("Art", "<b>tolerant</b> oder <b>streng</b>")],
     "Liest viele Kometen auf einmal.", "KometenLaden, Kometen.txt, tolerant;"),
    ("Komet", "Komet, Name, q, e, i, &omega;, &Omega;, T, Masse;",
     [("q", "Periheldistanz 0 bis 1e30 AE"), ("e", "Exzentrizität 0 bis 1.02"), ("i, &omega;, &Omega;", "Winkel in Grad wie bei <b>KleinPlanet</b>"),
      ("T", "Perihelzeit als Julianisches Datum"), ("Masse", "0 bis 1e30 kg")],
     "Legt einen Kometen auf elliptischer, parabolischer oder hyperbolischer Bahn an.",
     "Komet, Halley, 0.586, 0.967, 162.3, 111.3, 58.4, 2446470.96, 2.2e14;"),
    ("Ephemeride", "Ephemeride, Punkte, Schritt, Schritte je Punkt;",
     [("Punkte", "5 bis 100000 gespeicherte Zustände je Körper"), ("Schritt", "Rechenschritt 0.001 bis 1e8 s"),
      ("Schritte je Punkt", "1 bis 100000")],
     "Legt fest, wie weit und wie fein der Rechenthread die Körper im Voraus berechnet.",
     "Ephemeride, 5000, 60, 100;"),
    ("KonfigurationLaden", "KonfigurationLaden, Datei;",
     [("Datei", "Konfigurationsdatei (*.ini), relativ zum Programmordner")],
     "Liest Einstellungen aus einer Konfigurationsdatei.", "KonfigurationLaden, Nacht.ini;"),
    ("Konfiguration", "Konfiguration, Ansicht, Schlüssel, Wert;",
     [ANSICHT, ("Schlüssel", "ein Schlüssel der Konfigurationsdatei"), ("Wert", "sein Wert")],
     "Setzt eine einzelne Einstellung, als stünde die Zeile in der Konfigurationsdatei. "
     "<b>KleinkörperNamen</b> <i>n</i> beschriftet nur die <i>n</i> Kometen, Kleinplaneten und Satelliten, "
     "die der Sonne am nächsten stehen (&minus;1: alle).",
     "Konfiguration, 1, KleinkörperNamen, 10;"),
    ("ZeitZone", "ZeitZone, Stunden;", [("Stunden", "&minus;12 bis 23 Stunden östlich von Greenwich "
                                                 "(&minus;5 ist New York im Winter, 2 die Sommerzeit in Berlin)")],
     "Zeitzone, in der Datumsangaben gelesen und gezeigt werden. Ohne diesen Befehl gilt die Zeitzone, die "
     "der Rechner für den Programmstart meldet (mit Sommerzeit), oder die in der Konfiguration festgelegte "
     "(<b>ZeitZoneFest true</b> und <b>ZeitZone</b>).", "ZeitZone, 1;"),
    ("AbhaengigeAnsicht", "AbhaengigeAnsicht, Ansicht, Leitansicht, RotH, RotV, DreheH, DreheV, Modus, Verhältnis;",
     [("Ansicht", "1 bis 4"), ("Leitansicht", "0 bis 4"), ("RotH, RotV", "Drehung des Standorts um den Ursprung, 0 bis 360 Grad"),
      ("DreheH, DreheV", "Drehung des Blicks, 0 bis 360 Grad"), ("Modus", "<b>SichtZumUrsprung</b> oder <b>SichtWieAnsicht</b>"),
      ("Verhältnis", "Öffnungswinkel der Leitansicht geteilt durch den eigenen, 1e&minus;5 bis 1e5")],
     "Die Ansicht folgt der Kamera einer anderen Ansicht, etwa als Blick von der Seite oder als Fernrohr.",
     "AbhaengigeAnsicht, 2, 1, 90, 0, 0, 0, SichtZumUrsprung, 1;"),
    ("AbhaengigkeitBeenden", "AbhaengigkeitBeenden, Ansicht;", [ANSICHT],
     "Löst die Ansicht wieder von ihrer Leitansicht.", "AbhaengigkeitBeenden, 2;"),
    ("HimmelsObjekt", "HimmelsObjekt, Name, P1, P2, P3, Helligkeit, Radius, Typ;",
     [("P1&ndash;P3", P), ("Helligkeit", "&minus;5 bis 19 mag"), ("Radius", "1e&minus;5 bis 1e30 m"),
      ("Typ", "KugelSternhaufen, OffenerSternhaufen, Galaxie, PlanetarischerNebel, DiffuserNebel oder Allgemein")],
     "Setzt einen Sternhaufen, eine Galaxie oder einen Nebel an den Himmel.",
     "Polar;\nHimmelsObjekt, M31, 10.68, 41.27, 2.4e22, 3.4, 5e20, Galaxie;"),
    ("KameraRecorderLaden", "KameraRecorderLaden, Datei, Ansicht;",
     [("Datei", "Kamerapositionen (*.txt), relativ zum Programmordner"), ANSICHT],
     "Lädt aufgezeichnete Kamerapositionen in den Kamerarecorder der Ansicht.", "KameraRecorderLaden, Rundflug.txt, 1;"),
    ("KameraRecorderAbspielen", "KameraRecorderAbspielen, Ansicht;", [ANSICHT],
     "Fährt die Kamerapositionen des Recorders nacheinander ab.", "KameraRecorderAbspielen, 1;"),
    ("ErdSatellit", "ErdSatellit, Name, Jahr, Monat, Tag, i, Knoten, e, &omega;, M, n, Radius;",
     [("Jahr, Monat, Tag", "Epoche; Jahr 0 bis 4000, Monat 1 bis 12, Tag mit Bruchteil 0 bis 31"),
      ("i", "Bahnneigung 0 bis 180 Grad"), ("Knoten", "Rektaszension des aufsteigenden Knotens, &plusmn;360 Grad"),
      ("e", "Exzentrizität 0 bis 0.9999"), ("&omega;", "Argument des Perigäums, &plusmn;360 Grad"),
      ("M", "mittlere Anomalie, &plusmn;360 Grad"), ("n", "mittlere Bewegung 0 bis 500 Umläufe je Tag"),
      ("Radius", "0 bis 5000000 m")],
     "Legt einen Erdsatelliten mit Bahnelementen wie aus einem Zweizeilensatz an. Braucht die Erde (SonnenSystem).",
     "ErdSatellit, ISS, 2026, 12, 1.5, 51.64, 120, 0.0004, 90, 270, 15.5, 50;"),
    ("ErdSatellitenLaden", "ErdSatellitenLaden, Datei, Art;",
     [("Datei", "Zweizeilensätze (TLE), relativ zum Programmordner"), ("Art", "<b>tolerant</b> oder <b>streng</b>")],
     "Liest viele Erdsatelliten auf einmal. Ein fehlerhafter Satz wird gemeldet und übersprungen, die übrigen "
     "Satelliten werden in beiden Arten angelegt; bei <b>streng</b> gilt der Befehl dann als fehlerhaft.",
     "ErdSatellitenLaden, Satelliten.txt, tolerant;"),
    ("Koordinaten", "Koordinaten, Zentrum, Ebene, Äquinoktium, Form, Zahlen, Genauigkeit;",
     [("Zentrum", "heliozentrisch oder geozentrisch"), ("Ebene", "Äquatorebene oder Ekliptik"),
      ("Äquinoktium", "Jahr2000 oder aktuellDatum"), ("Form", "karthesisch oder polar"),
      ("Zahlen", "dezimal oder sexagesimal"), ("Genauigkeit", "genau, Minute oder Sekunde")],
     "Legt fest, wie das Ausgabefenster (Register „Ephemeriden“) die Koordinaten zeigt. Die Liste gilt für den "
     "Zeitpunkt der Zeile „Jul. Datum UTC“, einer Weltzeit; die Planeten- und Mondtheorien und die Bahnelemente "
     "werden dafür in dynamischer Zeit ausgewertet (Weltzeit plus Delta&nbsp;T: gemessene Werte 1955&ndash;2025, "
     "davor die Näherungspolynome von Espenak und Meeus, danach vom Wert 2025 aus eine Parabel mit "
     "32&nbsp;s je Jahrhundert&sup2;). Die Orte sind geometrisch, ohne Lichtzeit, Aberration und Refraktion.",
     "Koordinaten, geozentrisch, Äquatorebene, Jahr2000, polar, sexagesimal, Sekunde;"),
]

KOPF = """<!DOCTYPE html>
<html lang="de"><head><meta charset="utf-8"><title>{titel}</title></head>
<body>
<p><a href="index.html">Übersicht</a> · <a href="tastaturbelegung.html">Tastaturbelegung</a> · <a href="maussteuerung.html">Maussteuerung</a></p>
<h1>{titel}</h1>
"""
FUSS = "</body></html>\n"


def befehlsseite(wort, syntax, parameter, text, beispiel):
    s = [KOPF.format(titel=html.escape(wort))]
    s.append("<h2>Schreibweise</h2>\n<pre>%s</pre>\n" % syntax)
    if parameter:
        s.append("<h2>Parameter</h2>\n<table border=\"1\" cellpadding=\"4\" cellspacing=\"0\">\n")
        for name, bedeutung in parameter:
            s.append("<tr><td><b>%s</b></td><td>%s</td></tr>\n" % (name, bedeutung))
        s.append("</table>\n")
    else:
        s.append("<p>Keine Parameter.</p>\n")
    s.append("<h2>Wirkung</h2>\n<p>%s</p>\n" % text)
    s.append("<h2>Beispiel</h2>\n<pre>%s</pre>\n" % html.escape(beispiel))
    s.append(FUSS)
    return "".join(s)


def uebersicht():
    s = [KOPF.format(titel="Umlaufrechenwerk – Hilfe")]
    s.append("""<p>Umlaufrechenwerk simuliert das Sonnensystem und zeigt den Himmel in bis zu vier Ansichten.
Links steht der <b>Simulationstext</b>: ein Befehl je Anweisung, das Befehlswort, dann die Parameter durch
Kommas getrennt, am Ende ein Semikolon. <code>//</code> beginnt einen Kommentar bis zum Zeilenende,
<code>/* … */</code> einen Kommentar über mehrere Zeilen. Zahlen dürfen auch sexagesimal geschrieben
werden (zum Beispiel <code>13°24'0"</code>).</p>
<p><b>Compilieren</b> (Symbolleiste) übersetzt den Text; Fehler erscheinen im Ausgabefenster unter
„Fehler“ (die ersten 10&nbsp;000, dazu ihre Anzahl) – ein Doppelklick zeigt die Stelle im Text. Im Text
sind alle Fehler markiert: der fehlerhafte Parameter rot, der Befehl grau hinterlegt. <b>Vorwärts</b>, <b>Zurück</b> und
<b>Vorwärts in Echtzeit</b> im Menü „Planeten“ lassen die Simulation laufen, <b>Stop</b> (F5) beendet
die Simulation und kehrt zur Startzeit zurück. Die gezeigte Zeit steht in der Statusleiste und, mit „Datum und Uhrzeit anzeigen“ (Optionen),
in der Ansicht. Mit „Simulation ständig anzeigen“ (Optionen) wird der Text nach jeder Tipppause
neu übersetzt.</p>
<p>F1 im Simulationstext öffnet die Seite des Befehls unter dem Textzeiger.</p>
<p>Ein langer Text (ab etwa 250&nbsp;000 Zeichen) zeigt beim Öffnen sofort seinen Anfang; der Rest wird
nachgeladen, ohne dass das Fenster stehen bleibt. Bis er ganz geladen ist, lässt sich der Text nicht
bearbeiten; übersetzt wird er danach.</p>
<p><a href="tiefe-sterne.html">Tiefe Sterne</a>: rund 366&nbsp;000 Sterne bis 10&nbsp;mag, die in engen
Bildfeldern zum Sternhimmel hinzukommen.</p>
<h2>Zeit und Zeitzone</h2>
<p>Beim Start zeigt der Himmel die Uhrzeit des Rechners: den Zeitpunkt in Weltzeit und die Zeitzone, die
das System für diesen Zeitpunkt meldet, einschließlich Sommerzeit. Dieselbe Zone nimmt „Jetzt“ im Dialog
„Zeit eingeben...“, der sie unter der Zonenliste nennt, und in ihr liest eine Übersetzung ohne
<b>ZeitZone</b>-Befehl die Datumsangaben. Eine feste Zone statt der des Rechners steht in der
Konfigurationsdatei (Umlaufrechenwerk.ini, Abschnitt „Dokumentweite Einstellungen“) als
<code>ZeitZoneFest true</code> mit <code>ZeitZone</code> <i>Stunden</i> (&minus;12 bis 23); ohne
<code>ZeitZoneFest</code> oder mit <code>false</code> gilt die Zone des Rechners. Zonen mit halben Stunden
(etwa Indien, +5:30) werden auf ganze Stunden gerundet.</p>
<h2>Texturierte Körper</h2>
<p>Sonne, Planeten und Monde erscheinen mit „Texturen mit OpenGl verwenden“ als beleuchtete Kugeln: die
Seite zur Sonne ist hell, so dass der Mond und die inneren Planeten ihre Phasen zeigen.
„% Helligkeit der Nachtseite“ in den Einstellungen (Schlüssel <code>NachtseitenHelligkeit</code>, 0 bis 100)
bestimmt, wie hell die Nachtseite bleibt; die mitgelieferte Konfiguration setzt 5 %, ohne Angabe gelten 34 %.
Die Einstellung wird auch in übersetzten Simulationen (.umc) gespeichert.</p>
<h2>Befehle</h2>
<ul>
""")
    for b in sorted(BEFEHLE, key=lambda b: b[0].lower()):
        s.append('<li><a href="befehl-%s.html">%s</a></li>\n' % (b[0], b[0]))
    s.append("</ul>\n")
    s.append(FUSS)
    return "".join(s)


TASTEN = [
    ("Q / A", "Augenabstand der 3D-Darstellung × 1,05 / ÷ 1,05 alle 200 ms"),
    ("W / S", "Basisabstand der 3D-Darstellung × 1,1 / ÷ 1,1 alle 200 ms"),
    ("E / D", "Zeitschritt der Simulation × 1,2 / ÷ 1,2 alle 200 ms"),
    ("R / F", "Beschleunigung der Tastaturbewegung × 1,2 / ÷ 1,2 alle 200 ms"),
    ("T / G", "Rotanteil der 3D-Farbe + 1 / − 1 alle 250 ms (0 bis 255)"),
    ("Z / H", "Grünanteil der 3D-Farbe + 1 / − 1 alle 250 ms (auf einer US-Tastatur: Y / H)"),
    ("U / J", "Blauanteil der 3D-Farbe + 1 / − 1 alle 250 ms"),
    ("Ziffernblock 8 / 2", "vorwärts / rückwärts beschleunigen (erst bremsen, wenn die Kamera in die Gegenrichtung treibt)"),
    ("Ziffernblock 4 / 6", "nach links / rechts beschleunigen"),
    ("Ziffernblock 7 / 1", "nach oben / unten beschleunigen"),
    ("Ziffernblock 9 / 3", "vergrößern / verkleinern, solange gedrückt"),
    ("Ziffernblock 0", "Kamera um 180° drehen"),
    ("Ziffernblock 5", "alle Bewegungen anhalten"),
    ("F5", "Stop: beendet die Simulation und kehrt zur Startzeit zurück"),
    ("F8", "Kameraobjekte auswählen"),
    ("F9", "Vollbild Nachtmodus ein / aus (Esc beendet ihn auch)"),
    ("F10 / F11", "Optionen / Anzeigefilter"),
    ("Strg+1 … Strg+9", "Aufteilung der Ansichten (Menü Fenster)"),
    ("Strg+Q / Strg+W", "Zeilen aus- / einkommentieren"),
    ("Strg+K, Strg+F, Strg+H", "angezeigte Koordinaten, Farben, Horizontmodus"),
    ("Umschalt+F6", "Ansicht hinzufügen"),
    ("Umschalt+F11 / Umschalt+F12", "Ansicht kopieren / einfügen"),
    ("Alt+Pfeil hoch / runter", "Kameraposition aufzeichnen / löschen"),
    ("Alt+Pfeil links / rechts", "vorige / nächste Kameraposition"),
    ("Alt+F11 / Alt+F12", "erste / letzte Kameraposition"),
    ("Alt+F8", "alle Kamerapositionen löschen"),
    ("Alt+F5 / Alt+F6", "Kamerarecorder abspielen / stoppen"),
    ("F1", "Hilfe zum Befehl unter dem Textzeiger"),
]

MAUS = [
    ("linke Taste ziehen", "Kamera schwenken"),
    ("Umschalt + linke Taste", "Objekt anvisieren; ein tiefer Stern wird anvisiert und ausgewählt; "
                               "auf leerem Himmel die Kamera kopieren"),
    ("Strg + linke Taste", "zum Objekt fliegen; ein tiefer Stern wird nur ausgewählt"),
    ("Umschalt + linke Taste ziehen", "von leerem Himmel in eine andere Ansicht: die Kamera dorthin übergeben"),
    ("rechte Taste halten", "Kamera um die Blickachse rollen"),
    ("rechte Taste bei „Linien mit rechter Maustaste“",
     "erster Klick wählt einen Stern (auch einen tiefen), der zweite verbindet ihn mit einem anderen Stern "
     "durch eine Linie oder löscht die vorhandene Linie zwischen beiden"),
    ("Umschalt + rechte Taste", "in Flugrichtung blicken"),
    ("Strg + rechte Taste", "automatische Ansicht"),
    ("Strg+Umschalt + rechte Taste", "Bahn des Körpers unter dem Zeiger ein- oder ausblenden; auf leerem Himmel alle Bahnen aus"),
    ("Mausrad", "nach vorn drehen vergrößert, zu sich hin verkleinert (umgekehrt mit „Mausrad zoomt umgekehrt“ in den Optionen); höchstens 180° Blickfeld"),
    ("Umschalt / Strg + Mausrad", "senkrecht / waagrecht um das Ziel kreisen"),
    ("Strg+Umschalt + Mausrad", "Abstand zum Ziel ändern"),
    ("Maus bewegen", "Himmelsposition unter dem Zeiger in der Statusleiste: Lg Rektaszension, Br Deklination "
                     "(Äquinoktium J2000, wie in den Sternkatalogen; im Horizontmodus ohne Aberration und Refraktion "
                     "zurückgerechnet); im Horizontmodus auch Az Azimut und Hö Höhe, wie gesehen (mit Refraktion). "
                     "Das Azimut zählt von Süden über Westen: 0&deg; Süden, 90&deg; Westen, 180&deg; Norden, "
                     "270&deg; Osten; „Az 270&deg; 0'“ zeigt also genau nach Osten"),
    ("Maus ruhen lassen", "Angaben zum Objekt unter dem Zeiger im Eigenschaftenfenster"),
]


TIEFE_STERNE = """<p>Zu den 8874 Sternen des Starthimmels (bis 6,5&nbsp;mag, aus <code>Planetarium.umw</code>)
kommen die <b>tiefen Sterne</b>: 366&nbsp;048 Sterne der Kataloge Hipparcos und Tycho-2 bis 10,0&nbsp;mag
aus der Datei <code>TiefeSterne.dat</code> im Programmordner. Sie stehen nicht im Simulationstext.
Das Programm liest sie nach dem ersten Bild im Hintergrund; sobald sie da sind, zeichnen die Ansichten
sie mit. Ist die Datei beschädigt, meldet das Ausgabefenster es, und das Programm läuft ohne sie.</p>
<h2>Wie tief eine Ansicht zeigt</h2>
<p>Die Grenzhelligkeit folgt dem Bildfeld <i>f</i> (der größere der beiden Öffnungswinkel der Ansicht, in Grad):</p>
<pre>m(f) = 6,5 + (10,0 &minus; 6,5) &middot; log(90 / f) / log(90 / 5)     für f &gt; 5&deg;
m(f) = 10,0                                                für f &le; 5&deg;</pre>
<p>Bei 90&deg; sind das 6,5&nbsp;mag (wie mit bloßem Auge), bei 21&deg; 8,25&nbsp;mag, ab 5&deg; und darunter
alle Sterne des Katalogs bis 10,0&nbsp;mag. In weiteren Feldern kommt kaum ein tiefer Stern hinzu. Die
„Grenzhelligkeit der tiefen Sterne“ in den Einstellungen begrenzt <i>m</i> zusätzlich; die
„Mindesthelligkeit zur Darstellung“ gilt nur für die Sterne des Simulationstexts.</p>
<p>Die tiefen Sterne werden in Farbe und Größe wie die Sterne des Starthimmels gleicher Helligkeit gezeichnet,
mit ihrer Eigenbewegung zum gezeigten Datum und, wo der Katalog eine Parallaxe hat, in ihrem Abstand
(sonst 10<sup>30</sup>&nbsp;m). 3D-Darstellung und Horizontmodus gelten für sie wie für jeden Stern.</p>
<h2>Aufhellung enger Felder</h2>
<p>Ein Stern von 9 oder 10&nbsp;mag wäre als einzelner dunkler Bildpunkt kaum zu sehen. Darum zeichnen enge
Felder, solange die tiefen Sterne gezeigt werden, <i>alle</i> Sterne (die des Starthimmels und die tiefen)
um denselben Betrag &Delta; heller, als hätten sie die Helligkeit <i>m</i> &minus; &Delta;:</p>
<pre>&Delta;(f) = 0                                     für f &ge; 20&deg;
&Delta;(f) = 4,5 &middot; log(20 / f) / log(20 / 5)       für 5&deg; &lt; f &lt; 20&deg;
&Delta;(f) = 4,5                                   für f &le; 5&deg;</pre>
<p>Bei 10&deg; sind das 2,25&nbsp;mag. Ein Stern von 10&nbsp;mag sieht in einem Feld von 5&deg; und enger also
aus wie einer von 5,5&nbsp;mag im weiten Himmel, ein Stern von 8&nbsp;mag wie einer von 3,5&nbsp;mag. Weil alle
Sterne gleich viel heller werden, sieht ein schwächerer Stern nie heller aus als ein hellerer; kein Stern
wird dabei größer gezeichnet als einer von &minus;2&nbsp;mag. Weite Felder ab 20&deg; und Ansichten ohne tiefe
Sterne sehen aus wie immer.
Gezeigt, benannt und ausgewählt werden die Sterne weiter nach ihrer wahren Helligkeit.</p>
<h2>Einstellungen</h2>
<table border="1" cellpadding="4" cellspacing="0">
<tr><td><b>TiefeSterne</b></td><td>true/false: tiefe Sterne zeigen (Einstellungen: „Tiefe Sterne“).
Ohne Eintrag aus, in der mitgelieferten <code>Umlaufrechenwerk.ini</code> an. Das Kommandozeilenwerkzeug
zeichnet sie in <code>bild</code> und <code>film</code>, wenn die mit <code>--konfiguration</code>
gelesene Datei sie einschaltet.</td></tr>
<tr><td><b>TiefeSterneHelligkeit</b></td><td>&minus;10 bis 25, Vorgabe 10: die schwächsten tiefen Sterne, die
eine Ansicht zeigt (Einstellungen: „Grenzhelligkeit der tiefen Sterne“).</td></tr>
</table>
<h2>Auswählen</h2>
<p>Ruht die Maus auf einem tiefen Stern (und liegt kein anderes Objekt näher als 10 Pixel), oder klickt man
ihn mit Umschalt oder Strg und der linken Taste an (kein anderes Objekt näher als 15 Pixel), zeigt das
Eigenschaftenfenster seine Daten; die Ansicht schreibt seinen Namen dazu. Umschalt-Klick dreht die Ansicht
zudem auf ihn. Die Kamera kann nicht auf einem tiefen Stern sitzen: Strg-Klick wählt ihn nur aus.</p>
<p>Das Eigenschaftenfenster zeigt Name und Katalognummer, den Ort J2000 und den mittleren Ort zum gezeigten
Datum (Eigenbewegung und Präzession), die Helligkeit, den Farbindex B&minus;V, die Parallaxe mit der
Entfernung und die Eigenbewegung (&mu;<sub>&alpha;</sub>&middot;cos&nbsp;&delta; und &mu;<sub>&delta;</sub> in
mas/Jahr). Fehlt eine Angabe im Katalog (Farbindex, Parallaxe), steht dort „keine Angabe in den Daten“.</p>
<p>Sterne mit Hipparcos-Nummer heißen „HIP 12345“. Die Quelle nennt für die übrigen (Tycho-2-)Sterne keine
Katalognummer; sie heißen nach ihrem J2000-Ort, etwa „J013820.8+885849“ für 1h38m20,8s +88&deg;58'49".</p>
<p>Das Linienwerkzeug („Linien mit rechter Maustaste“) verbindet auch tiefe Sterne: die Linie läuft zu ihrem
Ort J2000 wie bei den Sternen des Starthimmels. Tiefe Sterne sind keine Objekte des Simulationstexts:
Kamerabefehle mit Objektnamen erreichen sie nicht.</p>
"""


def tabelle(titel, zeilen, einleitung):
    s = [KOPF.format(titel=titel), "<p>%s</p>\n" % einleitung,
         "<table border=\"1\" cellpadding=\"4\" cellspacing=\"0\">\n"]
    for a, b in zeilen:
        s.append("<tr><td><b>%s</b></td><td>%s</td></tr>\n" % (html.escape(a), html.escape(b)))
    s.append("</table>\n" + FUSS)
    return "".join(s)


def main():
    ziel = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "data", "Hilfe")
    os.makedirs(ziel, exist_ok=True)
    if len(BEFEHLE) != 55:
        sys.exit("55 Befehle erwartet, %d gefunden" % len(BEFEHLE))
    for b in BEFEHLE:
        with open(os.path.join(ziel, "befehl-%s.html" % b[0]), "w", encoding="utf-8") as f:
            f.write(befehlsseite(*b))
    with open(os.path.join(ziel, "index.html"), "w", encoding="utf-8") as f:
        f.write(uebersicht())
    with open(os.path.join(ziel, "tiefe-sterne.html"), "w", encoding="utf-8") as f:
        f.write(KOPF.format(titel="Tiefe Sterne") + TIEFE_STERNE + FUSS)
    with open(os.path.join(ziel, "tastaturbelegung.html"), "w", encoding="utf-8") as f:
        f.write(tabelle("Tastaturbelegung", TASTEN, "Die Buchstaben- und Ziffernblocktasten wirken in der Ansicht mit dem Tastaturfokus, solange sie gedrückt sind, im eigenen Takt unabhängig von der Tastenwiederholung des Systems; "
                "der geänderte Wert steht unten in der Ansicht und in der Statusleiste. Die Buchstaben gelten nach ihrem Platz "
                "auf einer deutschen Tastatur: auf einer US-Tastatur wirkt die Taste rechts neben T (Y) als Z. "
                "Der Ziffernblock wirkt mit und ohne Num-Taste."))
    with open(os.path.join(ziel, "maussteuerung.html"), "w", encoding="utf-8") as f:
        f.write(tabelle("Maussteuerung", MAUS, "Die Maus steuert die Kamera der Ansicht, über der sie steht."))


if __name__ == "__main__":
    main()
