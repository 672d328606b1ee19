#include "PicturePacker.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <charconv>
#include <memory>
#include <set>

#include "Files.h"
#include "SvgTemplate.h"

namespace glimora::packer {
namespace {

// Large enough for any screen of the game (480 x 320 points) with room for tall scroll backgrounds.
constexpr int kMaxPoints = 2048;

int readDimension(std::string_view text, const std::string& where) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value <= 0 || value > kMaxPoints) {
        throw PackError(where + ": bad size \"" + std::string(text) + "\"");
    }
    return value;
}

std::map<std::string, std::string, std::less<>> readColours(std::string_view text, const std::string& where) {
    std::map<std::string, std::string, std::less<>> colours;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(';', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view pair = text.substr(start, end - start);
        start = end + 1;
        if (pair.empty()) continue;
        const std::size_t equals = pair.find('=');
        if (equals == std::string_view::npos || equals == 0 || equals + 1 == pair.size()) {
            throw PackError(where + ": colour \"" + std::string(pair) + "\" is not slot=colour");
        }
        colours.emplace(std::string(pair.substr(0, equals)), std::string(pair.substr(equals + 1)));
    }
    return colours;
}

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

std::vector<PictureRow> PicturePacker::readManifest(const Tsv& manifest) {
    std::vector<PictureRow> pictures;
    std::set<std::string> names;
    for (const auto& row : manifest.rows) {
        PictureRow picture;
        picture.where = manifest.source + ":" + std::to_string(row.line);
        picture.name = manifest.cell(row, "name");
        checkResourcePath(picture.path(), picture.where);
        if (!names.insert(picture.name).second)
            throw PackError(picture.where + ": " + picture.name + " is drawn twice");

        const std::string& size = manifest.cell(row, "size");
        const std::size_t cross = size.find('x');
        if (cross == std::string::npos) throw PackError(picture.where + ": size must read WxH");
        picture.width = readDimension(std::string_view(size).substr(0, cross), picture.where);
        picture.height = readDimension(std::string_view(size).substr(cross + 1), picture.where);

        picture.templateName = manifest.cell(row, "template");
        checkResourcePath(picture.templateName, picture.where);
        picture.colours = readColours(manifest.cell(row, "colours"), picture.where);
        picture.caption = manifest.cell(row, "caption");
        if (picture.caption.find_first_of("\n\t") != std::string::npos) {
            throw PackError(picture.where + ": a caption is one line");
        }
        picture.ship = parseShip(manifest.cell(row, "ship"), picture.where);
        pictures.push_back(std::move(picture));
    }
    return pictures;
}

std::map<std::string, std::string, std::less<>> PicturePacker::readPalette(const Tsv& palette) {
    std::map<std::string, std::string, std::less<>> colours;
    for (const auto& row : palette.rows) {
        colours[palette.cell(row, "name")] = palette.cell(row, "colour");
    }
    return colours;
}

std::string PicturePacker::svgFor(const PictureRow& picture, const std::string& templateText,
                                  const std::map<std::string, std::string, std::less<>>& palette) {
    TemplateValues values;
    values.width = picture.width;
    values.height = picture.height;
    values.caption = picture.caption;
    values.colours = picture.colours;
    values.palette = palette;
    return fillTemplate(templateText, values, picture.where + " (" + picture.templateName + ".svg)");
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
