/*
 * Builds a tappable icon from a layout script, runs its collection and keeps such icons in one
 * shared list. The manager puts a new icon in the list and on the map layer. A tap, or
 * DoRunCollecting for experience, starts the ring through onTouchBackground; when the ring is
 * full, BackToGamePlay sends a money amount and has the manager take the icon away. List and layer
 * each hold the icon, so a removal has to deal with both.
 */
#include "shopscene/effects/CIconCollecting.h"

#include "app/PivUtility.h"
#include "net/PivSendData.h"
#include "shopscene/GameScene.h"
#include "shopscene/effects/CIconCollectingMng.h"
#include "ui/script/uiutil.h"

namespace {
constexpr int kIconZ = 406;
constexpr float kFrameSeconds = 0.1f;
engine::RefPtr<CIconCollectingMng> gShared;
}  // namespace

// --- the icon ---

CIconCollecting::CIconCollecting(int type, unsigned value, engine::Node* node, int furnitureId)
    : TakesTouches(true), m_type(type), m_value(value), m_furnitureId(furnitureId), m_node(node) {
    // The members are already initialised when the body runs, and virtual calls made during the
    // load reach this class's createControl. A type other than kXp gets the money script.
    load(type == CIconCollectingMng::kXp ? kXpScript : kMoneyScript);
}

bool CIconCollecting::load(const char* name) {
    return UIBase::load(name);
}

// Handles one script resource per call and picks the control by its id. A control that can't be
// made leaves its member null, and the later steps test for that.
void CIconCollecting::createControl(UIResource* resource) {
    UIBase::createControl(resource);
    if (!resource) return;
    const SpriteResource* sprite = resource->toSpriteResource();
    if (resource->id == "img_back") {
        m_background = createSpriteButton("img_back", nullptr, 10, ui::kWhite);
        if (!m_background) return;
        m_background->setMinTouchSize(10);
        // Fully transparent, yet it is the control that takes the tap; onTouchBackground makes it
        // visible.
        m_background->setOpacity(0);
        m_background->setCallback(this, [this](engine::Object*) { onTouchBackground(); });
    } else if (resource->id == "img_progress" && sprite) {
        m_progress = uiutil::progressTimerWithResource(sprite);
        if (!m_progress) return;
        m_progress->setAnchorPoint({0.5f, 0.5f});
        m_progress->setType(engine::ProgressTimer::Type::Radial);
        addChild(m_progress.get());
    } else if (resource->id == "img_ani" && sprite && !sprite->img.empty()) {
        engine::log("initPivSpriteAni %s ", sprite->img.c_str());
        engine::Texture2D* texture = PivUtility::initTexture(sprite->img);
        if (!texture) return;
        const auto size = texture->getContentSize();
        // The frame width is cut to a whole number: a strip 1000 wide gives 18 frames of 55, and
        // the last 10 columns are not used.
        const float width = float(int(size.width / kAnimationFrames));
        std::vector<engine::RefPtr<engine::SpriteFrame>> frames;
        for (int i = 0; i < kAnimationFrames; ++i)
            frames.push_back(engine::SpriteFrame::create(texture, {width * float(i), 0, width, size.height}));
        m_animation = engine::Sprite::createWithSpriteFrame(frames.front().get());
        m_animation->setAnchorPoint({0, 0});
        m_animation->setPosition(sprite->position);
        // One round of 18 frames at 0.1 s takes 1.8 s and repeats until the sprite goes.
        m_animation->runAction(
            engine::RepeatForever::create(engine::Animate::create(engine::Animation::create(frames, kFrameSeconds)))
                .get());
        addChild(m_animation.get());
    }
}

void CIconCollecting::onEnter() {
    schedule(&CIconCollecting::loopCheckTouched);
    TakesTouches::onEnter();
}

// Taps reach the background button through its own handler.
bool CIconCollecting::touchBegan(engine::Touch*, engine::TouchEvent*) {
    return false;
}

void CIconCollecting::loopCheckTouched(float) {
    if (m_background) m_background->isSelected();
}

// The flag is set before anything else, so a second call during the two seconds can't start
// another ring or send a second report. The button also stops receiving touches.
void CIconCollecting::onTouchBackground() {
    if (m_isCollecting) return;
    m_isCollecting = true;
    if (m_background) {
        m_background->setOpacity(255);
        engine::Director::shared().getTouchDispatcher().removeDelegate(
            static_cast<engine::TargetedTouchDelegate*>(m_background));
    }
    // The action holds this reference, so the icon is still alive when the report runs even if the
    // list has let go of it.
    const engine::RefPtr<CIconCollecting> self(this);
    auto report = engine::CallFunc::create([self] { self->BackToGamePlay(); });
    // Without a ring picture a plain delay of the same length takes its place, so the report comes
    // at the same time.
    if (m_progress)
        m_progress->runAction(
            engine::Sequence::create({engine::ProgressTo::create(kRingSeconds, 100), std::move(report)}).get());
    else
        runAction(engine::Sequence::create({engine::DelayTime::create(kRingSeconds), std::move(report)}).get());
}

