#include "Bilder.h"

#include <unistd.h>
#include <QByteArray>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <mutex>
#include <ostream>
#include <sstream>
#include <thread>

#include "BildDatei.h"
#include "files/Dateien.h"
#include "render/AnsichtZeichnen.h"
#include "render/TiefeSterneLader.h"
#include "render/opengl/TexturZeichner.h"
#include "script/Uebersetzer.h"
#include "sim/CumlaufrechenwerkDoc.h"
#include "view/AnsichtenVerwaltung.h"
#include "view/Kameraplatzierung.h"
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

// Every picture the call writes goes to a target a writer may replace (no device, no pipe, a
// writable folder): checked before the simulation runs.
bool zielPruefen(const std::string& pfad, Ausgaben aus) {
    if (const std::string m = ausgabeZielPruefen(pfad); !m.empty()) {
        aus.meldung << m << '\n';
        return false;
    }
    return true;
}

// PNG quality for film pictures: Qt maps 80..89 to zlib level 1, which compresses a busy sky
// several times faster than the default level for files about a quarter larger.
constexpr int FILM_PNG_QUALITAET = 85;

// Written under a temporary name and renamed: a failure (a full disk) never leaves half a
// picture and never replaces the previous one.
// pngQualitaet: -1 the library's default compression, else Qt's quality 0..100.
bool bildSchreiben(const QImage& bild, const std::string& pfad, Ausgaben aus, int pngQualitaet = -1) {
    if (const std::string m = bildDateiSchreiben(bild, pfad, pngQualitaet); !m.empty()) {
        aus.meldung << m << '\n';
        return false;
    }
    return true;
}

// A film's pictures are compressed on the second core while the next one is drawn. One picture
// at a time, in the order given, each written by bildSchreiben; the worker keeps its messages
// and the drawing thread, which alone writes to the outputs, hands them on.
class Bildfolge {
public:
    Bildfolge() : arbeiter_([this] { arbeiten(); }) {}
    ~Bildfolge() {
        {
            std::lock_guard<std::mutex> l(m_);
            ende_ = true;
        }
        cv_.notify_all();
        arbeiter_.join();  // a picture still pending is written first
    }
    Bildfolge(const Bildfolge&) = delete;
    Bildfolge& operator=(const Bildfolge&) = delete;

    // Waits for the picture before; false (its message handed on) when that one failed.
    bool schreiben(QImage bild, std::string pfad, Ausgaben aus) {
        if (!warten(aus)) return false;
        {
            std::lock_guard<std::mutex> l(m_);
            bild_ = std::move(bild);
            pfad_ = std::move(pfad);
            belegt_ = true;
        }
        cv_.notify_all();
        return true;
    }
    // Waits until the last picture is written; false (its message handed on) when it failed.
    bool warten(Ausgaben aus) {
        std::unique_lock<std::mutex> l(m_);
        cv_.wait(l, [&] { return !belegt_; });
        aus.meldung << meldung_;
        meldung_.clear();
        return ok_;
    }

private:
    void arbeiten() {
        std::unique_lock<std::mutex> l(m_);
        for (;;) {
            cv_.wait(l, [&] { return belegt_ || ende_; });
            if (!belegt_) return;
            QImage bild = std::move(bild_);
            const std::string pfad = std::move(pfad_);
            l.unlock();
            std::ostringstream ergebnis, meldung;
            const bool ok = bildSchreiben(bild, pfad, Ausgaben{ergebnis, meldung}, FILM_PNG_QUALITAET);
            bild = QImage();
            l.lock();
            ok_ = ok_ && ok;
            meldung_ += meldung.str();
            belegt_ = false;
            cv_.notify_all();
        }
    }

    std::mutex m_;
    std::condition_variable cv_;
    QImage bild_;
    std::string pfad_, meldung_;
    bool belegt_ = false, ende_ = false, ok_ = true;
    std::thread arbeiter_;  // last: starts when the fields above exist
};

// Translated (and run to --bis by the caller) simulation with the views the script set.
struct Simulation {
    CumlaufrechenwerkDoc doc;
    AnsichtenVerwaltung ansichten;
    SkriptUebersetzer ue{doc};
};

// A single picture shows where a camera transition leads: it is run to its end.
void uebergangBeenden(Kamera& k) {
    while (k.uebergangTakt()) {
    }
    k.uebergangBeenden();
}

// A single picture shows the camera as the window shows it once it rests: the masters of a
// dependent view placed before it (the window places them first in every frame), transitions
// run to their end, the automatic view run to its framing.
void kameraZurRuhe(Simulation& s, const Aufruf& a) {
    CumlaufrechenwerkView& v = *s.ansichten.ansicht(a.bild.ansicht);
    for (CumlaufrechenwerkView* m : masterAnsichten(v, s.ansichten)) {
        uebergangBeenden(m->kamera);
        kameraPlatzieren(*m, s.ansichten, s.doc, a.bild.breite, a.bild.hoehe);
        (void)autoBildVollenden(*m, s.ansichten, s.doc, a.bild.breite, a.bild.hoehe);
    }
    uebergangBeenden(v.kamera);
    (void)autoBildVollenden(v, s.ansichten, s.doc, a.bild.breite, a.bild.hoehe);
}

