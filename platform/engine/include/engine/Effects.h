// Progress timers (radial and bar gauges), particle systems and render targets.
#pragma once

#include <string>

#include "engine/Sprite.h"

namespace engine {

class ProgressTimer : public Node {
public:
    enum class Type { Radial, Bar };

    static RefPtr<ProgressTimer> create(Sprite* sprite);
    explicit ProgressTimer(Sprite* sprite);

    void setType(Type type) { m_type = type; }
    Type getType() const { return m_type; }
    // 0 to 100.
    void setPercentage(float percent);
    float getPercentage() const { return m_percentage; }
    void setReverseDirection(bool reverse) { m_reverse = reverse; }
    // Radial: the centre of the sweep; bar: where the bar grows from (unit coordinates).
    void setMidpoint(Point midpoint) { m_midpoint = midpoint; }
    Point getMidpoint() const { return m_midpoint; }
    // Bar: which axes grow with the percentage, e.g. (1, 0) horizontal.
    void setBarChangeRate(Point rate) { m_barChangeRate = rate; }
    Sprite* getSprite() const { return m_sprite.get(); }
    void setOpacity(std::uint8_t opacity) override;
    void draw() override;
    const char* kindName() const override { return "ProgressTimer"; }

private:
    RefPtr<Sprite> m_sprite;
    Type m_type = Type::Radial;
    float m_percentage = 0;
    bool m_reverse = false;
    Point m_midpoint{0.5f, 0.5f};
    Point m_barChangeRate{1, 1};
};

// A small particle system read from a property list of emitter settings (duration, emission rate, life, speed,
// angle, gravity, start and end size and colour with variances, texture file).
class ParticleSystem : public Node {
public:
    // Null when the property list cannot be read.
    static RefPtr<ParticleSystem> create(const std::string& plist);

    void update(float dt) override;
    void draw() override;
    void stopSystem();
    void resetSystem();
    bool isActive() const { return m_active; }
    unsigned particleCount() const;
    // Removes itself from its parent once finished.
    void setAutoRemoveOnFinish(bool remove) { m_autoRemove = remove; }
    const char* kindName() const override { return "ParticleSystem"; }

    ParticleSystem();
    ~ParticleSystem() override;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
    bool m_active = true;
    bool m_autoRemove = false;
};

// Draws nodes into a texture (a framebuffer object), for screenshots and generated images.
class RenderTexture : public Node {
public:
    // Size in points; the texture has points x content scale pixels. Null when framebuffers are unavailable.
    static RefPtr<RenderTexture> create(int width, int height);
    // A target as large as the window in pixels that sees what the window shows (screenshots).
    static RefPtr<RenderTexture> createForScreen();
    ~RenderTexture() override;

    // Between begin and end, drawing goes into the texture.
    void begin();
    void beginWithClear(Color4F color);
    void end();
    void clear(Color4F color);
    Sprite* getSprite() const { return m_sprite.get(); }
    // The pixels read back.
    RefPtr<Image> newImage() const;
    // Saves as JPEG or PNG (by extension) at an absolute path or below the writable folder; false on failure.
    bool saveToFile(const std::string& path) const;
    const char* kindName() const override { return "RenderTexture"; }

    RenderTexture();

private:
    bool setUp(int pixelsWide, int pixelsHigh, Size viewPixels);

    RefPtr<Sprite> m_sprite;
    RefPtr<Texture2D> m_texture;
    unsigned m_framebuffer = 0;
    int m_oldFramebuffer = 0;
    Size m_viewPixels;  // the part of the node's pixel space that the texture covers
    int m_oldViewport[4] = {};
    bool m_oldScissor = false;
    bool m_drawing = false;
};

}  // namespace engine
