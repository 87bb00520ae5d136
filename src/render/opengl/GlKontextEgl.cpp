// Mesa's EGL without any window system: works with and without an X server, so batch pictures,
// tests and CI get textured bodies too.
#include <EGL/egl.h>
#include <EGL/eglext.h>

#include "render/opengl/GlKontext.h"

#ifndef EGL_PLATFORM_SURFACELESS_MESA
#define EGL_PLATFORM_SURFACELESS_MESA 0x31DD
#endif

namespace umw {

namespace {

// One display per process, initialised once and never terminated: terminating it would pull
// the ground from under every other context of the process.
EGLDisplay eglAnzeige(std::string& grund) {
    static EGLDisplay anzeige = EGL_NO_DISPLAY;
    static std::string fehler;
    static bool versucht = false;
    if (!versucht) {
        versucht = true;
        const char* erweiterungen = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
        auto holen = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
        if (!erweiterungen || std::string(erweiterungen).find("EGL_MESA_platform_surfaceless") == std::string::npos || !holen) {
            fehler = "EGL ohne Oberfläche (Mesa) nicht vorhanden";
        } else {
            EGLDisplay d = holen(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
            EGLint major = 0, minor = 0;
            if (d == EGL_NO_DISPLAY || !eglInitialize(d, &major, &minor))
                fehler = "EGL-Anzeige lässt sich nicht öffnen";
            else
                anzeige = d;
        }
    }
    grund = fehler;
    return anzeige;
}

class GlKontextEglImpl final : public GlKontext {
public:
    GlKontextEglImpl(EGLDisplay d, EGLContext k) : anzeige_(d), kontext_(k) {}
    ~GlKontextEglImpl() override {
        if (eglGetCurrentContext() == kontext_) eglMakeCurrent(anzeige_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(anzeige_, kontext_);
    }
    void freigeben() override { eglMakeCurrent(anzeige_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT); }
    std::string beschreibung() const override { return "EGL ohne Oberfläche"; }

protected:
    bool aktuellMachen() override {
        return eglBindAPI(EGL_OPENGL_API) && eglMakeCurrent(anzeige_, EGL_NO_SURFACE, EGL_NO_SURFACE, kontext_);
    }
    void* funktion(const char* name) override { return reinterpret_cast<void*>(eglGetProcAddress(name)); }

private:
    EGLDisplay anzeige_;
    EGLContext kontext_;
};

}  // namespace

std::unique_ptr<GlKontext> glKontextEgl(std::string& grund) {
    EGLDisplay d = eglAnzeige(grund);
    if (d == EGL_NO_DISPLAY) return nullptr;
    const char* erweiterungen = eglQueryString(d, EGL_EXTENSIONS);
    if (!erweiterungen || std::string(erweiterungen).find("EGL_KHR_surfaceless_context") == std::string::npos) {
        grund = "EGL kann keinen Kontext ohne Oberfläche aktivieren";
        return nullptr;
    }
    // Pbuffer configurations: the default asks for windows, of which there are none.
    const EGLint merkmale[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT,
                               EGL_RED_SIZE,     8,               EGL_GREEN_SIZE,      8,
                               EGL_BLUE_SIZE,    8,               EGL_DEPTH_SIZE,      24,
                               EGL_NONE};
    EGLConfig konfiguration = nullptr;
    EGLint anzahl = 0;
    if (!eglBindAPI(EGL_OPENGL_API) || !eglChooseConfig(d, merkmale, &konfiguration, 1, &anzahl) || anzahl < 1) {
        grund = "EGL bietet keine OpenGL-Konfiguration an";
        return nullptr;
    }
    // Without a version the context is a compatibility one: immediate mode and vertex arrays.
    EGLContext k = eglCreateContext(d, konfiguration, EGL_NO_CONTEXT, nullptr);
    if (k == EGL_NO_CONTEXT) {
        grund = "EGL-Kontext lässt sich nicht anlegen";
        return nullptr;
    }
    grund.clear();
    return std::make_unique<GlKontextEglImpl>(d, k);
}

}  // namespace umw
