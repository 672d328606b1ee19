// Drawing the shop back to front: the character layer's children ordered by tile every frame, and the scene's
// lists of state bubbles and progress gauges.
#include <algorithm>

#include "app/PivSpriteMap.h"
#include "app/PivUtility.h"
#include "characters/GCharacter.h"
#include "characters/GameIsoSprite.h"
#include "characters/avatar/CpivCharacter.h"
#include "characters/bubbles/CStateBalloon.h"
#include "characters/bubbles/CStateGauges.h"
#include "map/CIsometricMap.h"
#include "map/Furniture.h"
#include "map/GameObject.h"
#include "shopscene/GameScene.h"

namespace {

constexpr float kBalloonSweepSeconds = 2.0f;

// The map object a child of the character layer shows. Furniture and people bind their sprites to themselves
// (GameIsoSprite); a child without a map object stays where it is.
GameObject* mapObjectOf(const engine::Node* node) {
    if (auto* sprite = dynamic_cast<const GameIsoSprite*>(node)) return sprite->getGameObject();
    return node ? dynamic_cast<GameObject*>(node->getUserObject()) : nullptr;
}

}  // namespace

bool LSortGameObject::operator()(engine::Point a, engine::Point b) const {
    if (a.y != b.y) return a.y < b.y;
    return a.x > b.x;
}

bool LSortGameObject::operator()(const engine::Node* a, const engine::Node* b) const {
    GameObject* first = mapObjectOf(a);
    GameObject* second = mapObjectOf(b);
    if (!first || !second) return false;
    return (*this)(first->getTilePos(), second->getTilePos());
}

bool GameScene::drawsBefore(const engine::Node* a, const engine::Node* b) {
    GameObject* first = mapObjectOf(a);
    GameObject* second = mapObjectOf(b);
    if (!first || !second) return false;
    const engine::Point p = first->getTilePos(), q = second->getTilePos();
    if (p.x == q.x && p.y == q.y)
        // Furniture is drawn before a character standing on the same tile.
        return first->getObjectType() == ObjectType::Furniture && second->getObjectType() != ObjectType::Furniture;
    return LSortGameObject{}(p, q);
}

void GameScene::reorderObjectInShop(bool force) {
    if (!m_isometricManager || !m_characterLayer || !m_isometricManager->getM_isFurnitureDrawn()) return;
    if (m_gamePopupState != PopupState::Playing && m_gamePopupState != PopupState::FriendShopPlaying) return;
    if ((m_isInteriorMode || m_isRelocateMode) && !force) return;
    // Stable and in place: the order of last frame is nearly right, so this is close to one pass.
    m_characterLayer->sortChildren(&GameScene::drawsBefore);
}

// --- state bubbles and gauges ---

void GameScene::scheduleStateBalloon() {
    schedule(&GameScene::DeleteStateBalloon, kBalloonSweepSeconds);
}

void GameScene::unscheduleStateBalloon() {
    unschedule(&GameScene::DeleteStateBalloon);
}

void GameScene::DeleteStateBalloonForce() {
    // The bubbles' sprites belong to the avatars.
    if (m_stateBalloons) m_stateBalloons->removeAllObjects();
}

void GameScene::DeleteDressRoomGuage() {
    engine::log("GameScene::DeleteDressRoomGuage() start");
    removeGauges(m_dressRoomGauges.get());
    engine::log("GameScene::DeleteDressRoomGuage() end");
}

void GameScene::DeleteSwingGuage() {
    engine::log("GameScene::DeleteSwingGuage() start");
    removeGauges(m_sewingGauges.get());
    engine::log("GameScene::DeleteSwingGuage() end");
}

void GameScene::DeleteStateBalloon(float) {
    if (m_gameState != GameState::Playing || !m_stateBalloons) return;
    auto& balloons = m_stateBalloons->items();
    balloons.erase(std::remove_if(balloons.begin(), balloons.end(),
                                  [](const engine::RefPtr<engine::Object>& entry) {
                                      auto* balloon = dynamic_cast<CStateBalloon*>(entry.get());
                                      return !balloon || !balloon->isLive();
                                  }),
                   balloons.end());
}

