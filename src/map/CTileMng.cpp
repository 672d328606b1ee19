/*
 * Keeps one slot object per tile number and fills each at most once between resets, from an image
 * file or from a frame of the mall's sheet. Queries go through slot, which turns a number outside
 * the registry into null, and from there into the answer for an unregistered tile. Sheet frames
 * are looked up by name in the shared frame cache, so initBatchNodeBackground has to run before
 * tiles of kind SheetFrame are added.
 */
#include "map/CTileMng.h"

#include "app/PivUtility.h"
#include "shopscene/GameScene.h"

PivTile::~PivTile() {
    if (m_sprite && m_sprite->getTexture()) engine::TextureCache::shared().removeTexture(m_sprite->getTexture());
}

bool PivTile::init(const std::string& name, bool isDummy, int kind) {
    m_name = name;
    m_isDummy = isDummy;
    m_kind = kind;
    if (kind == SheetFrame)
        bitmapBackgroundTileLoader(name);
    else if (kind == ImageFile)
        bitmapLoader(name);
    return true;
}

void PivTile::bitmapLoader(const std::string& name) {
    const std::string path = PivUtility::getResourceFilePath("/Tile", name + ".png");
    engine::log("%s", path.c_str());
    if (engine::Texture2D* texture = engine::TextureCache::shared().addImage(path)) {
        auto sprite = engine::make<engine::Sprite>();
        if (sprite->initWithTexture(texture)) m_sprite = sprite;
    }
}

void PivTile::bitmapBackgroundTileLoader(const std::string& name) {
    auto sprite = engine::make<engine::Sprite>();
    if (sprite->initWithSpriteFrameName(name + ".png")) m_sprite = sprite;
}

bool CTileMng::init() {
    resetSlots();
    m_batchNodeBackground = nullptr;
    return true;
}

void CTileMng::resetSlots() {
    m_tileList.clear();
    m_tileList.reserve(kTileCount);
    for (unsigned i = 0; i < kTileCount; ++i) m_tileList.push_back(engine::make<PivTile>());
}

const PivTile* CTileMng::slot(int number) const {
    if (number < 0 || number >= int(m_tileList.size())) return nullptr;
    return m_tileList[std::size_t(number)].get();
}

int CTileMng::tileAdd(int number, const std::string& name, int kind) {
    const PivTile* tile = slot(number);
    // The first registration holds until resetSlots. PivTile::init records the kind before it
    // loads, so a slot whose picture did not load is taken as well and answers a null sprite.
    if (!tile || tile->getM_kind() != PivTile::Unregistered) return 0;
    m_tileList[std::size_t(number)]->init(name, false, kind);
    return 1;
}

engine::Sprite* CTileMng::getTileBitmap(int number) const {
    const PivTile* tile = slot(number);
    return tile ? tile->getM_sprite() : nullptr;
}

int CTileMng::getTileKind(int number) const {
    const PivTile* tile = slot(number);
    return tile ? tile->getM_kind() : PivTile::Unregistered;
}

bool CTileMng::isDummyTile(int number) const {
    const PivTile* tile = slot(number);
    // m_isDummy starts as true and tileAdd passes false, so true here means a number that is out
    // of range or was not registered.
    return !tile || tile->getM_isDummy();
}

std::string CTileMng::sheetPath(int mallType, const char* extension) {
    const std::string mall = kSheetNames[mallType];
    // Type 1 with ".png" gives Background/luxurymall/bg_luxurymall_universal.png. The type indexes
    // kSheetNames directly, so it must be 0 to 3.
    return "Background/" + mall + "/bg_" + mall + "_universal" + extension;
}

void CTileMng::initBatchNodeBackground(int mallType) {
    engine::log("CTileMng::initBatchNodeBackground(%d) start", mallType);
    if (mallType >= 0 && mallType <= 3 && !m_batchNodeBackground) {
        m_batchNodeBackground = PivUtility::batchNodeWithFile(sheetPath(mallType, ".png"));
        m_sheetFrames = sheetPath(mallType, ".plist");
        PivUtility::addSpriteFrames(m_sheetFrames);
    }
    engine::log("CTileMng::initBatchNodeBackground() end");
}

void CTileMng::removeBatchNodeBackground() {
    if (!m_batchNodeBackground) return;
    if (m_batchNodeBackground->getTexture())
        engine::TextureCache::shared().removeTexture(m_batchNodeBackground->getTexture());
    GameScene* scene = PivUtility::getGameScenePtr();
    if (scene && scene->getLayerMap() && m_batchNodeBackground->getParent() == scene->getLayerMap())
        scene->getLayerMap()->removeChild(m_batchNodeBackground.get(), true);
    else
        m_batchNodeBackground->removeFromParentAndCleanup(true);
    m_batchNodeBackground = nullptr;
    // This empties the frame cache for all sheets; the null pointer above is what lets
    // initBatchNodeBackground load the next mall's sheet.
    engine::SpriteFrameCache::shared().removeAll();
}
