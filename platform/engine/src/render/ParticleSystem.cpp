// A small particle system in the gravity style: particles are born at the emitter (spread by a variance), fly at
// an angle and speed, fall with gravity, and change size and colour over their life. Settings come from a property
// list in points, seconds and degrees; particles live in the emitter's own space. Chance comes from the engine's
// random source, so that a seeded run replays.
#include <algorithm>
#include <cmath>

#include "QuadBatcher.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/Effects.h"
#include "engine/Log.h"
#include "engine/PropertyList.h"

namespace engine {
namespace {

constexpr float kForever = -1;  // a duration of -1 emits until stopped
constexpr int kGlOne = 1;       // the blend factor a property list names for additive glow
constexpr unsigned kDefaultMaxParticles = 100;

struct Range {
    // With base 90 and variance 10, a random 0.25 gives 90 + 10 * (0.5 - 1) = 85.
    float base = 0, variance = 0;
    // base ± variance, evenly spread.
    float pick() const { return base + variance * (Random::shared().nextFloat() * 2 - 1); }
};

struct ColorRange {
    Range r, g, b, a;  // 0 to 1
};

struct Settings {
    float duration = kForever;
    unsigned maxParticles = kDefaultMaxParticles;
    Range life, angle, speed, startSize, endSize;
    Range sourceX, sourceY;  // variance only
    Point gravity;
    ColorRange startColor, endColor;
    bool additive = false;
    std::string textureFile;
};

// The deltas are changes per second, fixed at birth, and life is the seconds left, so update needs
// neither the settings' end values nor the particle's age.
struct Particle {
    Point position, velocity;
    float size, sizeDelta;
    float color[4], colorDelta[4];
    float life;
};

// A key that is missing, holds something other than a string, or holds empty text yields the
// fallback.
float number(const Dictionary& d, std::string_view key, float fallback = 0) {
    const String* s = d.get<String>(key);
    return s && !s->text().empty() ? s->floatValue() : fallback;
}

Range range(const Dictionary& d, std::string_view base, std::string_view variance) {
    return {number(d, base), number(d, variance)};
}

// The variance word goes between prefix and channel: "startColor" reads "startColorRed" with
// "startColorVarianceRed".
ColorRange colorRange(const Dictionary& d, const std::string& prefix) {
    const std::string v = prefix + "Variance";
    return {range(d, prefix + "Red", v + "Red"), range(d, prefix + "Green", v + "Green"),
            range(d, prefix + "Blue", v + "Blue"), range(d, prefix + "Alpha", v + "Alpha")};
}

Settings readSettings(const Dictionary& d) {
    Settings s;
    s.duration = number(d, "duration", kForever);
    // At least one particle is allowed even when the list says 0 or less, and a fraction is cut
    // off. The clamp comes before the cast because a negative float does not convert to unsigned.
    s.maxParticles = static_cast<unsigned>(std::max(1.0f, number(d, "maxParticles", kDefaultMaxParticles)));
    s.life = range(d, "particleLifespan", "particleLifespanVariance");
    s.angle = range(d, "angle", "angleVariance");
    s.speed = range(d, "speed", "speedVariance");
    s.startSize = range(d, "startParticleSize", "startParticleSizeVariance");
    s.endSize = range(d, "finishParticleSize", "finishParticleSizeVariance");
    s.sourceX = {0, number(d, "sourcePositionVariancex")};
    s.sourceY = {0, number(d, "sourcePositionVariancey")};
    s.gravity = {number(d, "gravityx"), number(d, "gravityy")};
    s.startColor = colorRange(d, "startColor");
    s.endColor = colorRange(d, "finishColor");
    s.additive = static_cast<int>(number(d, "blendFuncDestination")) == kGlOne;
    s.textureFile = d.valueForKey("textureFileName");
    return s;
}

// Keeps the trailing slash so that a file name can be appended directly: "fx/fire.plist" gives
// "fx/", and a bare "fire.plist" gives an empty string.
std::string folderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace

struct ParticleSystem::Impl {
    Settings settings;
    RefPtr<Texture2D> texture;
    std::vector<Particle> particles;
    float elapsed = 0;
    // Fractions carry over between updates, so a slow rate still emits at high frame rates.
    float emitDebt = 0;  // particles owed to the emission rate

    // Births per second that keep the system about full at the base lifespan: 100 particles living
    // 2 seconds need 50 a second. The floor on life avoids a division by zero.
    float emissionRate() const {
        const float life = std::max(settings.life.base, 1e-3f);
        return float(settings.maxParticles) / life;
    }