// A film shows the flight: each picture advances a running transition by one transition tick, as
// the window's 30 ms tick does between its frames; at the end of a transition a playing recorder
// goes on to its next pose. True while a transition still runs.
bool uebergangWeiter(Simulation& s, CumlaufrechenwerkView& v) {
    if (v.uebergangsTaktAn) v.uebergangsTaktAn = recorderTakt(v, s.doc, s.ansichten.werte);
    return v.uebergangsTaktAn;
}

// One film frame's camera moves: the masters of a dependent view first, each placed for this
// frame, then the view itself. True while a transition of any of them still runs.
bool kamerasWeiter(Simulation& s, const Aufruf& a, bool ersterBild) {
    CumlaufrechenwerkView& v = *s.ansichten.ansicht(a.bild.ansicht);
    bool flug = false;
    for (CumlaufrechenwerkView* m : masterAnsichten(v, s.ansichten)) {
        if (!ersterBild) flug = uebergangWeiter(s, *m) || flug;
        kameraPlatzieren(*m, s.ansichten, s.doc, a.bild.breite, a.bild.hoehe);
    }
    if (!ersterBild) flug = uebergangWeiter(s, v) || flug;
    return flug;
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
        // The target may have become a device or pipe while the film ran.
        if (ok_ && !ausgabeZielPruefen(ziel_).empty()) ok_ = false;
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
    if (!zielPruefen(a.bild.ausgabe, aus)) return AUFRUF_ODER_DATEI;
    guiStarten();
    Simulation s;
    int fehlerhaft = 0;
    if (const int st = simulationOeffnen(a, programmOrdner, aus, s.doc, s.ue, &s.ansichten, &fehlerhaft); st != ERFOLG)
        return st;
    tiefeSterneVorbereiten(s, programmOrdner, aus);
    if (s.doc.uebersetzt)
        if (const int st = ticken(s.doc, a.bis, a.zurueck, aus); st != ERFOLG) return st;
    if (const int st = laufPruefen(s, aus); st != ERFOLG) return st;
    kameraZurRuhe(s, a);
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
    const double richtung = a.zurueck ? -1 : 1;
    const long long anzahl =
        static_cast<long long>(std::floor(std::fabs(laufZiel(a.bis, a.zurueck)) / a.bild.alle + 1e-9)) + 1;
    if (video) {
        if (!zielPruefen(a.bild.ausgabe, aus)) return AUFRUF_ODER_DATEI;
    } else {
        for (long long n = 0; n < anzahl; ++n)
            if (!zielPruefen(musterDatei(a.bild.ausgabe, n), aus)) return AUFRUF_ODER_DATEI;
    }
    guiStarten();
    Simulation s;
    int fehlerhaft = 0;
    if (const int st = simulationOeffnen(a, programmOrdner, aus, s.doc, s.ue, &s.ansichten, &fehlerhaft); st != ERFOLG)
        return st;
    // The whole film must be able to end, not only each picture's stretch.
    if (const int st = ganzenLaufPruefen(s.doc, richtung * static_cast<double>(anzahl - 1) * a.bild.alle, a.zurueck, aus);
        st != ERFOLG)
        return st;
    tiefeSterneVorbereiten(s, programmOrdner, aus);
    std::unique_ptr<Videoausgabe> film;
    std::unique_ptr<Bildfolge> folge;
    if (video)
        film = std::make_unique<Videoausgabe>(a.bild.ausgabe, a.bild.breite, a.bild.hoehe);
    else
        folge = std::make_unique<Bildfolge>();

    long long geschrieben = 0;
    bool angehalten = false;  // a "Pause" stopped the time; only the camera may still move
    for (long long n = 0; n < anzahl; ++n) {
        const double ziel = richtung * n * a.bild.alle;
        if (s.doc.uebersetzt && !angehalten)
            if (const int st = ticken(s.doc, ziel, a.zurueck, aus); st != ERFOLG) return st;
        if (const int st = laufPruefen(s, aus); st != ERFOLG) return st;
        const bool flug = kamerasWeiter(s, a, n == 0);
        // A picture for the writer is handed over whole: the writing thread is its only owner and
        // frees it itself (a shared copy left the last free to whichever thread came last).
        QImage bild = bildZeichnen(s, a, aus);
        if (video) {
            if (!film->bild(bild)) break;
        } else if (!folge->schreiben(std::move(bild), musterDatei(a.bild.ausgabe, n), aus)) {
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
    if (folge && !folge->warten(aus)) return AUFRUF_ODER_DATEI;
    if (video && !film->abschliessen()) {
        aus.meldung << "ffmpeg konnte das Video " << zitiert(a.bild.ausgabe) << " nicht schreiben.\n";
        return AUFRUF_ODER_DATEI;
    }
    aus.ergebnis << geschrieben << " Bilder geschrieben (" << a.bild.breite << " x " << a.bild.hoehe << " Pixel).\n";
    return endStatus(s.doc, fehlerhaft, aus);
}

}  // namespace umw::batch
