/*
 * Keeps the part shared by both context kinds: an off-screen framebuffer with colour and depth
 * renderbuffers, grown on demand by aktivieren and bound before each drawing. The framebuffer
 * functions are looked up once through the subclass's funktion when the target is first made.
 * glKontextErzeugen picks the concrete context, trying Qt before EGL.
 */
#include "render/opengl/GlKontext.h"

#include <GL/gl.h>
#include <algorithm>
#include <GL/glext.h>

namespace umw {

// The framebuffer object that takes the place of a window's buffers; its functions come from
// the context (core since OpenGL 3.0, so libGL need not export them).
struct GlKontext::Ziel {
    // Filled through funktion in zielAnlegen; the target exists only when every one of these is
    // non-null.
    PFNGLGENFRAMEBUFFERSPROC genFramebuffers = nullptr;
    PFNGLBINDFRAMEBUFFERPROC bindFramebuffer = nullptr;
    PFNGLFRAMEBUFFERRENDERBUFFERPROC framebufferRenderbuffer = nullptr;
    PFNGLCHECKFRAMEBUFFERSTATUSPROC checkFramebufferStatus = nullptr;
    PFNGLGENRENDERBUFFERSPROC genRenderbuffers = nullptr;
    PFNGLBINDRENDERBUFFERPROC bindRenderbuffer = nullptr;
    PFNGLRENDERBUFFERSTORAGEPROC renderbufferStorage = nullptr;
    // rahmen names the framebuffer; farbe and tiefe name its colour and depth renderbuffers.
    GLuint rahmen = 0, farbe = 0, tiefe = 0;
};

bool GlKontext::aktivieren(int breite, int hoehe) {
    // The context must be current before any GL call below.
    if (breite < 1 || hoehe < 1 || !aktuellMachen()) return false;
    // A target of 100 x 80 asked for 120 x 60 takes b = 120, h = 80 and is reallocated at 150 x
    // 100.
    if (!ziel_ || breite > zielBreite_ || hoehe > zielHoehe_) {
        // Grow only, with some room, so a body that grows by a pixel per frame does not
        // reallocate every frame.
        const int b = std::max(breite, zielBreite_), h = std::max(hoehe, zielHoehe_);
        if (!zielAnlegen(b + b / 4, h + h / 4)) return false;
    }
    ziel_->bindFramebuffer(GL_FRAMEBUFFER, ziel_->rahmen);
    // The viewport covers only the requested size; the rest of a larger target goes unused.
    glViewport(0, 0, breite, hoehe);
    return true;
}

bool GlKontext::zielAnlegen(int breite, int hoehe) {
    // Lookups and names happen only on first creation; later calls keep the names and reallocate
    // the storage.
    if (!ziel_) {
        auto z = std::make_shared<Ziel>();
        z->genFramebuffers = reinterpret_cast<PFNGLGENFRAMEBUFFERSPROC>(funktion("glGenFramebuffers"));
        z->bindFramebuffer = reinterpret_cast<PFNGLBINDFRAMEBUFFERPROC>(funktion("glBindFramebuffer"));
        z->framebufferRenderbuffer =
            reinterpret_cast<PFNGLFRAMEBUFFERRENDERBUFFERPROC>(funktion("glFramebufferRenderbuffer"));
        z->checkFramebufferStatus =
            reinterpret_cast<PFNGLCHECKFRAMEBUFFERSTATUSPROC>(funktion("glCheckFramebufferStatus"));
        z->genRenderbuffers = reinterpret_cast<PFNGLGENRENDERBUFFERSPROC>(funktion("glGenRenderbuffers"));
        z->bindRenderbuffer = reinterpret_cast<PFNGLBINDRENDERBUFFERPROC>(funktion("glBindRenderbuffer"));
        z->renderbufferStorage = reinterpret_cast<PFNGLRENDERBUFFERSTORAGEPROC>(funktion("glRenderbufferStorage"));
        // If any lookup fails, ziel_ stays empty and the next aktivieren tries again.
        if (!z->genFramebuffers || !z->bindFramebuffer || !z->framebufferRenderbuffer || !z->checkFramebufferStatus ||
            !z->genRenderbuffers || !z->bindRenderbuffer || !z->renderbufferStorage)
            return false;
        z->genFramebuffers(1, &z->rahmen);
        z->genRenderbuffers(1, &z->farbe);
        z->genRenderbuffers(1, &z->tiefe);
        ziel_ = std::move(z);
    }
    Ziel& z = *ziel_;
    z.bindFramebuffer(GL_FRAMEBUFFER, z.rahmen);
    z.bindRenderbuffer(GL_RENDERBUFFER, z.farbe);
    z.renderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, breite, hoehe);
    z.framebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, z.farbe);
    z.bindRenderbuffer(GL_RENDERBUFFER, z.tiefe);
    z.renderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, breite, hoehe);
    z.framebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, z.tiefe);
    // On failure the size drops to zero, so the next aktivieren with any positive size
    // reallocates.
    if (z.checkFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE || glGetError() != GL_NO_ERROR) {
        zielBreite_ = zielHoehe_ = 0;
        return false;
    }
    zielBreite_ = breite;
    zielHoehe_ = hoehe;
    return true;
}

std::unique_ptr<GlKontext> glKontextErzeugen(std::string& grund) {
    std::string qtGrund, eglGrund;
    // EGL is tried only when Qt fails; the two reasons are joined with "; ".
    if (auto k = glKontextQt(qtGrund)) return k;
    if (auto k = glKontextEgl(eglGrund)) return k;
    grund = qtGrund + "; " + eglGrund;
    return nullptr;
}

}  // namespace umw