// An experience icon, or one worth 0, sends nothing but is still removed. The removal comes last,
// after the members have been read.
void CIconCollecting::BackToGamePlay() {
    // The hanger's id is the one the icon was made for; a hanger looked up again may already be gone.
    if (m_value != 0 && m_type == CIconCollectingMng::kMoney)
        PivSendData::callUpdateSimul(m_value, unsigned(m_furnitureId));
    CIconCollectingMng::removeIconCollecting(this);
}

// Has its own flag beside m_isCollecting: for an experience icon that was already tapped the first
// call still returns true, while onTouchBackground ignores the second start.
bool CIconCollecting::DoRunCollecting(int) {
    if (m_type != CIconCollectingMng::kXp || m_isRunning) return false;
    m_isRunning = true;
    onTouchBackground();
    return true;
}

// --- the list ---

CIconCollectingMng::CIconCollectingMng() : m_icons(engine::Array::create()) {}

CIconCollectingMng* CIconCollectingMng::sharedMng() {
    if (!gShared) gShared = engine::RefPtr<CIconCollectingMng>::adopt(new CIconCollectingMng());
    return gShared.get();
}

// The early return matters because DeleteIconAll asks for the shared list and would create one
// just to empty it.
void CIconCollectingMng::releaseSharedMng() {
    if (!gShared) return;
    DeleteIconAll();
    gShared.reset();
}

CIconCollecting* CIconCollectingMng::iconAt(std::size_t index) const {
    return m_icons ? m_icons->at<CIconCollecting>(index) : nullptr;
}

// The icon joins the list even when there is no map layer to show it on.
void CIconCollectingMng::createIconCollecting(int kind, engine::Node* sprite, int amount, int objectId) {
    if (amount == 0 || !sprite) return;
    GameScene* scene = PivUtility::getGameScenePtr();
    engine::Node* map = scene ? scene->getLayerMap() : nullptr;
    engine::log(" #####################################################");
    auto icon = engine::make<CIconCollecting>(kind, unsigned(amount), sprite, objectId);
    sharedMng()->m_icons->addObject(icon);
    engine::log(">> icon->retainCount() = %d", int(icon->referenceCount()));
    const float height = engine::Director::shared().getWinSize().height;
    // The shift depends on the window height: at 320 a money icon sits at (-20, -280) from the
    // sprite and an experience icon at (5, -222).
    const engine::Point shift = kind == kXp ? engine::Point{5, 98 - height} : engine::Point{-20, 40 - height};
    icon->setPosition(sprite->getPosition() + shift);
    if (map) map->addChild(icon.get(), kIconZ);
    engine::log(" #####################################################");
}

// The local reference keeps the icon alive between leaving the list and leaving the layer. gShared
// is used directly so that a late removal doesn't create a new list.
void CIconCollectingMng::removeIconCollecting(CIconCollecting* icon) {
    if (!icon || !gShared) return;
    const engine::RefPtr<CIconCollecting> keep(icon);
    gShared->m_icons->removeObject(icon);
    icon->removeFromParentAndCleanup(true);
}

void CIconCollectingMng::DeleteIconAll() {
    auto* shared = sharedMng();
    engine::log(" ##################### 수금 말풍선 삭제 #####################");
    engine::log(">> m_arrIconCollecting->count() = %d", int(shared->m_icons->count()));
    engine::log(" #####################################################");
    // Takes icons from the end until none is left. An entry is removed even if the icon is null,
    // so the loop ends, and the local reference lets the count be logged after the removal.
    while (!shared->m_icons->empty()) {
        const engine::RefPtr<CIconCollecting> icon(shared->iconAt(shared->m_icons->count() - 1));
        engine::log(">> cur_icon->retainCount() = %d", icon ? int(icon->referenceCount()) : 0);
        if (icon) icon->removeFromParentAndCleanup(true);
        shared->m_icons->removeLastObject();
        engine::log(" 삭제후 #############################################");
        engine::log(">> cur_icon->retainCount() = %d", icon ? int(icon->referenceCount()) : 0);
    }
}
