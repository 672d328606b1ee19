// The pictures of cleaning mode: dirt, tools, the counter and the drops of a cleaned dirt.
#include "shopscene/cleaning/CleaningView.h"

#include "app/PivGameData.h"
#include "app/PivUtility.h"
#include "net/PivSendData.h"
#include "shopscene/GameScene.h"
#include "shopscene/cleaning/CleaningController.h"
#include "shopscene/effects/EffectManager.h"
#include "shopscene/hud/GameSceneUI.h"
#include "ui/buttons/cPivSprite.h"

namespace {

// One amount serves the coin that is shown, the player's balance and the report to the server, so
// the three agree.
constexpr int kDirtGold = 10;
constexpr float kToolFrameSeconds = 0.1f;
// On the map layer water lies near the bottom, while the other dirt and the tools share a much
// higher level.
constexpr int kWaterZ = 1, kDirtZ = 405;

// The counter reads: left, slash, total, with its label above.
constexpr engine::Point kSlashAt{361, 197}, kLabelAt{324, 232}, kTotalAt{387, 198}, kLeftAt{338, 198};

std::string numberPicture(int n) {
    return MakeCCString("clean_%d", n)->text();
}

// The result may be null, which is why callers test it before use.
engine::RefPtr<engine::Sprite> picture(const std::string& name) {
    return engine::RefPtr<engine::Sprite>(PivUtility::initPivSprite(name, CleaningView::kFolder).get());
}

void removeFromParent(engine::Node* node) {
    if (node && node->getParent()) node->getParent()->removeChild(node, true);
}

}  // namespace

void CleaningView::init(GameScene* scene) {
    m_scene = scene;
}

void CleaningView::generateSprites(int total, int left) {
    generateSpritesUI(total, left);
    generateAnimations();
}

// The anchor is the lower-left corner, so the counter points above name the corners of the
// pictures. A picture that can't be made leaves a null member, which the other methods skip.
void CleaningView::generateSpritesUI(int total, int left) {
    m_slash = picture("clean_slash");
    m_counterLabel = picture("clean_count");
    m_totalNumber = picture(numberPicture(total));
    m_leftNumber = picture(numberPicture(left));
    for (auto* sprite : {m_slash.get(), m_counterLabel.get(), m_totalNumber.get(), m_leftNumber.get()})
        if (sprite) sprite->setAnchorPoint({0, 0});
}

// The kind of dirt is also the index of its tool and animation. The last number is how many frames
// the strip is cut into and has to match the picture.
void CleaningView::generateAnimations() {
    generateAnimationWithFile("duster", DirtKind::Dust, 5);
    generateAnimationWithFile("rag", DirtKind::Stain, 2);
    generateAnimationWithFile("mop", DirtKind::Water, 4);
}

// Cuts the strip into equal parts: one 200 wide with 4 frames gives frames 50 wide that start at
// 0, 50, 100 and 150. Without a strip the slots of this kind stay as they were, and
// runAnimationCleaningWithDirty passes over a kind that has no tool.
void CleaningView::generateAnimationWithFile(const char* name, int kind, int frames) {
    engine::Texture2D* strip = PivUtility::initTexture(name, kFolder);
    if (!strip || frames <= 0) return;
    const engine::Size size = strip->getContentSize();
    const float width = size.width / float(frames);
    std::vector<engine::RefPtr<engine::SpriteFrame>> strips;
    for (int i = 0; i < frames; ++i)
        strips.push_back(engine::SpriteFrame::create(strip, {{float(i) * width, 0}, {width, size.height}}));
    m_tools[std::size_t(kind)] = engine::Sprite::createWithSpriteFrame(strips.front().get());
    auto animation = engine::Animation::create(strips, kToolFrameSeconds, 1);
    animation->setRestoreOriginalFrame(true);
    m_toolAnimations[std::size_t(kind)] = engine::Animate::create(animation);
}

// The counter becomes a child of the scene, the dirt and the tools children of the map layer, so
// their positions are in different coordinates. When there is a map, dirtList must not be null.
void CleaningView::addSpritesToScene(GameScene* scene, engine::Array* dirtList) {
    const std::pair<engine::Sprite*, engine::Point> counter[] = {{m_slash.get(), kSlashAt},
                                                                 {m_counterLabel.get(), kLabelAt},
                                                                 {m_totalNumber.get(), kTotalAt},
                                                                 {m_leftNumber.get(), kLeftAt}};
    for (const auto& [sprite, at] : counter) {
        if (!sprite) continue;
        scene->addChild(sprite, 0);
        sprite->setPosition(at);
    }
    if (engine::Node* map = scene->getLayerMap()) {
        for (const auto& entry : *dirtList)
            if (auto* dirt = dynamic_cast<DirtyThing*>(entry.get()); dirt && dirt->getM_sprite())
                map->addChild(dirt->getM_sprite(), dirt->getKind() == DirtKind::Water ? kWaterZ : kDirtZ);
    }
    addSpritesForPlayingToScene(scene);
}

// May be called repeatedly, because a tool that already has a parent is skipped. A tool starts
// hidden and is shown by runAnimationCleaningWithDirty.
void CleaningView::addSpritesForPlayingToScene(GameScene* scene) {
    engine::Node* map = scene->getLayerMap();
    if (!map) return;
    for (auto& tool : m_tools) {
        if (!tool || tool->getParent()) continue;
        map->addChild(tool.get(), kDirtZ);
        tool->setVisible(false);
    }
}

