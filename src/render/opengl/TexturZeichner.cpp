#include "render/opengl/TexturZeichner.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <filesystem>

#include "render/TexturTabelle.h"
#include "render/opengl/GlKontext.h"

namespace umw {

namespace {

struct V3 {
    double x, y, z;
};
V3 operator-(V3 a, V3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
V3 operator*(V3 a, double f) { return {a.x * f, a.y * f, a.z * f}; }
double punkt(V3 a, V3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
V3 kreuz(V3 a, V3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
double laenge(V3 a) { return std::sqrt(punkt(a, a)); }
V3 aus(const vektor& v) { return {v.x, v.y, v.z}; }

std::string eigenerOrdner() {
    if (QCoreApplication::instance()) return QCoreApplication::applicationDirPath().toStdString();
    std::error_code f;
    const auto programm = std::filesystem::read_symlink("/proc/self/exe", f);
    return f ? std::string(".") : programm.parent_path().string();
}

bool zweiunddreissigBit(const QImage& b) {
    return b.format() == QImage::Format_RGB32 || b.format() == QImage::Format_ARGB32 ||
           b.format() == QImage::Format_ARGB32_Premultiplied;
}

// Light 0 and the material of every textured body. The unlit side keeps the fraction nacht of the
// map's brightness (emission, no ambient light). The diffuse light is twice what the rest up to
// the full map needs, and the lit colour is clamped at 1: the day side is evenly bright up to 60
// degrees from the sub-solar point and falls off only near the terminator, as the Moon and the
// planets look (their surfaces do not darken towards the limb as a matte sphere would). A
// crescent so stays as bright as the full disc instead of fading into the night side.
void zustandSetzen(bool beleuchtet, double nacht) {
    glDisable(GL_BLEND);
    glDisable(GL_DITHER);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    // Outside faces are the front faces; the hidden half is not rasterised at all.
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CCW);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glShadeModel(GL_SMOOTH);
    glEnable(GL_NORMALIZE);
    glDisable(GL_COLOR_MATERIAL);
    nacht = std::clamp(nacht, 0.0, 1.0);
    const GLfloat tag = GLfloat(2 * (1 - nacht) / 0.9);  // x 0.9 of the light
    const GLfloat diffus[] = {0.9f, 0.9f, 0.9f, 1}, glanz[] = {0.7f, 0.7f, 0.7f, 1};
    glLightfv(GL_LIGHT0, GL_DIFFUSE, diffus);
    glLightfv(GL_LIGHT0, GL_SPECULAR, glanz);
    glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, GL_FALSE);
    const GLfloat keinUmgebungslicht[] = {0, 0, 0, 1};
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, keinUmgebungslicht);
    const GLfloat material[] = {tag, tag, tag, 1}, leuchten[] = {GLfloat(nacht), GLfloat(nacht), GLfloat(nacht), 1};
    glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE, material);
    glMaterialfv(GL_FRONT_AND_BACK, GL_EMISSION, leuchten);
    glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, 128);
    glEnable(GL_LIGHT0);
    if (beleuchtet)
        glEnable(GL_LIGHTING);
    else
        glDisable(GL_LIGHTING);
    glColor4f(1, 1, 1, 1);
}

}  // namespace

TexturZeichner& texturZeichner() {
    // Never destroyed: its Qt context must not outlive the QGuiApplication at exit.
    static TexturZeichner* z = new TexturZeichner;
    return *z;
}

TexturZeichner::TexturZeichner(std::string programmOrdner)
    : ordner_(programmOrdner.empty() ? eigenerOrdner() : std::move(programmOrdner)) {}

TexturZeichner::~TexturZeichner() {
    if (kontext_ && !texturen_.empty() && kontext_->aktivieren(1, 1)) {
        for (auto& [schluessel, name] : texturen_) {
            const GLuint n = name;
            glDeleteTextures(1, &n);
        }
        kontext_->freigeben();
    }
}

void TexturZeichner::melden(const std::string& text) {
    if (gemeldet_.insert(text).second) meldungen_.push_back(text);
}

std::vector<std::string> TexturZeichner::meldungenAbholen() {
    return std::exchange(meldungen_, {});
}

bool TexturZeichner::openGlVerfuegbar() {
    if (!kontextVersucht_) {
        kontextVersucht_ = true;
        std::string grund;
        kontext_ = glKontextErzeugen(grund);
        if (!kontext_)
            melden("OpenGL nicht verfügbar, texturierte Körper werden als Scheiben gezeichnet (" + grund + ")");
    }
    return kontext_ != nullptr;
}