void GameScene::removeGauges(engine::Array* gauges) {
    if (!gauges) return;
    while (!gauges->empty()) {
        engine::RefPtr<engine::Object> gauge(gauges->objectAt(0));
        if (auto* dressRoom = dynamic_cast<CStateDressRoom*>(gauge.get())) dressRoom->removeSprite();
        if (auto* sewing = dynamic_cast<CStateSewing*>(gauge.get())) sewing->removeSprite();
        if (auto* node = dynamic_cast<engine::Node*>(gauge.get()); node && node->getParent())
            node->getParent()->removeChild(node, true);
        gauges->removeObjectAtIndex(0);
    }
}

void GameScene::AddStateBalloonWithKind(int kind, GCharacter* character) {
    auto balloon = engine::make<CStateBalloon>();
    balloon->BalloonWithKind(kind, character);
    m_stateBalloons->addObject(balloon);
}

void GameScene::AddDressRoomGuage(engine::Sprite* fittingRoom, bool flag) {
    // A gauge whose time is up has already taken its sprites away; it leaves the list here, so that a shop that
    // stays open keeps one entry per fitting room at work rather than one per customer who ever tried clothes on.
    auto& gauges = m_dressRoomGauges->items();
    std::erase_if(gauges, [](const engine::RefPtr<engine::Object>& entry) {
        auto* gauge = dynamic_cast<CStateDressRoom*>(entry.get());
        if (!gauge || gauge->isShown()) return false;
        if (gauge->getParent()) gauge->getParent()->removeChild(gauge, true);
        return true;
    });
    auto gauge = engine::make<CStateDressRoom>();
    gauge->AddDressRoomEffect(fittingRoom, flag);
    m_dressRoomGauges->addObject(gauge);
    addChild(gauge.get());
    UpdateDressRoom();
}

void GameScene::AddSewingGuage(GCharacter* clerk) {
    auto gauge = engine::make<CStateSewing>();
    gauge->AddSewingEffect(clerk);
    m_sewingGauges->addObject(gauge);
    addChild(gauge.get());
    UpdateSewing();
}

void GameScene::UpdateDressRoom() {
    for (const auto& entry : *m_dressRoomGauges)
        if (auto* gauge = dynamic_cast<CStateDressRoom*>(entry.get())) gauge->DeleteDressRoom();
}

void GameScene::UpdateSewing() {
    for (const auto& entry : *m_sewingGauges)
        if (auto* gauge = dynamic_cast<CStateSewing*>(entry.get())) gauge->DeleteSewing();
}

void GameScene::reorderObjectByMove(GCharacter* character) {
    if (!character || !m_isometricManager) return;
    if (character->getM_currTileX() == character->getM_nextTileX() &&
        character->getM_currTileY() == character->getM_nextTileY())
        return;
    PivSpriteMap* next =
        m_isometricManager->getTileSprite(int(character->getM_nextTileX()), int(character->getM_nextTileY()));
    CpivCharacter* avatar = character->getM_pivCharacter();
    if (!next || !avatar) return;
    // The avatar's feet, at content scale 2.
    const engine::Point feet = avatar->getPosition() + engine::Point{19, 4};
    if (PivUtility::PtInRect(next, feet)) {
        character->setM_currTileX(character->getM_nextTileX());
        character->setM_currTileY(character->getM_nextTileY());
    }
}

int GameScene::getPosYWithObejct(engine::Object* object) {
    if (auto* character = dynamic_cast<GCharacter*>(object)) return int(character->getM_currTileY());
    if (auto* piece = dynamic_cast<Furniture*>(object)) return int(piece->getM_tileY());
    return 0;
}

int GameScene::getPosPixelYWithObejct(engine::Object* object) {
    if (auto* character = dynamic_cast<GCharacter*>(object)) return int(character->getM_mapPosY());
    return 0;
}
