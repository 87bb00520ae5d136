#!/usr/bin/env bash
# Erzeugt die 15 Oberflächenkarten data/Texturen/<Körper>.png (1024 x 512, 24 Bit RGB).
#
# Quellen sind die Debian-Pakete stellarium-data, openuniverse-common und xplanet-images;
# nur dieses Werkzeug braucht sie (und ImageMagick), der Bau und die Tests nicht:
#   apt-get install -y --no-install-recommends imagemagick stellarium-data openuniverse-common xplanet-images
#   tools/daten/oberflaechenkarten-erzeugen.sh [--ziel data/Texturen] [--wurzel /]
# Mit --wurzel liest es aus ausgepackten Paketen (dpkg-deb -x PAKET.deb WURZEL).
#
# Die Karten haben Länge 0 in der Bildmitte, Osten rechts und Norden oben (erste Zeile).
# Abweichende Quellen werden hier gedreht; Gründe und Prüfung stehen in data/QUELLEN.md.
set -euo pipefail

ziel="data/Texturen"
wurzel="/"
while [ $# -gt 0 ]; do
  case "$1" in
    --ziel) ziel="$2"; shift 2 ;;
    --wurzel) wurzel="$2"; shift 2 ;;
    *) echo "oberflaechenkarten-erzeugen: unbekannte Option $1" >&2; exit 2 ;;
  esac
done
command -v convert >/dev/null || { echo "oberflaechenkarten-erzeugen: ImageMagick (convert) fehlt" >&2; exit 1; }

ST="$wurzel/usr/share/stellarium/textures"
OU="$wurzel/usr/share/openuniverse/textures"
XP="$wurzel/usr/share/xplanet/images"

# Körper, Quelle, Zusatzschritte für convert.
# -roll +50%+0: die Quelle hat Länge 180 in der Mitte (Galileische Monde aus openuniverse).
# Pluto: die Quelle folgt der Rechte-Hand-Regel, die Tabelle hält den anderen Pol mit negativer
# Drehung; 180 Grad gedreht liegt Breite und Länge richtig, der Roll bringt Länge 0 in die Mitte.
karten=(
  "Sonne|$ST/sun.png|"
  "Merkur|$ST/mercury.png|"
  "Venus|$ST/venus.png|"
  "Erde|$XP/earth.jpg|"
  "Mond|$ST/moon_4k.jpg|"
  "Mars|$OU/mars.jpg|"
  "Jupiter|$OU/jupiter.jpg|"
  "Saturn|$ST/saturn.png|"
  "Uranus|$ST/uranus.png|"
  "Neptun|$ST/neptune.png|"
  "Pluto|$ST/pluto.png|-roll +50%+0 -rotate 180"
  "Io|$OU/io.jpg|-roll +50%+0"
  "Europa|$OU/europa.jpg|-roll +50%+0"
  "Ganymed|$ST/ganymede.png|"
  "Kallisto|$OU/callisto.jpg|-roll +50%+0"
)

mkdir -p "$ziel"
for eintrag in "${karten[@]}"; do
  IFS='|' read -r name quelle schritte <<<"$eintrag"
  [ -r "$quelle" ] || { echo "oberflaechenkarten-erzeugen: $quelle fehlt (Paket installiert?)" >&2; exit 1; }
  # shellcheck disable=SC2086
  convert "$quelle" -alpha off -depth 8 $schritte -resize '1024x512!' -type TrueColor \
    -define png:exclude-chunks=date,time -strip "PNG24:$ziel/$name.png"
  echo "$ziel/$name.png  <-  $quelle ${schritte}"
done
