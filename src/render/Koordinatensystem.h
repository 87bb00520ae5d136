#pragma once

#include <QColor>
#include <QPen>
#include <array>
#include <string>

#include "render/AugenOrte.h"
#include "render/Leinwand.h"
#include "render/Projektion.h"

namespace umw {

// One celestial grid (equatorial, horizontal or ecliptic), drawn as pure directions: the
// camera handed in is already turned into the grid's frame and sits at its origin.
class Koordinatensystem {
public:
    static constexpr double KUGEL_RADIUS = 1e35;

    // n and m divisions of 180 degrees give the longitude and latitude steps.
    void konfigurieren(const Kamera& kamera, int n, int m, int meridianBeschriftung, int parallelBeschriftung,
                       bool beschriftet, QPen gitter, QPen bezug, QColor text, bool verfeinern, bool sexagesimal);
    // Names: north pole, south pole, longitude 90, 270, 0, 180.
    void namenSetzen(bool rueckwaerts, const std::array<std::string, 6>& namen, int bezierStuecke);
    void koordinatenNamenSetzen(const std::string& laenge, const std::string& breite);

    // orte: the first eye of a stereo frame keeps the grid's points, the second takes them.
    void zeichnen(Leinwand& l, AugenOrte* orte = nullptr) const;

    // Unrounded screen point of grid point (lon, lat) in degrees.
    void gitterPunkt(double laenge, double breite, double& X, double& Y) const;
    Bildpunkt gitterBildpunkt(double laenge, double breite) const;

    // The steps after refinement and the window of the loops (degrees), for the camera given.
    struct Fenster {
        double dLaenge, dBreite;
        double laengeVon, laengeBis, breiteVon, breiteBis;
    };
    Fenster fenster() const;
    // Decimals of the labels at the camera's horizontal aperture.
    int dezimalen() const;
    // Label text at grid point (lon, lat).
    std::string beschriftung(double laenge, double breite) const;

private:
    Kamera kamera_;
    QPen gitter_, bezug_;
    QColor text_;
    double dLaenge_ = 15, dBreite_ = 15;
    int meridianAbstand_ = 2, parallelAbstand_ = 2;
    bool verfeinern_ = false, beschriftet_ = true, sexagesimal_ = false, rueckwaerts_ = false;
    std::array<std::string, 6> namen_{"Nordpol", "Südpol", "", "", "", ""};
    std::string laengeName_ = "RA", breiteName_ = "DE";
    int stuecke_ = 1;
};

}  // namespace umw
