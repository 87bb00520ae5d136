// Textured bodies off screen (EGL on llvmpipe here): one large body, and a frame's worth of
// bodies at their usual sizes. Warm-up runs first: llvmpipe compiles its shaders on first use.
#include <benchmark/benchmark.h>

#include <QImage>
#include <cmath>

#include "render/opengl/TexturZeichner.h"
#include "script/SonnenSystemTabelle.h"

namespace umw {
namespace {

constexpr double AE = 149597870691.0;

TexturZeichner& zeichner() {
    static TexturZeichner z(UMW_PROGRAMMORDNER);
    return z;
}

TexturKoerper koerper(const SonnenSystemEintrag& e, vektor ort) {
    return {ort, e.radius, e.polRektaszension, e.polDeklination, e.nullMeridian, e.rotation, e.textur};
}

// A camera 4 radii from the body on the Sun's side, looking at it.
TexturKamera kameraVor(const TexturKoerper& k) {
    TexturKamera c;
    const double l = std::hypot(k.ort.x, k.ort.y);
    c.sicht = {k.ort.x / l, k.ort.y / l, 0};
    c.position = {k.ort.x - 4 * k.radius * c.sicht.x, k.ort.y - 4 * k.radius * c.sicht.y, 0};
    c.unten = {0, 0, -1};
    c.rechts = {-c.sicht.y, c.sicht.x, 0};  // down x view
    return c;
}

void EinKoerper512(benchmark::State& state) {
    const TexturKoerper k = koerper(*sonnenSystemEintrag("Erde"), {AE, 0.3 * AE, 0});
    const TexturKamera c = kameraVor(k);
    QImage bild(1024, 768, QImage::Format_RGB32);
    bild.fill(0xff000020);
    for (int i = 0; i < 5; ++i) zeichner().zeichnen(bild, 256, 128, 492, 492, k, c, {});
    for (auto _ : state) {
        // 492 + 2 x 10 pixels of margin: 512 x 512 rendered, read back and merged
        if (!zeichner().zeichnen(bild, 256, 128, 492, 492, k, c, {})) state.SkipWithError("kein OpenGL");
        benchmark::ClobberMemory();
    }
}
BENCHMARK(EinKoerper512)->Unit(benchmark::kMillisecond);

// All 15 bodies at typical frame sizes (most below 20 pixels): the extra cost of a frame that
// shows them textured instead of as discs.
void FuenfzehnKoerper(benchmark::State& state) {
    const int radien[15] = {60, 4, 9, 10, 7, 6, 24, 20, 8, 8, 2, 3, 3, 4, 4};
    QImage bild(1280, 800, QImage::Format_RGB32);
    bild.fill(0xff000020);
    auto frame = [&] {
        for (int i = 0; i < 15; ++i) {
            const SonnenSystemEintrag& e = SonnenSystemTabelle[i];
            const TexturKoerper k = koerper(e, {AE * (1 + i), AE * 0.2 * i, 0});
            const int r = radien[i], x = 80 + 80 * i, y = 400;
            zeichner().zeichnen(bild, x - r, y - r, 2 * r, 2 * r, k, kameraVor(k), {2460000.5});
        }
    };
    for (int i = 0; i < 3; ++i) frame();
    for (auto _ : state) {
        frame();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(FuenfzehnKoerper)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace umw