    void spawn() {
        Particle p;
        // A life of 0 is allowed here: such a particle is removed at the end of the update that
        // made it and is not drawn.
        p.life = std::max(settings.life.pick(), 0.0f);
        p.position = {settings.sourceX.pick(), settings.sourceY.pick()};
        const float radians = degreesToRadians(settings.angle.pick());
        const float speed = settings.speed.pick();
        p.velocity = {std::cos(radians) * speed, std::sin(radians) * speed};
        p.size = std::max(settings.startSize.pick(), 0.0f);
        const float endSize = std::max(settings.endSize.pick(), 0.0f);
        // Used only as a divisor, so that a zero life gives finite rates.
        const float life = std::max(p.life, 1e-3f);
        // Growing from 8 to 32 over 2 seconds gives 12 a second.
        p.sizeDelta = (endSize - p.size) / life;
        const Range* starts[] = {&settings.startColor.r, &settings.startColor.g, &settings.startColor.b,
                                 &settings.startColor.a};
        const Range* ends[] = {&settings.endColor.r, &settings.endColor.g, &settings.endColor.b, &settings.endColor.a};
        for (int i = 0; i < 4; ++i) {
            p.color[i] = std::clamp(starts[i]->pick(), 0.0f, 1.0f);
            // The end value is clamped before the difference is taken, so the fade heads for a
            // colour that can be reached and arrives there as life runs out.
            p.colorDelta[i] = (std::clamp(ends[i]->pick(), 0.0f, 1.0f) - p.color[i]) / life;
        }
        particles.push_back(p);
    }
};

ParticleSystem::ParticleSystem() : m_impl(std::make_unique<Impl>()) {}

// Defined here, where Impl is a complete type, because the unique_ptr has to delete it.
ParticleSystem::~ParticleSystem() = default;

RefPtr<ParticleSystem> ParticleSystem::create(const std::string& plist) {
    RefPtr<Dictionary> settings = readPropertyListDictionary(plist);
    if (!settings) {
        log("ParticleSystem: cannot read %s", plist.c_str());
        return nullptr;
    }
    auto system = make<ParticleSystem>();
    system->m_impl->settings = readSettings(*settings);
    const std::string& file = system->m_impl->settings.textureFile;
    // The texture name is taken relative to the property list's folder. Without a texture the
    // particles are drawn as plain coloured squares.
    if (!file.empty()) system->m_impl->texture = TextureCache::shared().addImage(folderOf(plist) + file);
    system->scheduleUpdate();
    return system;
}

unsigned ParticleSystem::particleCount() const {
    return static_cast<unsigned>(m_impl->particles.size());
}

// Ends births only; living particles go on moving in update until their life is spent.
void ParticleSystem::stopSystem() {
    m_active = false;
    m_impl->emitDebt = 0;
}

// Starts over at once: the living particles are dropped too, and a finite duration counts from
// zero again.
void ParticleSystem::resetSystem() {
    m_active = true;
    m_impl->elapsed = 0;
    m_impl->emitDebt = 0;
    m_impl->particles.clear();
}

void ParticleSystem::update(float dt) {
    Impl& s = *m_impl;
    if (m_active) {
        s.elapsed += dt;
        s.emitDebt += dt * s.emissionRate();
        // At 50 births a second and a step of 0.05 the debt grows by 2.5: two particles are born
        // and 0.5 waits for the next update.
        while (s.emitDebt >= 1 && s.particles.size() < s.settings.maxParticles) {
            s.spawn();
            s.emitDebt -= 1;
        }
        // Debt is dropped while the system is full; otherwise it would pile up and come out as a
        // burst once places fall free.
        if (s.particles.size() >= s.settings.maxParticles) s.emitDebt = 0;
        // Checked after the births, so the update that reaches the duration still emits its share.
        if (s.settings.duration != kForever && s.elapsed >= s.settings.duration) stopSystem();
    }
    // Particles born in this update are stepped by the full dt as well.
    for (Particle& p : s.particles) {
        p.life -= dt;
        // Velocity changes before position, so gravity already acts on this step's movement.
        p.velocity = p.velocity + s.settings.gravity * dt;
        p.position = p.position + p.velocity * dt;
        p.size = std::max(p.size + p.sizeDelta * dt, 0.0f);
        for (int i = 0; i < 4; ++i) p.color[i] = std::clamp(p.color[i] + p.colorDelta[i] * dt, 0.0f, 1.0f);
    }
    std::erase_if(s.particles, [](const Particle& p) { return p.life <= 0; });
    // Kept last, because leaving the parent may release the last reference to this system, after
    // which its members must not be touched.
    if (!m_active && s.particles.empty() && m_autoRemove && getParent()) removeFromParentAndCleanup(true);
}

void ParticleSystem::draw() {
    const Impl& s = *m_impl;
    if (s.particles.empty()) return;
    const float scale = Director::shared().getContentScaleFactor();
    const GLuint texture = s.texture ? s.texture->glName() : 0;
    const render::Blend blend = s.settings.additive ? render::Blend::Additive : render::Blend::Premultiplied;
    // Adding a half rounds to the nearest step: 0.5 becomes 128. The inputs were clamped to 0 to
    // 1, so the result fits a byte.
    const auto channel = [](float f) { return static_cast<std::uint8_t>(f * 255 + 0.5f); };
    for (const Particle& p : s.particles) {
        const float half = p.size / 2 * scale;
        const float x = p.position.x * scale, y = p.position.y * scale;
        // Additive blending needs the multiplied colour too: its source factor is one, so alpha
        // can dim a particle only through its colour.
        const Color4B c = render::premultiplied(
            Color4B{channel(p.color[0]), channel(p.color[1]), channel(p.color[2]), channel(p.color[3])});
        // The v coordinate is 1 at the lower corners and 0 at the upper ones, since the picture's
        // first row is its top.
        render::QuadBatcher::shared().add(texture, blend,
                                          {render::Vertex{x - half, y - half, 0, 1, c.r, c.g, c.b, c.a},
                                           render::Vertex{x + half, y - half, 1, 1, c.r, c.g, c.b, c.a},
                                           render::Vertex{x - half, y + half, 0, 0, c.r, c.g, c.b, c.a},
                                           render::Vertex{x + half, y + half, 1, 0, c.r, c.g, c.b, c.a}});
    }
}

}  // namespace engine
