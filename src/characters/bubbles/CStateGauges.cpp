/*
 * Draws two progress gauges, each made of three sprites: a back, a fill cut to the elapsed share,
 * and an icon. An Add call loads the pictures, hangs them on the given sprite or avatar and
 * schedules a tick. The tick methods, despite names that begin with Delete, advance the time,
 * redraw the fill and take the gauge down once the time passes its limit. Time grows by a fixed
 * step per tick, not by the dt handed in, so the real length follows the tick rate. Outside play
 * the fitting-room gauge is removed, while the sewing gauge waits.
 */
#include "characters/bubbles/CStateGauges.h"

#include "app/PivUtility.h"
#include "characters/GCharacter.h"
#include "characters/bubbles/CStateBalloon.h"
#include "shopscene/GameScene.h"
#include "shopscene/PopupState.h"
#include "ui/Layering.h"
#include "ui/buttons/cPivSprite.h"

namespace {

engine::RefPtr<engine::Sprite> picture(const char* name) {
    return PivUtility::initPivSprite(name + std::string(".png"), CStateBalloon::kFolder);
}

// The sprite leaves its parent and its picture the texture cache.
void dropSprite(engine::RefPtr<engine::Sprite>& sprite) {
    // An empty pointer is skipped, so a half-built gauge can be dropped and a second drop does
    // nothing. The reference held here keeps the sprite alive after its parent lets it go, so its
    // texture can still be read; reset() therefore comes last.
    if (!sprite) return;
    if (sprite->getParent()) sprite->getParent()->removeChild(sprite.get(), true);
    if (sprite->getTexture()) engine::TextureCache::shared().removeTexture(sprite->getTexture());
    sprite.reset();
}

// The fill shows the elapsed part of the gauge, cut from the left.
void fillTo(engine::Sprite& fill, const engine::Sprite& back, double elapsed, double duration) {
    // The back gives the full width because it is never cut itself. The result is rounded down to
    // a whole number: a back 100 wide at 1.02 of 4 gives 25.5, so 25. The duration must not be 0.
    const engine::Size size = back.getContentSize();
    const float width = float(int(double(size.width) * elapsed / duration));
    fill.setTextureRect({{0, 0}, {width, size.height}});
}

unsigned popupState() {
    // With no shop scene the answer is Playing, so the gauges still run.
    const GameScene* scene = GameScene::sInstance;
    return scene ? scene->getGamePopupState() : PopupState::Playing;
}

}  // namespace

void CStateDressRoom::AddDressRoomEffect(engine::Node* furnitureSprite, bool) {
    if (!furnitureSprite) return;
    const bool retina = PivUtility::isRetinaDisplay();
    m_back = picture("gage_back");
    m_icon = picture("g_dressroom");
    m_fill = picture("gage_dress");
    // One missing picture cancels the whole gauge: those that did load are dropped and no tick is
    // left scheduled. The tick relies on this when it checks only the fill before using the back.
    if (!m_back || !m_icon || !m_fill) {
        removeSprite();
        return;
    }
    m_back->setAnchorPoint({0, 0.5f});
    m_icon->setAnchorPoint({0, 0.5f});
    m_back->setPosition(retina ? engine::Point{0, 110} : engine::Point{0, 220});
    const engine::Point gauge = m_back->getPosition();
    m_icon->setPosition(retina ? engine::Point{gauge.x - 10, gauge.y} : engine::Point{gauge.x - 20, gauge.y});
    m_fill->setAnchorPoint({0, 0.5f});
    m_fill->setPosition(gauge);
    furnitureSprite->addChild(m_back.get(), ZOrder::Top);
    furnitureSprite->addChild(m_fill.get(), ZOrder::Top);
    furnitureSprite->addChild(m_icon.get(), ZOrder::Top);
    // The fill is still uncut here and would look like a finished gauge until the first tick, 0.1
    // s later.
    m_fill->setVisible(false);
    UpdateDressRoom();
}

void CStateDressRoom::UpdateDressRoom() {
    schedule(&CStateDressRoom::DeleteDressRoom, kTickSeconds);
}

void CStateDressRoom::DeleteDressRoom(float) {
    const unsigned state = popupState();
    // Leaving play ends the gauge at once.
    if ((state != PopupState::Playing && state != PopupState::FriendShopPlaying) || !m_fill) {
        removeSprite();
        return;
    }
    // 67 ticks of 0.06 make 4.02, the first total above 4, so at 0.1 s a tick the gauge stays
    // about 6.7 s.
    m_elapsed += kStep;
    m_fill->setVisible(true);
    fillTo(*m_fill, *m_back, m_elapsed, m_duration);
    if (m_elapsed > m_duration) removeSprite();
}