// Swaps the texture of the existing sprite, so its parent and position stay. For 7 the path is
// "Image_UI_clean/clean_7.png"; if no texture comes back, the old number remains.
void CleaningView::setSpriteNumLeft(int left) {
    if (!m_leftNumber) return;
    if (engine::Texture2D* texture = PivUtility::initTexture(MakeCCString("%sclean_%d.png", kFolder, left)->text()))
        m_leftNumber->setTexture(texture);
}

void CleaningView::hideAllCleanUI() {
    for (auto* sprite : {m_slash.get(), m_counterLabel.get(), m_totalNumber.get(), m_leftNumber.get()})
        if (sprite) sprite->setVisible(false);
}

void CleaningView::showAllCleanUI() {
    for (auto* sprite : {m_slash.get(), m_counterLabel.get(), m_totalNumber.get(), m_leftNumber.get()})
        if (sprite) sprite->setVisible(true);
}

// Walks the addresses of the members because the members themselves must become null; after that
// setSpriteNumLeft, hideAllCleanUI and showAllCleanUI do nothing.
void CleaningView::removeAllCleanSpriteFromScene() {
    for (auto* sprite : {&m_slash, &m_counterLabel, &m_totalNumber, &m_leftNumber}) {
        removeFromParent(sprite->get());
        *sprite = nullptr;
    }
}

// The dirt objects stay in their list and lose only their pictures. The tools are dropped as well,
// so generateAnimations has to run again before one can play.
void CleaningView::removeSpritesFromScene(GameScene*, engine::Array* dirtList, engine::Array*) {
    removeAllCleanSpriteFromScene();
    if (dirtList)
        for (const auto& entry : *dirtList)
            if (auto* dirt = dynamic_cast<DirtyThing*>(entry.get())) {
                removeFromParent(dirt->getM_sprite());
                dirt->forgetSprite();
            }
    for (auto& tool : m_tools) {
        removeFromParent(tool.get());
        tool = nullptr;
    }
}

// The place is read first, while the sprite is still there. The balance is raised here, and the
// coin that drops is for show: collecting it adds no gold. The label is refreshed after the
// balance has changed, and a visit reports through a different call than the player's own shop.
void CleaningView::removeSpriteDirtyThingFromScene(GameScene* scene, DirtyThing* dirt) {
    engine::Sprite* sprite = dirt->getM_sprite();
    const engine::Point at = sprite ? sprite->getPosition() : dirt->getM_position();
    if (EffectManager* effects = EffectManager::sharedMng()) effects->addEffectActionGold(scene, kDirtGold, at, {0, 0});
    PivGameData::sharedData()->addGold(kDirtGold);
    if (GameSceneUI* hud = scene->getGameUI()) hud->LabelTTFWithGold();
    if (scene->getM_isVisiting())
        PivSendData::callSaveActivityNotLevelUp(kDirtGold, 0);
    else
        PivSendData::saveActivity(kDirtGold, 0, 99999, true, 0, 0, 1);
    removeFromParent(sprite);
    dirt->forgetSprite();
}

// A dirt without a sprite falls back on its stored position. This only shows the drop;
// CleaningData::generateMtrl is what reports the material to the server.
void CleaningView::addSpriteMtrlToScene(GameScene* scene, int materialCode, DirtyThing* dirt) {
    engine::Sprite* sprite = dirt->getM_sprite();
    const engine::Point at = sprite ? sprite->getPosition() : dirt->getM_position();
    if (EffectManager* effects = EffectManager::sharedMng())
        effects->addEffectActionMtrl(scene, materialCode, at, {0, 0});
}

void CleaningView::runAnimationCleaningWithDirty(DirtyThing* dirt) {
    // A negative kind turns into a huge unsigned value, so the single size check refuses it too.
    const std::size_t kind = std::size_t(dirt->getKind());
    if (kind >= m_tools.size() || !m_tools[kind] || !m_toolAnimations[kind]) return;
    engine::Sprite* tool = m_tools[kind].get();
    // One action object is reused for all dirt of a kind, so it is stopped before it is run again;
    // a new tap then starts the strip afresh.
    tool->stopAction(m_toolAnimations[kind].get());
    if (engine::Sprite* sprite = dirt->getM_sprite()) tool->setPosition(sprite->getPosition());
    tool->setVisible(true);
    tool->runAction(m_toolAnimations[kind].get());
}

// getTool indexes the array directly, so kind must be 0 to 2 here and in the two methods below.
bool CleaningView::getVisibilityOfAnimationWithKind(int kind) {
    engine::Sprite* tool = getTool(kind);
    return tool && tool->isVisible();
}

void CleaningView::setVisibilityOfAnimationWithKind(int kind, bool visible) {
    if (engine::Sprite* tool = getTool(kind)) tool->setVisible(visible);
}

// A kind without an animation counts as done, so a caller that waits for the end is not held up.
bool CleaningView::isDoneAnimationWithKind(int kind) {
    engine::Action* animation = m_toolAnimations[std::size_t(kind)].get();
    return !animation || animation->isDone();
}

// A kind out of range leaves the dirt without a sprite, which the view accepts. The stored
// position becomes the lower-left corner of the picture.
void DirtyThing::generateSprite() {
    static constexpr const char* kPictures[] = {"dust_1", "stain_1", "water_1"};
    if (m_kind < 0 || m_kind > DirtKind::Water) return;
    m_sprite = picture(kPictures[m_kind]);
    if (!m_sprite) return;
    m_sprite->setAnchorPoint({0, 0});
    m_sprite->setPosition(m_position);
    m_sprite->setScale(m_kind == DirtKind::Water ? 0.7f : 0.5f);
}
