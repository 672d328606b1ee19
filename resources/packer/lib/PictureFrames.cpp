/*
 * Finds the frame lines of each picture in the manifest. For each row, readPictureFrames fills in
 * the SVG template and hands the text to readDrawing, which parses it and lets collect walk the
 * elements recursively. One Drawing is passed down the walk and gathers the large stroked
 * rectangles in document order. Pictures with frame lines, or with nothing but a caption, go into
 * the map by name.
 */
#include "PictureFrames.h"

#include <pugixml.hpp>

#include <charconv>
#include <string>

#include "Files.h"
#include "Tsv.h"

namespace glimora::packer {

namespace {

// Reads the number at the start of an attribute, so "12px" gives 12. When the attribute is missing
// or does not start with a number, from_chars leaves `value` alone and the result is `otherwise`.
double number(const pugi::xml_node& node, const char* name, double otherwise = 0) {
    const std::string_view text = node.attribute(name).as_string();
    double value = otherwise;
    if (!text.empty()) std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// A missing width or opacity counts as 1, as SVG defines, while a missing stroke means no line.
// Only the rectangle's own attributes are read, not those of a group around it.
bool stroked(const pugi::xml_node& rect) {
    const std::string_view stroke = rect.attribute("stroke").as_string();
    return !stroke.empty() && stroke != "none" && number(rect, "stroke-width", 1) > 0 &&
           number(rect, "stroke-opacity", 1) > 0 && number(rect, "opacity", 1) > 0;
}

// A line drawn in dashes: a seam stitched along the picture's edge.
bool dashed(const pugi::xml_node& rect) {
    const std::string_view dashes = rect.attribute("stroke-dasharray").as_string();
    return !dashes.empty() && dashes != "none";
}

// Walks the drawing's elements; a group that moves or scales what it holds draws in points of its own, and its
// rectangles frame no picture.
void collect(const pugi::xml_node& node, double width, double height, Drawing& drawing) {
    for (const pugi::xml_node child : node.children()) {
        // Skips comments and the character data inside text elements, which have no attributes to
        // look at.
        if (child.type() != pugi::node_element) continue;
        const std::string_view name = child.name();
        if (name != "text" && name != "tspan" && name != "g" && name != "title" && name != "desc")
            drawing.lettersOnly = false;
        if (!child.attribute("transform").empty()) {
            Drawing inner;
            collect(child, width, height, inner);
            drawing.lettersOnly = drawing.lettersOnly && inner.lettersOnly;
            continue;
        }
        if (name == "rect" && stroked(child)) {
            // The radius falls back from rx to ry and then to 0: with no rx and ry="6" it is 6. A
            // missing fill counts as filled, since SVG then paints the shape black.
            const FrameLine line{.x = number(child, "x"),
                                 .y = number(child, "y"),
                                 .width = number(child, "width"),
                                 .height = number(child, "height"),
                                 .radius = number(child, "rx", number(child, "ry")),
                                 .stroke = number(child, "stroke-width", 1),
                                 .filled = std::string_view(child.attribute("fill").as_string()) != "none",
                                 .stitched = dashed(child)};
            // Both sides must reach half: in a 200 x 100 picture a 100 x 50 rectangle is kept, but
            // one of 99 x 100 is not.
            if (line.width >= width / 2 && line.height >= height / 2) drawing.lines.push_back(line);
        }
        collect(child, width, height, drawing);
    }
}

}  // namespace

Drawing readDrawing(std::string_view svg, double width, double height, const std::string& where) {
    pugi::xml_document document;
    if (!document.load_buffer(svg.data(), svg.size())) throw PackError(where + ": the SVG cannot be read");
    // The flag has to start as true because collect only ever clears it. The walk starts from the
    // root's children, so the svg element itself does not count as a shape.
    Drawing drawing{.lines = {}, .lettersOnly = true};
    collect(document.document_element(), width, height, drawing);
    return drawing;
}

std::map<std::string, FramedPicture, std::less<>> readPictureFrames(const std::filesystem::path& picturesFolder) {
    const auto palette =
        PicturePacker::readPalette(parseTsv(readFile(picturesFolder / "palette.tsv"), "pictures/palette.tsv"));
    const auto pictures =
        PicturePacker::readManifest(parseTsv(readFile(picturesFolder / "manifest.tsv"), "pictures/manifest.tsv"));
    // Filled-in text differs from row to row, but the raw template does not, so each template file
    // is read once and shared by the rows that name it.
    std::map<std::string, std::string, std::less<>> templates;
    std::map<std::string, FramedPicture, std::less<>> framed;
    for (const PictureRow& picture : pictures) {
        auto found = templates.find(picture.templateName);
        if (found == templates.end())
            found = templates
                        .emplace(picture.templateName,
                                 readFile(picturesFolder / "templates" / (picture.templateName + ".svg")))
                        .first;
        Drawing drawing = readDrawing(PicturePacker::svgFor(picture, found->second, palette), picture.width,
                                      picture.height, picture.where);
        // A drawing without any elements also leaves lettersOnly true, so the row must have
        // caption text as well.
        const bool caption = drawing.lettersOnly && !picture.caption.empty();
        if (!caption && drawing.lines.empty()) continue;
        // The button flag is decided by an exact match on the template's name, not by the shape
        // drawn. If a picture name came twice, emplace would keep the first.
        framed.emplace(
            picture.name,
            FramedPicture{.width = double(picture.width),
                          .height = double(picture.height),
                          .lettersOnly = caption,
                          .button = picture.templateName == "button" || picture.templateName == "button_flat" ||
                                    picture.templateName == "button_face" || picture.templateName == "button_small" ||
                                    picture.templateName == "button_box",
                          .lines = std::move(drawing.lines)});
    }
    return framed;
}

}  // namespace glimora::packer
