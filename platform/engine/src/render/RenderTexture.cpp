// Render targets: a texture with a framebuffer object, drawn into between begin and end. The framebuffer
// functions are extensions of GL ES 1.1 and are looked up at run time.
#include <EGL/egl.h>
#include <GLES/gl.h>
#include <GLES/glext.h>

#include "QuadBatcher.h"
#include "engine/Director.h"
#include "engine/Effects.h"
#include "engine/Log.h"
#include "engine/Storage.h"

namespace engine {
namespace {

// Near and far distance of the projection that begin sets: geometry with an eye-space z beyond
// 1024 either way is clipped.
constexpr float kDepthRange = 1024;
constexpr int kBytesPerPixel = 4;

// The five entry points are looked up separately, so each may be null. A target is set up only
// when all five are there, which is why begin and end call them without a check.
struct FramebufferFunctions {
    PFNGLGENFRAMEBUFFERSOESPROC gen = nullptr;
    PFNGLDELETEFRAMEBUFFERSOESPROC remove = nullptr;
    PFNGLBINDFRAMEBUFFEROESPROC bind = nullptr;
    PFNGLFRAMEBUFFERTEXTURE2DOESPROC attach = nullptr;
    PFNGLCHECKFRAMEBUFFERSTATUSOESPROC status = nullptr;
    bool available() const { return gen && remove && bind && attach && status; }
};

// The lookup runs once, at the first call, and its result is kept for the life of the process, a
// failed one too.
const FramebufferFunctions& framebuffers() {
    static const FramebufferFunctions f = [] {
        FramebufferFunctions r;
        r.gen = reinterpret_cast<PFNGLGENFRAMEBUFFERSOESPROC>(eglGetProcAddress("glGenFramebuffersOES"));
        r.remove = reinterpret_cast<PFNGLDELETEFRAMEBUFFERSOESPROC>(eglGetProcAddress("glDeleteFramebuffersOES"));
        r.bind = reinterpret_cast<PFNGLBINDFRAMEBUFFEROESPROC>(eglGetProcAddress("glBindFramebufferOES"));
        r.attach = reinterpret_cast<PFNGLFRAMEBUFFERTEXTURE2DOESPROC>(eglGetProcAddress("glFramebufferTexture2DOES"));
        r.status =
            reinterpret_cast<PFNGLCHECKFRAMEBUFFERSTATUSOESPROC>(eglGetProcAddress("glCheckFramebufferStatusOES"));
        return r;
    }();
    return f;
}

bool isAbsolute(const std::string& path) {
    return !path.empty() && path.front() == '/';
}

}  // namespace

RenderTexture::RenderTexture() = default;

// The destructor body runs before the members are released, so the framebuffer goes while the
// texture attached to it is still held. Deleting it needs the GL context to be current.
RenderTexture::~RenderTexture() {
    if (m_framebuffer && framebuffers().available()) {
        const GLuint name = m_framebuffer;
        framebuffers().remove(1, &name);
    }
}

// Takes points. At a scale of 1.5 a width of 33 gives 49.5 pixels: the texture is rounded to 50
// while the projection keeps 49.5, so nodes keep their exact places. Returns null when the set-up
// fails.
RefPtr<RenderTexture> RenderTexture::create(int width, int height) {
    const float scale = Director::shared().getContentScaleFactor();
    const Size pixels{float(width) * scale, float(height) * scale};
    auto target = make<RenderTexture>();
    if (!target->setUp(int(pixels.width + 0.5f), int(pixels.height + 0.5f), pixels)) return nullptr;
    return target;
}

// The texture has the frame's size, but the projection spans design pixels, so a scene draws here
// with its usual coordinates. A frame of 1920 by 1080 with a design width of 960 gives a view of
// 960 by 540. Without a GL view the design size serves for both.
RefPtr<RenderTexture> RenderTexture::createForScreen() {
    Director& director = Director::shared();
    const Size frame =
        director.getOpenGLView() ? director.getOpenGLView()->getFrameSize() : director.getWinSizeInPixels();
    const Size design = director.getWinSizeInPixels();
    // The window shows the design width across the frame and as much height as the frame's shape allows.
    const Size view{design.width, frame.width > 0 ? design.width * frame.height / frame.width : design.height};
    auto target = make<RenderTexture>();
    if (!target->setUp(int(frame.width + 0.5f), int(frame.height + 0.5f), view)) return nullptr;
    return target;
}

// Makes the texture, the framebuffer and the sprite that shows them. After a false return the
// object must not be drawn into; both factories drop it then.
bool RenderTexture::setUp(int pixelsWide, int pixelsHigh, Size viewPixels) {
    const FramebufferFunctions& fb = framebuffers();
    if (!fb.available() || pixelsWide <= 0 || pixelsHigh <= 0) {
        log("RenderTexture: framebuffers are not available");
        return false;
    }
    auto blank = Image::create(pixelsWide, pixelsHigh);
    // Nothing to keep: after a context loss the target comes back empty.
    m_texture = Texture2D::createUploaded(*blank, false);
    if (!m_texture) return false;

    // The binding found here is put back below rather than assumed to be 0, so a target can be
    // made while another one is being drawn into.
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING_OES, &previous);
    GLuint name = 0;
    fb.gen(1, &name);
    fb.bind(GL_FRAMEBUFFER_OES, name);
    fb.attach(GL_FRAMEBUFFER_OES, GL_COLOR_ATTACHMENT0_OES, GL_TEXTURE_2D, m_texture->glName(), 0);
    const GLenum status = fb.status(GL_FRAMEBUFFER_OES);
    fb.bind(GL_FRAMEBUFFER_OES, static_cast<GLuint>(previous));
    // Stored before the status is examined, so the destructor also deletes a framebuffer that
    // turned out incomplete.
    m_framebuffer = name;
    if (status != GL_FRAMEBUFFER_COMPLETE_OES) {
        log("RenderTexture: incomplete framebuffer (0x%x)", status);
        return false;
    }
    m_viewPixels = viewPixels;

