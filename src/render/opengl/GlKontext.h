#pragma once

#include <memory>
#include <string>

namespace umw {

// A current OpenGL context (compatibility profile, so fixed-function drawing works) with an
// off-screen render target of w x h pixels: RGBA8 colour and a 24-bit depth buffer.
// Only the user-interface thread uses it.
class GlKontext {
public:
    virtual ~GlKontext() = default;

    // Makes the context current and its target at least w x h; the viewport is (0, 0, w, h).
    // False when the context is lost or the target cannot be made.
    bool aktivieren(int breite, int hoehe);
    // Releases the context from the thread.
    virtual void freigeben() = 0;
    // Which implementation and renderer, for messages.
    virtual std::string beschreibung() const = 0;

protected:
    virtual bool aktuellMachen() = 0;
    virtual void* funktion(const char* name) = 0;

private:
    bool zielAnlegen(int breite, int hoehe);

    struct Ziel;
    std::shared_ptr<Ziel> ziel_;
    int zielBreite_ = 0, zielHoehe_ = 0;
};

// Qt's context where the platform has one (a window system), else Mesa's EGL without a surface
// (the offscreen platform, the batch tool, tests). Null with the reasons in grund when neither works.
std::unique_ptr<GlKontext> glKontextErzeugen(std::string& grund);

// The two implementations, for tests and benchmarks that want one of them.
std::unique_ptr<GlKontext> glKontextQt(std::string& grund);
std::unique_ptr<GlKontext> glKontextEgl(std::string& grund);

}  // namespace umw