const QImage* TexturZeichner::karte(int texturNummer) {
    auto it = karten_.find(texturNummer);
    if (it == karten_.end()) {
        const std::string datei = texturDatei(texturNummer);
        QImage bild;
        if (datei.empty()) {
            melden("Keine Oberflächenkarte mit der Nummer " + std::to_string(texturNummer));
        } else {
            std::string fehler;
            const std::string pfad = (std::filesystem::path(ordner_) / TEXTUR_ORDNER / datei).string();
            bild = texturLaden(pfad, fehler);
            if (bild.isNull()) melden(fehler + "; der Körper erscheint ohne Bild");
        }
        it = karten_.emplace(texturNummer, std::move(bild)).first;
    }
    return it->second.isNull() ? nullptr : &it->second;
}

// The texture object of a map for a pass, uploaded once and kept; 0 when there is no map.
unsigned TexturZeichner::textur(int texturNummer, const TexturDarstellung& d) {
    const int durchgang = std::clamp(d.durchgang, 0, 2);
    const Augenfarbe f = durchgang == 1 ? d.links : durchgang == 2 ? d.rechts : Augenfarbe{};
    const auto schluessel = std::make_tuple(texturNummer, durchgang, f.rot, f.gruen, f.blau);
    if (auto it = texturen_.find(schluessel); it != texturen_.end()) return it->second;
    const QImage* bild = karte(texturNummer);
    if (!bild) return 0;
    const QImage getont = durchgang == 0 ? QImage() : texturTonen(*bild, f);
    const QImage& hoch = durchgang == 0 ? *bild : getont;
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Mipmaps: small discs would otherwise pick single texels and shimmer from frame to frame.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_GENERATE_MIPMAP, GL_TRUE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, static_cast<GLint>(hoch.bytesPerLine() / 4));
    // Row 0 of the image (north) becomes t = 0.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, hoch.width(), hoch.height(), 0, GL_BGRA, GL_UNSIGNED_BYTE,
                 hoch.constBits());
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    texturen_.emplace(schluessel, name);
    return name;
}

// The sphere for a disc of radius r pixels. A small disc gets fewer bands, none narrower than
// about 2 pixels: finer bands would not show, but each costs llvmpipe vertex work.
const KugelNetz& TexturZeichner::kugel(KugelZellen zellen, double r) {
    const int breiten = std::min(zellen.breiten, std::max(8, int(std::ceil(r * 1.6))));
    if (breiten < zellen.breiten) zellen = {breiten, breiten * zellen.laengen / zellen.breiten};
    auto it = netze_.find({zellen.breiten, zellen.laengen});
    if (it == netze_.end()) it = netze_.emplace(std::make_pair(zellen.breiten, zellen.laengen), kugelNetz(zellen)).first;
    return it->second;
}

