// "film": one picture per interval of simulation time, as numbered pictures or piped to ffmpeg.
#include <QImage>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "BatchHilfen.h"

using namespace umw::batchtest;

namespace {

bool programmDa(const char* name) {
    return std::system((std::string("command -v ") + name + " > /dev/null 2>&1").c_str()) == 0;
}

// Output of a shell command (stdout), for ffprobe.
std::string ausgabeVon(const std::string& befehl) {
    std::string text;
    if (FILE* f = ::popen(befehl.c_str(), "r")) {
        char puffer[256];
        while (std::fgets(puffer, sizeof puffer, f)) text += puffer;
        ::pclose(f);
    }
    return text;
}

}  // namespace

// Every picture shows its own instant: the run keeps going from one picture to the next.
TEST(BatchFilm, JedesBildZeigtSeinenZeitpunkt) {
    const fs::path dir = ordner();
    const Ergebnis e = starten({"film", skript("bild.umw"), "--groesse", "160x100", "--alle", "1e6", "--bis",
                                "3.5e6", "--ausgabe", (dir / "f%03d.png").string()});
    ASSERT_EQ(e.status, 0) << e.fehler;
    EXPECT_TRUE(e.aus.find("4 Bilder geschrieben") != std::string::npos) << e.aus;
    EXPECT_TRUE(e.fehler.find("Pause") == std::string::npos) << e.fehler;
    QImage vorher;
    for (int n = 0; n < 4; ++n) {
        SCOPED_TRACE(n);
        QImage b;
        ASSERT_TRUE(b.load(QString::fromStdString((dir / ("f00" + std::to_string(n) + ".png")).string())));
        if (n > 0) {
            EXPECT_NE(b, vorher);  // the planet moved on
        }
        vorher = b;
    }
}

// The video path: runs only where ffmpeg is installed (the build does not need it); without it
// the test of the picture-sequence message runs instead.
TEST(BatchFilm, VideoMitFfmpeg) {
    if (!programmDa("ffmpeg")) GTEST_SKIP() << "ffmpeg ist nicht installiert";
    const fs::path dir = ordner();
    const fs::path video = dir / "film.mp4";
    // An odd size: the video needs even sides and gets a padded edge.
    const Ergebnis e = starten({"film", skript("bild.umw"), "--groesse", "161x101", "--alle", "1e6", "--bis",
                                "2.5e6", "--ausgabe", video.string()});
    ASSERT_EQ(e.status, 0) << e.fehler;
    EXPECT_TRUE(e.aus.find("3 Bilder geschrieben") != std::string::npos) << e.aus;
    // Only the finished video, no temporary name left over.
    std::vector<std::string> namen;
    for (const auto& d : fs::directory_iterator(dir))
        if (d.path().filename() != "stdout" && d.path().filename() != "stderr") namen.push_back(d.path().filename());
    EXPECT_EQ(namen, std::vector<std::string>{"film.mp4"});
    const std::string inhalt = lesen(video);
    ASSERT_GT(inhalt.size(), 12u);
    EXPECT_EQ(inhalt.substr(4, 4), "ftyp");  // an MP4 container
    if (programmDa("ffprobe")) {
        const std::string info =
            ausgabeVon("ffprobe -v error -count_frames -select_streams v:0 -show_entries "
                       "stream=nb_read_frames,width,height -of default=noprint_wrappers=1 '" +
                       video.string() + "'");
        EXPECT_TRUE(info.find("nb_read_frames=3") != std::string::npos) << info;
        EXPECT_TRUE(info.find("width=162") != std::string::npos) << info;
        EXPECT_TRUE(info.find("height=102") != std::string::npos) << info;
    }
}
