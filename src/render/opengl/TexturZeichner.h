#pragma once

#include <QImage>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "model/vektor.h"
#include "render/TexturBild.h"
#include "render/TexturKugel.h"

namespace umw {

class GlKontext;

// The camera as the textured body needs it: position (m) and its three unit axes.
struct TexturKamera {
    vektor position{0, 0, 0};
    vektor rechts{1, 0, 0};
    vektor unten{0, 1, 0};
    vektor sicht{0, 0, 1};
    bool gespiegelt = false;   // "AnzeigeSpiegelVerkehrt"
    bool kopfstehend = false;  // "AnzeigeKopfStehend"
};

// One body: where it is, how large, how its surface is turned, which map it wears.
struct TexturKoerper {
    vektor ort{0, 0, 0};  // m
    double radius = 0;    // m
    double polRektaszension = 0, polDeklination = 90, nullMeridian = 0, rotation = 0;
    int texturNummer = 0;
};

// Frame-wide values: the shown instant, the stereo pass and its eye colours, the sphere's fineness.
struct TexturDarstellung {
    double jd = 2451545.0;
    int durchgang = 0;  // 0 plain, 1 left eye, 2 right eye
    Augenfarbe links{255, 0, 0};
    Augenfarbe rechts{0, 255, 0};
    int texturFeinheit = 100;
    vektor sonne{0, 0, 0};  // m; the light
    double nachtseite = 0.34;  // brightness of the unlit side, 0 to 1 of the map's
};

// Renders textured, lit spheres off screen with OpenGL and merges them into a frame. Keeps its
// context, the loaded maps and their texture objects between frames. User-interface thread only.
class TexturZeichner {
public:
    // Maps are read from <programmOrdner>/Texturen; empty = the folder of the running program.
    explicit TexturZeichner(std::string programmOrdner = {});
    ~TexturZeichner();
    TexturZeichner(const TexturZeichner&) = delete;
    TexturZeichner& operator=(const TexturZeichner&) = delete;

    // Draws the body into the square (links, oben, breite, hoehe) of a 32-bit frame, over what is
    // already there. The square is the body's disc: the sphere covers it exactly. False when no
    // OpenGL context can be had (the caller then draws the plain disc).
    bool zeichnen(QImage& bild, int links, int oben, int breite, int hoehe, const TexturKoerper& koerper,
                  const TexturKamera& kamera, const TexturDarstellung& darstellung);

    // True when a context exists or can be made; tries once.
    bool openGlVerfuegbar();
    // Messages (German) not fetched yet; each problem is reported once.
    std::vector<std::string> meldungenAbholen();

private:
    const QImage* karte(int texturNummer);
    unsigned textur(int texturNummer, const TexturDarstellung& d);
    void melden(const std::string& text);
    const KugelNetz& kugel(KugelZellen zellen, double r);

    std::string ordner_;
    std::unique_ptr<GlKontext> kontext_;
    bool kontextVersucht_ = false;
    std::map<int, QImage> karten_;  // null image: the map could not be read
    std::map<std::tuple<int, int, int, int, int>, unsigned> texturen_;
    std::map<std::pair<int, int>, KugelNetz> netze_;
    std::vector<unsigned> lesepuffer_;
    std::set<std::string> gemeldet_;
    std::vector<std::string> meldungen_;
};

// The one renderer of the program's views, made on first use (after the QGuiApplication) and
// kept to the end of the process. The window shows its messages in the status bar, the batch
// tool on stderr.
TexturZeichner& texturZeichner();

}  // namespace umw