bool TexturZeichner::zeichnen(QImage& bild, int links, int oben, int breite, int hoehe, const TexturKoerper& koerper,
                              const TexturKamera& kamera, const TexturDarstellung& darstellung) {
    if (!openGlVerfuegbar() || !zweiunddreissigBit(bild)) return false;
    if (breite < 1 || hoehe < 1 || !(koerper.radius > 0)) return true;
    const KugelZellen zellen = kugelZellen(darstellung.texturFeinheit);
    if (zellen.breiten == 0) return true;

    // The square widened by 10 pixels, and the part of it inside the frame.
    const int sx = breite + 20, sy = hoehe + 20;
    const QRect quadrat(links - 10, oben - 10, sx, sy);
    const QRect teil = quadrat.intersected(bild.rect());
    if (teil.isEmpty()) return true;

    // Everything relative to the body's centre in units of its radius: floats keep their
    // precision even for a camera 10^12 m away.
    const double r = koerper.radius;
    const V3 auge = (aus(kamera.position) - aus(koerper.ort)) * (1 / r);
    const double abstand = laenge(auge);
    if (!(abstand > 1.0001) || !std::isfinite(abstand)) return true;  // camera inside the body

    if (!kontext_->aktivieren(teil.width(), teil.height())) {
        melden("OpenGL-Zeichenfläche lässt sich nicht anlegen, texturierte Körper werden als Scheiben gezeichnet");
        kontext_->freigeben();
        return false;
    }

    // Projection: the sphere's outline (half angle asin(1/d)) fills the disc's square; the near
    // plane stays in front of the sphere but positive when the camera is close.
    const double nah = abstand > 2 ? abstand - 2 : (abstand - 1) / 2, fern = abstand + 20;
    const double tanRand = std::tan(std::asin(1 / abstand));
    const double tx = tanRand * sx / breite, ty = tanRand * sy / hoehe;  // tan of the square's half angles
    // The visible part in the square's own orientation (copying in mirrors it when the view is).
    int x0 = teil.left() - quadrat.left(), x1 = teil.right() + 1 - quadrat.left();
    int y0 = teil.top() - quadrat.top(), y1 = teil.bottom() + 1 - quadrat.top();
    if (kamera.gespiegelt) std::tie(x0, x1) = std::make_pair(sx - x1, sx - x0);
    if (kamera.kopfstehend) std::tie(y0, y1) = std::make_pair(sy - y1, sy - y0);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glFrustum(nah * tx * (2.0 * x0 / sx - 1), nah * tx * (2.0 * x1 / sx - 1), nah * ty * (1 - 2.0 * y1 / sy),
              nah * ty * (1 - 2.0 * y0 / sy), nah, fern);

    // Look-at from the camera to the body's centre, up = the camera's up.
    const V3 f = auge * (-1 / abstand);
    V3 s = kreuz(f, aus(kamera.unten) * -1);
    if (laenge(s) < 1e-9) s = aus(kamera.rechts);
    s = s * (1 / laenge(s));
    const V3 u = kreuz(s, f);
    const GLdouble blick[16] = {s.x, u.x, -f.x, 0, s.y, u.y, -f.y, 0, s.z, u.z, -f.z, 0,
                                -punkt(s, auge), -punkt(u, auge), punkt(f, auge), 1};
    glMatrixMode(GL_MODELVIEW);
    glLoadMatrixd(blick);

    // A body that holds the light (the Sun itself) shines on its own.
    const V3 sonne = (aus(darstellung.sonne) - aus(koerper.ort)) * (1 / r);
    const bool beleuchtet = laenge(sonne) > 1;
    zustandSetzen(beleuchtet, darstellung.nachtseite);
    const GLfloat licht[] = {GLfloat(sonne.x), GLfloat(sonne.y), GLfloat(sonne.z), 1};
    glLightfv(GL_LIGHT0, GL_POSITION, licht);

    const Drehmatrix m = koerperAusrichtung(koerper.polRektaszension, koerper.polDeklination, koerper.nullMeridian,
                                            koerper.rotation, darstellung.jd);
    const GLdouble drehung[16] = {m[0], m[3], m[6], 0, m[1], m[4], m[7], 0, m[2], m[5], m[8], 0, 0, 0, 0, 1};
    glMultMatrixd(drehung);

    glClearColor(0, 0, 0, 0);
    glClearDepth(1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    const GLuint name = textur(koerper.texturNummer, darstellung);
    if (name) {
        glEnable(GL_TEXTURE_2D);
        glBindTexture(GL_TEXTURE_2D, name);
        glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    } else {
        glDisable(GL_TEXTURE_2D);
    }
    const KugelNetz& netz = kugel(zellen, std::max(breite, hoehe) / 2.0);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_NORMAL_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glVertexPointer(3, GL_FLOAT, 0, netz.orte.data());
    glNormalPointer(GL_FLOAT, 0, netz.normalen.data());
    glTexCoordPointer(2, GL_FLOAT, 0, netz.karte.data());
    glDrawArrays(GL_TRIANGLES, 0, netz.ecken());
    glDisableClientState(GL_VERTEX_ARRAY);
    glDisableClientState(GL_NORMAL_ARRAY);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glDisable(GL_TEXTURE_2D);

    // Copy out: OpenGL's row 0 is the bottom; undo the mirroring of the copy in.
    const int w = teil.width(), h = teil.height();
    lesepuffer_.resize(static_cast<std::size_t>(w) * h);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glPixelStorei(GL_PACK_ROW_LENGTH, 0);
    glReadPixels(0, 0, w, h, GL_BGRA, GL_UNSIGNED_BYTE, lesepuffer_.data());
    const bool ok = glGetError() == GL_NO_ERROR;
    if (!ok) {
        melden("OpenGL-Fehler beim Zeichnen eines texturierten Körpers");
        return true;
    }
    for (int j = 0; j < h; ++j) {
        const int zeile = kamera.kopfstehend ? j : h - 1 - j;
        QRgb* z = reinterpret_cast<QRgb*>(bild.scanLine(teil.top() + zeile)) + teil.left();
        const unsigned* q = lesepuffer_.data() + static_cast<std::size_t>(j) * w;
        for (int i = 0; i < w; ++i) {
            // Only where the sphere was drawn; the frame shows through everywhere else.
            if (qAlpha(q[i]) == 0) continue;
            z[kamera.gespiegelt ? w - 1 - i : i] = q[i] | 0xff000000u;
        }
    }
    return true;
}

}  // namespace umw
