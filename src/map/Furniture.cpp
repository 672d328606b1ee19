/*
 * Builds map pieces in two steps: Furniture::init resets the common state and loads the picture
 * for the kind, then place records id, catalogue type, tile and manager. Doors and fitting rooms
 * load a strip that becomes both a still sprite and an animation, while a hanger swaps textures
 * later as its stock changes. The parts of a two-tile piece know each other only by object id, so
 * each look at the other goes back through the manager.
 */
#include "map/Furniture.h"

#include "app/PivSpriteMap.h"
#include "app/PivUtility.h"
#include "map/CFurnitureData.h"
#include "map/CFurnitureMng.h"
#include "map/FurnitureKind.h"

namespace {

constexpr float kStripFrameSeconds = 0.1f;

engine::Texture2D* furnitureTexture(const std::string& name) {
    return engine::TextureCache::shared().addImage(PivUtility::getResourceFilePath("/Furniture", name + ".png"));
}

}  // namespace

Furniture::Furniture() = default;

Furniture::~Furniture() {
    auto& cache = engine::TextureCache::shared();
    if (m_sprite && m_sprite->getTexture()) cache.removeTexture(m_sprite->getTexture());
    if (m_textureDoor) cache.removeTexture(m_textureDoor.get());
    if (m_textureDressroom) cache.removeTexture(m_textureDressroom.get());
}

engine::Node* Furniture::getIso_Sprite() {
    // The conversion to engine::Node needs the full PivSpriteMap class, which the header only
    // declares, so the body stands here. Null until a picture has loaded.
    return m_sprite.get();
}

bool Furniture::init(const std::string& name, int kind, int size, bool withoutPicture, bool flipX, float scale) {
    m_size = size;
    m_kind = kind;
    m_tileX = m_tileY = 0;
    m_objectID = 0;
    m_direction = flipX ? 1 : 0;
    m_isMain = true;
    m_displacedWall = kDefaultDisplacedWall;
    m_secondId = 0;
    m_mannequinBound = false;
    m_firstSpotFree = m_secondSpotFree = true;
    m_flipX = flipX;
    m_scale = scale;
    m_type = -1;
    m_fillState = HANGER_FILL_EMPTY;
    m_isDirty = false;
    m_isAccessible = 0;
    m_imageName = name;
    if (kind == FurnitureKind::MallBuilding)
        bitmapBackgroundBuildingLoader(name);
    else if (kind == FurnitureKind::MallBuildingTrim)
        bitmapBackgroundBuildingEtcLoader(name);
    else if (!withoutPicture)
        bitmapLoader(name);
    return true;
}

void Furniture::bitmapLoader(const std::string& name) {
    const std::string path = PivUtility::getResourceFilePath("/Furniture", name + ".png");
    auto sprite = engine::make<PivSpriteMap>(this);
    if (m_kind != FurnitureKind::Door && m_kind != FurnitureKind::FittingRoom) {
        if (sprite->initWithFile(path)) m_sprite = sprite;
        return;
    }
    const bool door = m_kind == FurnitureKind::Door;
    if (!door) engine::log("%s #1", __PRETTY_FUNCTION__);
    engine::Texture2D* strip = engine::TextureCache::shared().addImage(path);
    if (!door) engine::log("%s -> strPath = %s", __PRETTY_FUNCTION__, path.c_str());
    (door ? m_textureDoor : m_textureDressroom) = strip;
    if (!door) engine::log("%s -> m_textureDressroom = %x", __PRETTY_FUNCTION__, unsigned(std::uintptr_t(strip)));
    // Without the strip the piece keeps a null sprite and no animation, though the rest of its
    // state is set.
    if (!strip) return;
    // The strip's frames lie side by side, each a fifth of its width in whole pixels, the same cut that the touch
    // test makes in the picture's pixels; the frames' rectangles are in points.
    const float scale = float(strip->pixelsWide()) / strip->getContentSize().width;
    // The whole-number division comes before the change to points. A strip 512 pixels wide at
    // scale 2 gives 512 / 5 = 102 pixels, so 51 points a frame, and the last 2 pixels are not
    // shown. Dividing in points first would give 51.2 and let the frames drift off the pixel
    // bounds.
    const float frameWidth = float(strip->pixelsWide() / kStripFrames) / scale;
    const float frameHeight = float(strip->pixelsHigh()) / scale;
    std::vector<engine::RefPtr<engine::SpriteFrame>> frames;
    for (int i = 0; i < kStripFrames; ++i)
        frames.push_back(
            engine::SpriteFrame::create(strip, engine::Rect{float(i) * frameWidth, 0, frameWidth, frameHeight}));
    if (!door) engine::log("%s #2", __PRETTY_FUNCTION__);
    if (!sprite->initWithSpriteFrame(frames[0].get())) return;
    m_sprite = sprite;
    if (!door) engine::log("%s #3", __PRETTY_FUNCTION__);
    auto animation = engine::Animation::create(frames, kStripFrameSeconds);
    // Once the animation ends the sprite goes back to the frame it showed before, here the first
    // of the strip.
    animation->setRestoreOriginalFrame(true);
    if (!door) engine::log("%s #4", __PRETTY_FUNCTION__);
    (door ? m_animateDoor : m_animateDressroom) = engine::Animate::create(animation);
    if (!door) engine::log("%s #5", __PRETTY_FUNCTION__);
}

