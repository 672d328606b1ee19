#include "PicturePacker.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <memory>

#include "Files.h"

namespace glimora::packer {
namespace {

cairo_status_t appendToString(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

struct GObjectRelease {
    void operator()(RsvgHandle* handle) const { g_object_unref(handle); }
};
struct SurfaceRelease {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct ContextRelease {
    void operator()(cairo_t* context) const { cairo_destroy(context); }
};

std::string takeMessage(GError* error) {
    std::string message = error != nullptr ? error->message : "unknown error";
    if (error != nullptr) g_error_free(error);
    return message;
}

}  // namespace

// The font libraries behind the SVG renderer keep their configuration for the life of the process on purpose,
// and set it up on a thread of their own, guarded by locks of libraries the sanitisers cannot see into. Sanitised
// builds are told so, instead of every program that draws a caption failing. The picture library also takes two
// of its own locks in either order on the one thread that draws.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
extern "C" const char* __tsan_default_suppressions() {
    return "race:libfontconfig.so\nrace:libpangoft2-1.0.so\nrace:libglib-2.0.so\ndeadlock:libcairo.so\n";
}
extern "C" const char* __tsan_default_options() {
    return "print_suppressions=0";
}

std::string PicturePacker::renderPng(const std::string& svg, int pixelWidth, int pixelHeight,
                                     const std::string& where) {
    GError* error = nullptr;
    std::unique_ptr<RsvgHandle, GObjectRelease> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
    if (!handle) throw PackError(where + ": the SVG cannot be read: " + takeMessage(error));

    std::unique_ptr<cairo_surface_t, SurfaceRelease> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixelWidth, pixelHeight));
    std::unique_ptr<cairo_t, ContextRelease> context(cairo_create(surface.get()));
    const RsvgRectangle viewport{0, 0, static_cast<double>(pixelWidth), static_cast<double>(pixelHeight)};
    if (!rsvg_handle_render_document(handle.get(), context.get(), &viewport, &error)) {
        throw PackError(where + ": the SVG cannot be drawn: " + takeMessage(error));
    }
    cairo_surface_flush(surface.get());

    std::string png;
    if (cairo_surface_write_to_png_stream(surface.get(), appendToString, &png) != CAIRO_STATUS_SUCCESS) {
        throw PackError(where + ": the PNG cannot be written");
    }
    return png;
}

}  // namespace glimora::packer
