// Sprites: a textured quad anchored at its centre, cut from its texture by a rectangle (in points; width 0 draws
// nothing), flipped or tinted without affecting children. Sprite frames name such cuts; the frame cache loads them
// from property lists. A batch node draws many sprites of one texture at once.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Node.h"
#include "engine/Texture.h"

namespace engine {

class SpriteFrame : public Object {
public:
    static RefPtr<SpriteFrame> create(Texture2D* texture, Rect rectInPoints);
    static RefPtr<SpriteFrame> create(Texture2D* texture, Rect rectInPoints, bool rotated, Point offset,
                                      Size originalSize);
    Texture2D* getTexture() const { return m_texture.get(); }
    const Rect& getRect() const { return m_rect; }
    bool isRotated() const { return m_rotated; }
    Point getOffset() const { return m_offset; }
    Size getOriginalSize() const { return m_originalSize; }

private:
    RefPtr<Texture2D> m_texture;
    Rect m_rect;
    bool m_rotated = false;
    Point m_offset;
    Size m_originalSize;
};

class Sprite : public Node {
public:
    // Each returns null when the image cannot be loaded.
    static RefPtr<Sprite> create();
    static RefPtr<Sprite> create(const std::string& file);
    static RefPtr<Sprite> create(const std::string& file, Rect rect);
    static RefPtr<Sprite> createWithTexture(Texture2D* texture);
    static RefPtr<Sprite> createWithTexture(Texture2D* texture, Rect rect);
    static RefPtr<Sprite> createWithSpriteFrame(SpriteFrame* frame);
    static RefPtr<Sprite> createWithSpriteFrameName(const std::string& name);

    Sprite();
    ~Sprite() override;

    // Re-initialisation keeps the node in its tree; each returns false when nothing could be loaded.
    virtual bool init();
    virtual bool initWithFile(const std::string& file);
    virtual bool initWithFile(const std::string& file, Rect rect);
    virtual bool initWithTexture(Texture2D* texture);
    virtual bool initWithTexture(Texture2D* texture, Rect rect);
    virtual bool initWithSpriteFrame(SpriteFrame* frame);
    virtual bool initWithSpriteFrameName(const std::string& name);

    virtual void setTexture(Texture2D* texture);
    Texture2D* getTexture() const { return m_texture.get(); }
    // The part of the texture shown, in points; also sets the content size.
    virtual void setTextureRect(Rect rect);
    void setTextureRect(Rect rect, bool rotated, Size untrimmedSize);
    const Rect& getTextureRect() const { return m_rect; }
    void setDisplayFrame(SpriteFrame* frame);
    bool isFrameDisplayed(const SpriteFrame* frame) const;
    RefPtr<SpriteFrame> displayFrame() const;

    void setFlipX(bool flip);
    void setFlipY(bool flip);
    bool isFlipX() const { return m_flipX; }
    bool isFlipY() const { return m_flipY; }

    // Additive blending (glow effects) instead of the normal alpha blending.
    void setAdditiveBlending(bool additive) { m_additive = additive; }

    void draw() override;
    const char* kindName() const override { return "Sprite"; }

    // The file the texture came from, or "" (used by the automation listing).
    const std::string& sourceName() const;
    // The name of the sheet's frame the sprite was made from by name, or "" (for the listing too).
    const std::string& frameName() const { return m_frameName; }

protected:
    RefPtr<Texture2D> m_texture;
    Rect m_rect;
    bool m_rectRotated = false;
    bool m_flipX = false, m_flipY = false;
    bool m_additive = false;
    Point m_frameOffset;
    Size m_untrimmedSize;

private:
    // The part of the cut that has ink (Texture2D::inkedPart), kept for the texture and cut it was found for.
    Texture2D::PixelBox inkedCut(Texture2D::PixelBox cut);
    const Texture2D* m_inkTexture = nullptr;
    Texture2D::PixelBox m_inkCut, m_inked;
    std::string m_frameName;
};

class SpriteFrameCache {
public:
    static SpriteFrameCache& shared();
    // Reads a property list of frames (a "frames" dictionary of name -> {frame, offset, rotated, sourceSize} and a
    // "metadata" dictionary naming the texture file beside it). Missing files log and add nothing.
    void addSpriteFramesWithFile(const std::string& plist);
    void addSpriteFramesWithFile(const std::string& plist, Texture2D* texture);
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    SpriteFrame* spriteFrameByName(const std::string& name) const;  // null when unknown
    void removeSpriteFrameByName(const std::string& name);
    void removeSpriteFramesFromFile(const std::string& plist);
    void removeUnusedSpriteFrames();
    void removeAll();

private:
    std::unordered_map<std::string, RefPtr<SpriteFrame>> m_frames;
    std::unordered_map<std::string, std::vector<std::string>> m_framesOfFile;
};

// A parent whose sprite children all use its texture and go out in one draw call.
class SpriteBatchNode : public Node {
public:
    static RefPtr<SpriteBatchNode> create(const std::string& file, unsigned capacity = 29);
    static RefPtr<SpriteBatchNode> createWithTexture(Texture2D* texture, unsigned capacity = 29);
    Texture2D* getTexture() const { return m_texture.get(); }
    void addChild(Node* child, int zOrder, int tag) override;
    using Node::addChild;
    void visit() override;
    const char* kindName() const override { return "SpriteBatchNode"; }

private:
    RefPtr<Texture2D> m_texture;
};

// A list of frames shown `delayPerUnit` seconds each.
class Animation : public Object {
public:
    static RefPtr<Animation> create(std::vector<RefPtr<SpriteFrame>> frames, float delayPerUnit, unsigned loops = 1);
    const std::vector<RefPtr<SpriteFrame>>& getFrames() const { return m_frames; }
    float getDelayPerUnit() const { return m_delay; }
    float getDuration() const { return m_delay * float(m_frames.size()); }
    unsigned getLoops() const { return m_loops; }
    void setRestoreOriginalFrame(bool restore) { m_restoreOriginal = restore; }
    bool getRestoreOriginalFrame() const { return m_restoreOriginal; }

private:
    std::vector<RefPtr<SpriteFrame>> m_frames;
    float m_delay = 0;
    unsigned m_loops = 1;
    bool m_restoreOriginal = false;
};

}  // namespace engine
