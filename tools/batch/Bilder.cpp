#include "Bilder.h"

#include <unistd.h>
#include <QByteArray>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>
#include <QString>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <ostream>

#include "render/AnsichtZeichnen.h"
#include "render/TiefeSterneLader.h"
#include "render/opengl/TexturZeichner.h"
#include "script/Uebersetzer.h"
#include "sim/CumlaufrechenwerkDoc.h"
#include "view/AnsichtenVerwaltung.h"
#include "view/Recorder.h"

namespace umw::batch {

namespace {

QString alsQString(const std::string& s) {
    return QString::fromStdString(s);
}

std::string zitiert(const std::string& s) {
    return "„" + s + "“";
}

// Qt's remark about the missing runtime folder concerns sessions with a screen, not pictures.
void qtMeldung(QtMsgType typ, const QMessageLogContext&, const QString& text) {
    if (typ == QtDebugMsg || typ == QtInfoMsg || text.startsWith(QLatin1String("QStandardPaths:"))) return;
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
}

// Fonts need a QGuiApplication; pictures need no screen.
void guiStarten() {
    if (QGuiApplication::instance() != nullptr) return;
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    qInstallMessageHandler(qtMeldung);
    static int argc = 1;
    static char name[] = "umlaufrechenwerk-batch";
    static char* argv[] = {name, nullptr};
    static std::unique_ptr<QGuiApplication> app = std::make_unique<QGuiApplication>(argc, argv);
}

// The folder of the output must exist and be writable before the simulation runs.
bool ordnerBeschreibbar(const std::string& pfad, Ausgaben aus) {
    std::filesystem::path ordner = std::filesystem::path(pfad).parent_path();
    if (ordner.empty()) ordner = ".";
    std::error_code f;
    if (!std::filesystem::is_directory(ordner, f) || access(ordner.c_str(), W_OK) != 0) {
        aus.meldung << "Ausgabedatei " << zitiert(pfad) << " lässt sich nicht schreiben: der Ordner "
                    << zitiert(ordner.string()) << " fehlt oder ist schreibgeschützt.\n";
        return false;
    }
    return true;
}

// Written under a temporary name and renamed: a failure never leaves half a picture.
bool bildSchreiben(const QImage& bild, const std::string& pfad, Ausgaben aus) {
    QSaveFile datei(alsQString(pfad));
    const char* format = bildFormat(pfad) == BildFormat::Jpeg ? "JPEG" : "PNG";
    if (!datei.open(QIODevice::WriteOnly) || !bild.save(&datei, format, format[0] == 'J' ? 90 : -1) ||
        !datei.commit()) {
        aus.meldung << "Ausgabedatei " << zitiert(pfad)
                    << " lässt sich nicht schreiben: " << datei.errorString().toStdString() << '\n';
        return false;
    }
    return true;
}

// Translated (and run to --bis by the caller) simulation with the views the script set.
struct Simulation {
    CumlaufrechenwerkDoc doc;
    AnsichtenVerwaltung ansichten;
    SkriptUebersetzer ue{doc};
};

// A single picture shows where a camera transition leads: it is run to its end.
void uebergangBeenden(Simulation& s, const Aufruf& a) {
    Kamera& k = s.ansichten.ansicht(a.bild.ansicht)->kamera;
    while (k.uebergangTakt()) {
    }
    k.uebergangBeenden();
}

// A film shows the flight: each picture advances a running transition by one transition tick, as
// the window's 30 ms tick does between its frames; at the end of a transition a playing recorder
// goes on to its next pose. True while a transition still runs.
bool uebergangWeiter(Simulation& s, const Aufruf& a) {
    CumlaufrechenwerkView& v = *s.ansichten.ansicht(a.bild.ansicht);
    if (v.uebergangsTaktAn) v.uebergangsTaktAn = recorderTakt(v, s.doc, s.ansichten.werte);
    return v.uebergangsTaktAn;
}

// The frame the view shows now.
QImage bildZeichnen(Simulation& s, const Aufruf& a, Ausgaben aus) {
    QImage bild = ansichtZeichnen(s.doc, s.ansichten, a.bild.ansicht, a.bild.breite, a.bild.hoehe, false).bild;
    // Missing maps or no OpenGL: said once, the picture still has every body.
    for (const std::string& m : texturZeichner().meldungenAbholen()) aus.meldung << m << '\n';
    return bild;
}

// Exit status after the run: the integration gave up, or the script ended after "WeiterNach".
int laufPruefen(Simulation& s, Ausgaben aus) {
    if (!s.doc.uebersetzt) {
        aus.meldung << MELDUNG_NACH_WEITERNACH << '\n';
        return UEBERSETZUNG_FEHLGESCHLAGEN;
    }
    if (const std::string f = s.doc.rechenFehler(); !f.empty()) {
        aus.meldung << f << '\n';
        return RECHNUNG_ABGEBROCHEN;
    }
    return ERFOLG;
}

// ffmpeg reads raw frames from a pipe and writes the video under a temporary name.
class Videoausgabe {
public:
    Videoausgabe(const std::string& ziel, int breite, int hoehe) : ziel_(ziel) {
        const std::filesystem::path p(ziel);
        teil_ =
            (p.parent_path() / ("." + p.stem().string() + ".teil" + std::to_string(getpid()) + p.extension().string()))
                .string();
        const QStringList argumente{"-y",       "-loglevel", "error",
                                    "-f",       "rawvideo",  "-pix_fmt",
                                    "bgra",     "-s",        QString("%1x%2").arg(breite).arg(hoehe),
                                    "-r",       "25",        "-i",
                                    "-",        "-vf",       "pad=ceil(iw/2)*2:ceil(ih/2)*2",
                                    "-pix_fmt", "yuv420p",   alsQString(teil_)};
        prozess_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        prozess_.start(QStandardPaths::findExecutable("ffmpeg"), argumente);
        ok_ = prozess_.waitForStarted(10000);
    }
    ~Videoausgabe() {
        if (prozess_.state() != QProcess::NotRunning) {
            prozess_.kill();
            prozess_.waitForFinished(5000);
        }
        if (!fertig_) QFile::remove(alsQString(teil_));
    }
    bool bild(const QImage& b) {
        if (!ok_) return false;
        const QImage rgb = b.convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < rgb.height() && ok_; ++y) {
            prozess_.write(reinterpret_cast<const char*>(rgb.constScanLine(y)), rgb.width() * 4);
            while (ok_ && prozess_.bytesToWrite() > (1 << 22)) ok_ = prozess_.waitForBytesWritten(60000);
        }
        return ok_;
    }
    // Waits for ffmpeg and renames the video into place.
    bool abschliessen() {
        if (!ok_) return false;
        prozess_.closeWriteChannel();
        ok_ = prozess_.waitForFinished(-1) && prozess_.exitStatus() == QProcess::NormalExit && prozess_.exitCode() == 0;
        std::error_code f;
        if (ok_) std::filesystem::rename(teil_, ziel_, f);
        fertig_ = ok_ && !f;
        return fertig_;
    }

private:
    std::string ziel_, teil_;
    QProcess prozess_;
    bool ok_ = false, fertig_ = false;
};

}  // namespace