void CStateDressRoom::removeSprite() {
    engine::log("CStateDressRoom::removeSprite() start");
    dropSprite(m_fill);
    dropSprite(m_icon);
    dropSprite(m_back);
    unschedule(&CStateDressRoom::DeleteDressRoom);
    engine::log("CStateDressRoom::removeSprite() end");
}

// Stops the time but leaves the sprites up, so isShown() stays true until removeSprite().
void CStateDressRoom::unscheduleDressRoom() {
    engine::log("CStateDressRoom::unscheduleDressRoom() start");
    unschedule(&CStateDressRoom::DeleteDressRoom);
    engine::log("CStateDressRoom::unscheduleDressRoom() end");
}

void CStateSewing::AddSewingEffect(GCharacter* character) {
    engine::Node* avatar = character ? character->getIso_Sprite() : nullptr;
    if (!avatar) return;
    const bool retina = PivUtility::isRetinaDisplay();
    m_back = picture("gage_back");
    m_icon = picture("g_sewing");
    m_fill = picture("gage_sewing");
    if (!m_back || !m_icon || !m_fill) {
        dropSprites();
        return;
    }
    m_back->setAnchorPoint({0, 0.5f});
    m_icon->setAnchorPoint({0, 0.5f});
    m_back->setPosition(retina ? engine::Point{0, 70} : engine::Point{-10, 135});
    const engine::Point gauge = m_back->getPosition();
    m_icon->setPosition(retina ? engine::Point{gauge.x - 13, gauge.y} : engine::Point{gauge.x - 27, gauge.y});
    m_fill->setAnchorPoint({0, 0.5f});
    m_fill->setPosition(gauge);
    avatar->addChild(m_back.get(), ZOrder::Top);
    avatar->addChild(m_fill.get(), ZOrder::Top);
    avatar->addChild(m_icon.get(), ZOrder::Top);
    m_fill->setVisible(false);
    UpdateSewing();
}

void CStateSewing::UpdateSewing() {
    m_isTicking = true;
    schedule(&CStateSewing::DeleteSewing);
}

void CStateSewing::DeleteSewing(float) {
    engine::log("CStateSewing::DeleteSewing() start:%x", unsigned(objectId()));
    // A panel pauses the gauge; it goes on when play resumes.
    if (popupState() != PopupState::Playing) {
        engine::log("CStateSewing::DeleteSewing() end #1");
        return;
    }
    if (!m_fill) {
        engine::log("CStateSewing::DeleteSewing() end #4");
        unscheduleSewing();
        return;
    }
    // The fill was taken off the avatar from outside. Only the tick stops; the pointers stay set
    // until removeSprite().
    if (!m_fill->getParent()) {
        engine::log("CStateSewing::DeleteSewing() end #2");
        unscheduleSewing();
        return;
    }
    // Decoration mode freezes the gauge for good, its sprites still shown.
    const GameScene* scene = GameScene::sInstance;
    if (scene && scene->getM_isInteriorMode()) {
        engine::log("CStateSewing::DeleteSewing() end #3");
        unscheduleSewing();
        return;
    }
    // 205 counted frames of 0.021 make 4.305, the first total above 4.3. Paused frames return
    // earlier and add nothing.
    m_elapsed = float(double(m_elapsed) + kStep);
    m_fill->setVisible(true);
    fillTo(*m_fill, *m_back, m_elapsed, m_duration);
    if (m_elapsed > m_duration) {
        engine::log("CStateSewing::DeleteSewing() end #5 ");
        dropSprites();
        unscheduleSewing();
        engine::log("CStateSewing::DeleteSewing() end #6 ");
    }
}

void CStateSewing::dropSprites() {
    dropSprite(m_back);
    dropSprite(m_icon);
    dropSprite(m_fill);
}

void CStateSewing::removeSprite() {
    unscheduleSewing();
    dropSprites();
}

// The flag changes together with the schedule, here and in UpdateSewing(), so isTicking() can be
// trusted to tell whether the tick is scheduled.
void CStateSewing::unscheduleSewing() {
    engine::log("CStateSewing::unscheduleSewing()");
    unschedule(&CStateSewing::DeleteSewing);
    m_isTicking = false;
}