void Furniture::bitmapBackgroundBuildingLoader(const std::string& name) {
    auto sprite = engine::make<PivSpriteMap>(this);
    if (sprite->initWithSpriteFrameName(name + ".png")) m_sprite = sprite;
}

void Furniture::bitmapBackgroundBuildingEtcLoader(const std::string& name) {
    auto sprite = engine::make<PivSpriteMap>(this);
    if (PivUtility::initSpriteWithFile(sprite.get(), "BackGroundBuilding/" + name + ".png")) m_sprite = sprite;
}

void Furniture::changeHangerFillState(HangerFillState state) {
    if (m_kind != FurnitureKind::Hanger) return;
    m_fillState = state;
    Furniture* main = m_isMain ? this : (m_manager ? m_manager->getFurniture(int(m_mainId)) : nullptr);
    // With image number 40 the main part shows Furniture40 when empty and Furniture40A when half
    // or full; the second part shows Furniture41 until the hanger is full, then Furniture41A. Half
    // full is thus the main part alone with stock.
    const int image = CFurnitureData::getImgNum(m_type);
    if (m_sprite) {
        const std::string name = "Furniture" + std::to_string(image) + (state != HANGER_FILL_EMPTY ? "A" : "");
        // A picture that cannot be loaded leaves the old texture on the sprite, while m_fillState
        // has changed already.
        if (auto* texture = furnitureTexture(name)) m_sprite->setTexture(texture);
    }
    if (main && main->getSize() > 1 && m_manager) {
        Furniture* second = m_manager->getFurniture(int(main->getSubFurniture2()));
        if (second && second->getM_sprite()) {
            const std::string name = "Furniture" + std::to_string(image + 1) + (state == HANGER_FILL_FULL ? "A" : "");
            if (auto* texture = furnitureTexture(name)) second->getM_sprite()->setTexture(texture);
        }
    }
}

void Furniture::place(int objectId, int type, unsigned tileX, unsigned tileY, CFurnitureMng* manager) {
    m_objectID = objectId;
    m_type = type;
    m_tileX = tileX;
    m_tileY = tileY;
    m_manager = manager;
}

bool CFurniture::init(int objectId, const std::string& name, int kind, int type, unsigned tileX, unsigned tileY,
                      CFurnitureMng* manager, int size, bool withoutPicture, bool flipX, float scale) {
    // Must come before place: it sets tile and object id to 0 and the type to -1, and would wipe
    // what place recorded.
    Furniture::init(name, kind, size, withoutPicture, flipX, scale);
    place(objectId, type, tileX, tileY, manager);
    return true;
}

bool CSewingMachine::init(int objectId, const std::string& name, int kind, int type, unsigned tileX, unsigned tileY,
                          CFurnitureMng* manager, int size, bool flipX, float scale) {
    Furniture::init(name, kind, size, false, flipX, scale);
    place(objectId, type, tileX, tileY, manager);
    m_serverID = 0;
    m_makingStartTime = 0;
    // Each init makes a new list; getM_makingList answers null before it.
    m_makingList = engine::Array::create();
    m_isMaking = false;
    m_secondFlag = false;
    m_ability = 0;
    return true;
}

void Furniture::setM_sprite(PivSpriteMap* sprite) {
    m_sprite = sprite;
}