// With "TiefeSterne" on, the deep stars are read before the first picture; a damaged file is
// reported and the pictures are drawn without them.
static void tiefeSterneVorbereiten(const Simulation& s, const std::string& programmOrdner, Ausgaben aus) {
    if (!s.ansichten.werte.tiefeSterne) return;
    if (const std::string m = tiefeSterneLader().jetztLaden(programmOrdner); !m.empty()) aus.meldung << m << "\n";
}

int bildAusfuehren(const Aufruf& a, const std::string& programmOrdner, Ausgaben aus) {
    if (!ordnerBeschreibbar(a.bild.ausgabe, aus)) return AUFRUF_ODER_DATEI;
    guiStarten();
    Simulation s;
    int fehlerhaft = 0;
    if (const int st = simulationOeffnen(a, programmOrdner, aus, s.doc, s.ue, &s.ansichten, &fehlerhaft); st != ERFOLG)
        return st;
    tiefeSterneVorbereiten(s, programmOrdner, aus);
    if (s.doc.uebersetzt)
        if (const int st = ticken(s.doc, a.bis, a.zurueck, aus); st != ERFOLG) return st;
    if (const int st = laufPruefen(s, aus); st != ERFOLG) return st;
    uebergangBeenden(s, a);
    if (!bildSchreiben(bildZeichnen(s, a, aus), a.bild.ausgabe, aus)) return AUFRUF_ODER_DATEI;
    aus.ergebnis << "Bild " << zitiert(a.bild.ausgabe) << " geschrieben (" << a.bild.breite << " x " << a.bild.hoehe
                 << " Pixel).\n";
    // The picture is written, but a batch user must see that a command of the script failed.
    return endStatus(s.doc, fehlerhaft, aus);
}

