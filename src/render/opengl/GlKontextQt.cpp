// Qt's own context where the platform has OpenGL (a window system). Under the offscreen
// platform QOpenGLContext::create() fails, so it is not tried there.
#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QSurfaceFormat>

#include "render/opengl/GlKontext.h"

namespace umw {

namespace {

// Qt's context paired with an off-screen surface it owns; the surface is only the thing to make it
// current on, since drawing goes to the shared framebuffer.
class GlKontextQtImpl final : public GlKontext {
public:
    GlKontextQtImpl(std::unique_ptr<QOpenGLContext> k, std::unique_ptr<QOffscreenSurface> f)
        : kontext_(std::move(k)), flaeche_(std::move(f)) {}
    ~GlKontextQtImpl() override {
        // Released only when current on this thread; members then go in reverse order, the surface
        // before the context.
        if (QOpenGLContext::currentContext() == kontext_.get()) kontext_->doneCurrent();
    }
    void freigeben() override { kontext_->doneCurrent(); }
    std::string beschreibung() const override { return "Qt-OpenGL-Kontext"; }

protected:
    // A lost context fails here, so aktivieren returns false.
    bool aktuellMachen() override { return kontext_->isValid() && kontext_->makeCurrent(flaeche_.get()); }
    void* funktion(const char* name) override { return reinterpret_cast<void*>(kontext_->getProcAddress(name)); }

private:
    std::unique_ptr<QOpenGLContext> kontext_;
    std::unique_ptr<QOffscreenSurface> flaeche_;
};

}  // namespace

std::unique_ptr<GlKontext> glKontextQt(std::string& grund) {
    // A plain QCoreApplication or none makes qobject_cast return null, and no Qt context is tried.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        grund = "Qt-OpenGL braucht eine laufende Qt-Anwendung";
        return nullptr;
    }
    const QString plattform = QGuiApplication::platformName();
    // These platforms are refused before create() is called.
    if (plattform == "offscreen" || plattform == "minimal") {
        grund = "Qt-Plattform „" + plattform.toStdString() + "“ hat kein OpenGL";
        return nullptr;
    }
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    // Compatibility profile and 24-bit depth for the fixed-function drawing of the textured
    // bodies.
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    format.setDepthBufferSize(24);
    auto kontext = std::make_unique<QOpenGLContext>();
    kontext->setFormat(format);
    // An OpenGL ES context is refused as well, since only desktop OpenGL is wanted here.
    if (!kontext->create() || kontext->isOpenGLES()) {
        grund = "Qt-OpenGL-Kontext lässt sich nicht anlegen";
        return nullptr;
    }
    auto flaeche = std::make_unique<QOffscreenSurface>();
    // The surface takes the format the context actually got, not the one requested.
    flaeche->setFormat(kontext->format());
    flaeche->create();
    // One trial activation, then doneCurrent, so the thread holds no context until aktivieren.
    if (!flaeche->isValid() || !kontext->makeCurrent(flaeche.get())) {
        grund = "Qt-OpenGL-Kontext lässt sich nicht aktivieren";
        return nullptr;
    }
    kontext->doneCurrent();
    grund.clear();
    return std::make_unique<GlKontextQtImpl>(std::move(kontext), std::move(flaeche));
}

}  // namespace umw
