// Sprite frames and the frame cache. Frame lists are property lists whose rectangles are in texture pixels; the
// frames keep them in points.
#include <cstdio>

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/PropertyList.h"
#include "engine/Sprite.h"

namespace engine {
namespace {

float contentScale() {
    return Director::shared().getContentScaleFactor();
}

// "{x,y}" and "{{x,y},{w,h}}" as written in frame lists; missing numbers read 0.
Point parsePoint(const std::string& text) {
    Point p;
    // Spaces in the format match any run of blanks, including none, so "{3,4}" and "{ 3, 4 }" both
    // give (3, 4). Scanning stops at the first mismatch and leaves the remaining fields at their
    // initial value.
    std::sscanf(text.c_str(), " { %f , %f", &p.x, &p.y);
    return p;
}

Rect parseRect(const std::string& text) {
    Rect r;
    std::sscanf(text.c_str(), " { { %f , %f } , { %f , %f", &r.origin.x, &r.origin.y, &r.size.width, &r.size.height);
    return r;
}

// A key with no String under it reads as 0, so an incomplete entry still yields a frame.
float number(const Dictionary& d, std::string_view key) {
    const String* s = d.get<String>(key);
    return s ? s->floatValue() : 0;
}

bool flag(const Dictionary& d, std::string_view key) {
    const String* s = d.get<String>(key);
    return s && s->boolValue();
}

// One entry of "frames", in pixels, in either the newer keyed layout or the older numbered one.
struct PixelFrame {
    Rect rect;
    Point offset;
    Size original;
    bool rotated = false;
};

PixelFrame readFrame(const Dictionary& d) {
    PixelFrame f;
    if (d.objectForKey("frame") || d.objectForKey("textureRect")) {
        // When both keys are present, "textureRect" wins, and the choice also decides which names
        // the offset, rotation and source size are read from.
        const bool newer = d.objectForKey("textureRect") != nullptr;
        f.rect = parseRect(d.valueForKey(newer ? "textureRect" : "frame"));
        f.offset = parsePoint(d.valueForKey(newer ? "spriteOffset" : "offset"));
        f.rotated = flag(d, newer ? "textureRotated" : "rotated");
        // The size is written as "{w,h}", the same shape as a point, so the point parser reads it.
        const Point source = parsePoint(d.valueForKey(newer ? "spriteSourceSize" : "sourceSize"));
        f.original = {source.x, source.y};
    } else {
        f.rect = Rect{number(d, "x"), number(d, "y"), number(d, "width"), number(d, "height")};
        f.offset = {number(d, "offsetX"), number(d, "offsetY")};
        f.original = {number(d, "originalWidth"), number(d, "originalHeight")};
    }
    // One missing or non-positive dimension replaces both: a 40 x 20 rectangle without a source
    // size gets 40 x 20 as its original size.
    if (f.original.width <= 0 || f.original.height <= 0) f.original = f.rect.size;
    return f;
}

// Keeps the trailing slash so that a file name can be appended directly: "ui/a.plist" gives "ui/",
// and a path without a slash gives an empty string.
std::string folderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string withExtension(const std::string& path, std::string_view extension) {
    const auto dot = path.find_last_of('.');
    const auto slash = path.find_last_of('/');
    // A dot counts only after the last slash: "v1.2/hero" has no extension and becomes
    // "v1.2/hero.png", while "ui/a.plist" becomes "ui/a.png".
    const bool hasDot = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    return (hasDot ? path.substr(0, dot) : path) + std::string(extension);
}

}  // namespace

RefPtr<SpriteFrame> SpriteFrame::create(Texture2D* texture, Rect rectInPoints) {
    return create(texture, rectInPoints, false, Point{}, rectInPoints.size);
}

RefPtr<SpriteFrame> SpriteFrame::create(Texture2D* texture, Rect rectInPoints, bool rotated, Point offset,
                                        Size originalSize) {
    auto frame = make<SpriteFrame>();
    frame->m_texture = texture;
    frame->m_rect = rectInPoints;
    frame->m_rotated = rotated;
    frame->m_offset = offset;
    frame->m_originalSize = originalSize;
    return frame;
}

SpriteFrameCache& SpriteFrameCache::shared() {
    static SpriteFrameCache cache;
    // A director reset forgets the frames along with the textures.
    static const bool registered = [] {
        // The cache is a static local, so the lambda uses it without a capture.
        Director::shared().addService(nullptr, [] { cache.removeAll(); });
        return true;
    }();
    (void)registered;
    return cache;
}

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
    addSpriteFramesWithFile(plist, nullptr);
}

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, Texture2D* texture) {
    RefPtr<Dictionary> root = readPropertyListDictionary(plist);
    if (!root) {
        log("SpriteFrameCache: cannot read %s", plist.c_str());
        return;
    }
    const Dictionary* frames = root->get<Dictionary>("frames");
    if (!frames) {
        log("SpriteFrameCache: %s has no frames", plist.c_str());
        return;
    }
    if (!texture) {
        std::string file;
        if (const Dictionary* metadata = root->get<Dictionary>("metadata")) {
            file = metadata->valueForKey("realTextureFileName");
            if (file.empty()) file = metadata->valueForKey("textureFileName");
        }
        // A name from the metadata is relative to the list's own folder; without one, the picture
        // is expected beside the list under the same base name.
        file = file.empty() ? withExtension(plist, ".png") : folderOf(plist) + file;
        texture = TextureCache::shared().addImage(file);
        if (!texture) {
            log("SpriteFrameCache: no texture %s for %s", file.c_str(), plist.c_str());
            return;
        }
    }
    const float scale = contentScale();
    // The entry is made only after every early return, so a failed load changes neither map.
    auto& names = m_framesOfFile[plist];
    for (const auto& entry : *frames) {
        const auto* d = dynamic_cast<const Dictionary*>(entry.value.get());
        if (!d) continue;
        const PixelFrame f = readFrame(*d);
        // With a scale of 2, a pixel rectangle at (10, 20) of 64 x 32 becomes (5, 10) of 32 x 16
        // in points.
        const Rect rect{f.rect.origin * (1 / scale), f.rect.size * (1 / scale)};
        // A name already in the map now leads to the new frame.
        m_frames[entry.key] =
            SpriteFrame::create(texture, rect, f.rotated, f.offset * (1 / scale), f.original * (1 / scale));
        names.push_back(entry.key);
    }
}

// Frames added here are not listed under any file; a null frame is ignored.
void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (frame) m_frames[name] = frame;
}

// The pointer is borrowed from the cache, so a caller that keeps it past a removal needs its own
// reference.
SpriteFrame* SpriteFrameCache::spriteFrameByName(const std::string& name) const {
    auto found = m_frames.find(name);
    return found == m_frames.end() ? nullptr : found->second.get();
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
    m_frames.erase(name);
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist) {
    auto found = m_framesOfFile.find(plist);
    if (found == m_framesOfFile.end()) return;
    // Names already removed singly, or listed twice after a repeated load, are harmless here:
    // erasing an absent key does nothing.
    for (const std::string& name : found->second) m_frames.erase(name);
    m_framesOfFile.erase(found);
}

void SpriteFrameCache::removeUnusedSpriteFrames() {
    // A count of 1 means that the cache holds the only reference.
    std::erase_if(m_frames, [](const auto& entry) { return entry.second->referenceCount() == 1; });
}

void SpriteFrameCache::removeAll() {
    m_frames.clear();
    m_framesOfFile.clear();
}

}  // namespace engine