int filmAusfuehren(const Aufruf& a, const std::string& programmOrdner, Ausgaben aus) {
    const bool video = bildFormat(a.bild.ausgabe) == BildFormat::Video;
    if (video && QStandardPaths::findExecutable("ffmpeg").isEmpty()) {
        aus.meldung << "Für ein Video wird das Programm ffmpeg gebraucht, es ist nicht installiert. Ohne ffmpeg "
                       "schreibt film eine Bildfolge, zum Beispiel mit --ausgabe bild%05d.png.\n";
        return AUFRUF_ODER_DATEI;
    }
    if (!ordnerBeschreibbar(a.bild.ausgabe, aus)) return AUFRUF_ODER_DATEI;
    guiStarten();
    Simulation s;
    int fehlerhaft = 0;
    if (const int st = simulationOeffnen(a, programmOrdner, aus, s.doc, s.ue, &s.ansichten, &fehlerhaft); st != ERFOLG)
        return st;
    tiefeSterneVorbereiten(s, programmOrdner, aus);
    std::unique_ptr<Videoausgabe> film;
    if (video) film = std::make_unique<Videoausgabe>(a.bild.ausgabe, a.bild.breite, a.bild.hoehe);

    const double richtung = a.zurueck ? -1 : 1;
    const long long anzahl = static_cast<long long>(std::floor(std::fabs(a.bis) / a.bild.alle + 1e-9)) + 1;
    long long geschrieben = 0;
    bool angehalten = false;  // a "Pause" stopped the time; only the camera may still move
    for (long long n = 0; n < anzahl; ++n) {
        const double ziel = richtung * n * a.bild.alle;
        if (s.doc.uebersetzt && !angehalten)
            if (const int st = ticken(s.doc, ziel, a.zurueck, aus); st != ERFOLG) return st;
        if (const int st = laufPruefen(s, aus); st != ERFOLG) return st;
        const bool flug = n > 0 && uebergangWeiter(s, a);
        const QImage bild = bildZeichnen(s, a, aus);
        if (video) {
            if (!film->bild(bild)) break;
        } else if (!bildSchreiben(bild, musterDatei(a.bild.ausgabe, n), aus)) {
            return AUFRUF_ODER_DATEI;
        }
        ++geschrieben;
        const bool erreicht = a.zurueck ? s.doc.laufzeit <= ziel : s.doc.laufzeit >= ziel;
        if (n > 0 && !s.doc.laeuft && !erreicht) angehalten = true;
        // Once the time stands and the camera rests, further pictures would all be this one.
        if (angehalten && !flug) {
            aus.meldung << "Die Simulation hält bei " << s.doc.laufzeit << " s an („Pause“); der Film endet dort.\n";
            break;
        }
    }
    if (video && !film->abschliessen()) {
        aus.meldung << "ffmpeg konnte das Video " << zitiert(a.bild.ausgabe) << " nicht schreiben.\n";
        return AUFRUF_ODER_DATEI;
    }
    aus.ergebnis << geschrieben << " Bilder geschrieben (" << a.bild.breite << " x " << a.bild.hoehe << " Pixel).\n";
    return endStatus(s.doc, fehlerhaft, aus);
}

}  // namespace umw::batch