    m_sprite = Sprite::createWithTexture(m_texture.get());
    // Framebuffer rows run from the bottom, pictures' rows from the top.
    m_sprite->setFlipY(true);
    addChild(m_sprite.get());
    return true;
}

// Redirects drawing until end. A second begin is ignored: saving the state again would overwrite
// the outer values with the target's own. The modelview matrix is left as it is, so callers push
// or reset it themselves.
void RenderTexture::begin() {
    if (m_drawing) return;
    m_drawing = true;
    // Waiting quads belong to the old framebuffer and must go out before the binding changes.
    render::QuadBatcher::shared().flush();
    glGetIntegerv(GL_FRAMEBUFFER_BINDING_OES, &m_oldFramebuffer);
    glGetIntegerv(GL_VIEWPORT, m_oldViewport);
    m_oldScissor = glIsEnabled(GL_SCISSOR_TEST) == GL_TRUE;
    // The scissor box is measured in the pixels of the old target and would cut this one in the
    // wrong place. Only the switch is saved, not the box.
    glDisable(GL_SCISSOR_TEST);
    framebuffers().bind(GL_FRAMEBUFFER_OES, m_framebuffer);
    glViewport(0, 0, m_texture->pixelsWide(), m_texture->pixelsHigh());
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glOrthof(0, m_viewPixels.width, 0, m_viewPixels.height, -kDepthRange, kDepthRange);
    glMatrixMode(GL_MODELVIEW);
}

void RenderTexture::beginWithClear(Color4F color) {
    begin();
    clear(color);
}

// Works inside a begin and end pair or alone, in which case it opens and closes one itself. The GL
// clear colour is put back afterwards.
void RenderTexture::clear(Color4F color) {
    const bool wasDrawing = m_drawing;
    if (!wasDrawing) begin();
    GLfloat previous[4];
    glGetFloatv(GL_COLOR_CLEAR_VALUE, previous);
    // Premultiplied, like everything drawn here.
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    // A colour of (1, 0.5, 0) with alpha 0.5 is cleared as (0.5, 0.25, 0, 0.5).
    glClear(GL_COLOR_BUFFER_BIT);
    glClearColor(previous[0], previous[1], previous[2], previous[3]);
    if (!wasDrawing) end();
}

// Undoes begin and does nothing without one, so the projection stack stays balanced.
void RenderTexture::end() {
    if (!m_drawing) return;
    m_drawing = false;
    // The flush must come before the old framebuffer is bound, or the last quads drawn for this
    // target would land in the old one.
    render::QuadBatcher::shared().flush();
    framebuffers().bind(GL_FRAMEBUFFER_OES, static_cast<GLuint>(m_oldFramebuffer));
    glViewport(m_oldViewport[0], m_oldViewport[1], m_oldViewport[2], m_oldViewport[3]);
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    if (m_oldScissor) glEnable(GL_SCISSOR_TEST);
}

RefPtr<Image> RenderTexture::newImage() const {
    if (!m_texture) return nullptr;
    // Done under the binding in force, before this framebuffer is bound: quads waiting for another
    // target still reach that one, and quads waiting for this one are in place before the read.
    render::QuadBatcher::shared().flush();
    const int w = m_texture->pixelsWide(), h = m_texture->pixelsHigh();
    std::vector<std::uint8_t> rows(std::size_t(w) * h * kBytesPerPixel);
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING_OES, &previous);
    framebuffers().bind(GL_FRAMEBUFFER_OES, m_framebuffer);
    // A row is a multiple of four bytes long, so this alignment adds no padding and the rows fit
    // the buffer exactly.
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    framebuffers().bind(GL_FRAMEBUFFER_OES, static_cast<GLuint>(previous));

    // Top row first, and straight alpha, as pictures are kept.
    auto image = Image::create(w, h);
    const std::size_t stride = std::size_t(w) * kBytesPerPixel;
    for (int y = 0; y < h; ++y) {
        // With three rows, picture row 0 comes from framebuffer row 2.
        const std::uint8_t* src = &rows[std::size_t(h - 1 - y) * stride];
        std::uint8_t* dst = image->data() + std::size_t(y) * stride;
        for (std::size_t i = 0; i < stride; i += kBytesPerPixel) {
            const unsigned a = src[i + 3];
            for (int c = 0; c < 3; ++c) {
                // Divides the alpha back out: 64 at alpha 128 becomes 127. Alpha 0 would divide by
                // zero and 255 changes nothing, so both copy the value. The cap catches a channel
                // brighter than its alpha: 200 at alpha 100 would give 510.
                dst[i + c] = (a == 0 || a == 255) ? src[i + c]
                                                  : static_cast<std::uint8_t>(std::min(255u, src[i + c] * 255u / a));
            }
            dst[i + 3] = static_cast<std::uint8_t>(a);
        }
    }
    return image;
}

bool RenderTexture::saveToFile(const std::string& path) const {
    auto image = newImage();
    if (!image) return false;
    // A relative path lands in the writable folder; an absolute one is used as given.
    const std::string full = isAbsolute(path) ? path : FileUtils::shared().getWritablePath() + path;
    return image->saveToFile(full, false);
}

}  // namespace engine
