/*
 * Draws a balloon over a piece of furniture and carries it from tap to reward. A tap on a care
 * bubble swaps it for a gauge and schedules progress, whose first tick sends the care request. The
 * answer is read from m_result: a refusal takes the gauge down, while a success, once the gauge is
 * full, lets EndProgress turn the balloon into a helper's picture. A tap on a claimable picture
 * shows the gold at once and queues the claim with CCareMng. The manager's ready flag keeps a
 * second task from starting while one runs.
 */
#include "social/care/CCareBalloon.h"

#include <algorithm>

#include "app/PivGameData.h"
#include "app/PivSoundManager.h"
#include "app/PivUtility.h"
#include "app/WZUserData.h"
#include "net/PivSendDataCare.h"
#include "net/PivSendDataSocial.h"
#include "shopscene/GameScene.h"
#include "shopscene/effects/EffectManager.h"
#include "shopscene/hud/GameSceneUI.h"
#include "social/UserPhotoManager.h"
#include "social/cFriendManager.h"
#include "social/care/CCareMng.h"
#include "ui/Widgets.h"
#include "ui/buttons/cUIButton.h"

namespace {

constexpr const char* kCleanSound = "Sound/Mobile_clean01.mp3";
constexpr int kProfileKind = 4;  // the profile request of a helper's bubble in a friend's shop
constexpr engine::Point kPictureOffset{3, 8};
constexpr engine::Point kTaskLabelAt{34, 1};
constexpr engine::Point kGoldDrop{24, -16};  // where the earned gold lands, from the furniture's foot

engine::RefPtr<engine::Sprite> careSprite(const char* name) {
    return engine::Sprite::create(std::string(CCareMng::kFolder) + name + ".png");
}

}  // namespace

CCareBalloon::CCareBalloon(int kind) : m_kind(kind) {}

CCareBalloon::~CCareBalloon() = default;

// The height comes from the kind's row, so kind 14 sits at (0, 85); a kind without a row falls
// back to 40.
engine::Point CCareBalloon::bubblePosition() const {
    const CCareMng::CareKind* row = CCareMng::careKind(m_kind);
    return {0, row ? row->bubbleHeight : 40.0f};
}

void CCareBalloon::CareBalloonWithKind(engine::Node* furnitureSprite) {
    m_furniture = furnitureSprite;
    m_isCareBubble = true;
    schedule(&CCareBalloon::keepOnScreen);
    m_bubble = careSprite("care_bubble");
    const CCareMng::CareKind* row = CCareMng::careKind(m_kind);
    // Without an image or a row the balloon stays empty: m_bubble may be set but has no parent, so
    // hitTest refuses it.
    if (!m_bubble || !row) return;
    m_bubble->setAnchorPoint({0, 0});
    m_bubble->setPosition(bubblePosition());
    addChild(m_bubble.get(), kBalloonZ);
    m_kindImage = careSprite(row->bubbleImage);
    if (m_kindImage) {
        const engine::Size size = m_bubble->getContentSize();
        m_kindImage->setPosition({size.width / 2, size.height / 2 + 2});
        m_bubble->addChild(m_kindImage.get());
    }
}

void CCareBalloon::placeProfile(const std::string& memberNo) {
    m_profileBubble = careSprite("care_bubble_profile");
    if (!m_profileBubble) return;
    m_profileBubble->setAnchorPoint({0, 0});
    m_profileBubble->setPosition(bubblePosition());
    addChild(m_profileBubble.get(), kProfileZ, kProfileTag);
    // The picture is added to the balloon and not to the profile bubble, so it needs the bubble's
    // position plus the offset, and it must be removed on its own later.
    auto picture = UserPhotoManager::sharedManager()->getUserPhoto(memberNo, kPictureSize);
    m_picture = picture;
    if (m_picture) {
        m_picture->setPosition(m_profileBubble->getPosition() + kPictureOffset);
        addChild(m_picture.get(), kProfileZ + 1);
    }
}

void CCareBalloon::CareProfileWithKind(engine::Node* furnitureSprite, const tCareInfo& record) {
    m_furniture = furnitureSprite;
    m_isCareBubble = false;
    schedule(&CCareBalloon::keepOnScreen);
    // A copy, so the balloon can still name its record after the manager has dropped its own
    // entry.
    m_record = record;
    m_memberNo = record.m_memberNo;
    m_userID = record.m_userID;
    placeProfile(m_memberNo);
}

bool CCareBalloon::isOnMap() const {
    const auto furniture = m_furniture.lock();
    // The weak reference yields null once the furniture is gone; the parent check also rejects a
    // balloon that was detached while its furniture stayed.
    return furniture && furniture->getParent() && furniture->isRunning() && getParent() == furniture.get();
}

bool CCareBalloon::hitTest(engine::Point world) const {
    if (!isOnMap() || !isVisible()) return false;
    // While a task runs m_bubble is null, so the gauge takes no taps. The edges of the sprite
    // count as inside.
    const engine::Sprite* shown = m_isCareBubble ? m_bubble.get() : m_profileBubble.get();
    if (!shown || !shown->isVisible() || !shown->getParent()) return false;
    const engine::Point local = shown->convertToNodeSpace(world);
    const engine::Size size = shown->getContentSize();
    return local.x >= 0 && local.y >= 0 && local.x <= size.width && local.y <= size.height;
}

const engine::Sprite* CCareBalloon::drawnSprite() const {
    // The gauge comes first because the care bubble is already removed while it shows; the result
    // is null when nothing is drawn.
    if (m_gaugeBg) return m_gaugeBg.get();
    return m_isCareBubble && m_bubble ? m_bubble.get() : m_profileBubble.get();
}

void CCareBalloon::keepOnScreen(float) {
    if (const engine::Sprite* shown = drawnSprite(); shown && isRunning()) ui::keepOnScreen(*this, {0, 0}, *shown);
}

void CCareBalloon::showBubble(bool visible) {
    setVisible(visible);
}

void CCareBalloon::onTouchBalloon() {
    CCareMng* care = CCareMng::sharedMng();
    // The ready flag is taken before anything is drawn, so a tap on another care bubble during the
    // task ends here.
    if (!care->getM_isReady() || !m_isCareBubble || !m_bubble) return;
    care->setM_isReady(false);
    const CCareMng::CareKind* row = CCareMng::careKind(m_kind);
    m_task = row ? row->task : "";

    m_gaugeBg = careSprite("care_gauge_bg");
    m_gauge = careSprite("care_gauge");
    if (m_gaugeBg) {
        const engine::Size bubble = m_bubble->getContentSize();
        m_gaugeBg->setPosition(m_bubble->getPosition() + engine::Point{bubble.width / 2, bubble.height / 2});
        if (m_gauge) {
            const engine::Size back = m_gaugeBg->getContentSize();
            m_gauge->setAnchorPoint({0, 0.5f});
            m_gauge->setPosition({(back.width - m_gauge->getContentSize().width) / 2, back.height / 2});
            // The full rectangle is kept as the measure for each step. The gauge starts at width 0
            // and, anchored at its left edge, grows to the right.
            m_gaugeFull = m_gauge->getTextureRect();
            m_gaugeCur = m_gaugeFull;
            m_gaugeCur.size.width = 0;
            m_gauge->setTextureRect(m_gaugeCur);
            m_gaugeBg->addChild(m_gauge.get());
        }
        m_taskLabel = engine::LabelTTF::create(m_task, ui::kFont, 8);
        m_taskLabel->setColor(ui::kWhite);
        m_taskLabel->setAnchorPoint({0.5f, 0});
        m_taskLabel->setPosition(kTaskLabelAt);
        m_gaugeBg->addChild(m_taskLabel.get());
    }
    // Must follow the gauge's placement, which reads the size and position of the care bubble
    // removed here.
    removeCareSprites();
    if (m_gaugeBg) addChild(m_gaugeBg.get(), kBalloonZ);

    care->setM_pCurBalloon(this);
    // The state of the task is reset before the first tick; the pending flag makes that tick send
    // the request exactly once.
    m_progress = 0;
    m_isRequestPending = true;
    m_result = {};
    schedule(&CCareBalloon::progress, kTick);
}

void CCareBalloon::progress(float) {
    // The manager holds the bubble; the tick keeps it alive until it has returned.
    engine::RefPtr<CCareBalloon> self(this);
    CCareMng* care = CCareMng::sharedMng();
    auto* state = PivGameData::sharedData();
    if (m_isRequestPending) {
        // The friend is marked as not available for care before the request goes out, without
        // waiting for the answer.
        if (tFriendInfo* visited =
                cFriendManager::sharedFriendManager()->GetFriendInfoByUserID(state->getCurrentFriendServerID()))
            visited->m_isCareAvailable = false;
        PivSendDataCare::callFriendCare(state->getCurrentFriendServerID(), m_kind);
        m_isRequestPending = false;
    }
    // A refusal ends the task at the next tick, however full the gauge is, and frees the manager
    // for another bubble. The care bubble itself does not come back.
    if (m_result.m_status < 0) {
        unschedule(&CCareBalloon::progress);
        removeGauge();
        removeCareSprites();
        // The manager may have let go of this balloon in the meantime, so only its own entry is
        // cleared.
        if (care->getM_pCurBalloon() == this) care->setM_pCurBalloon(nullptr);
        care->setM_isReady(true);
        return;
    }
    if (m_gauge) {
        // While the answer is awaited the count runs past 100; the gauge stays at its full width.
        m_gaugeCur.size.width = std::min(m_gaugeFull.size.width, m_gaugeFull.size.width * m_progress / 100);
        m_gauge->setTextureRect(m_gaugeCur);
        m_gauge->setVisible(true);
    }
    m_progress += kProgressStep;
    // Both conditions must hold. The first tick draws 0 and the 21st draws 100 and counts on to
    // 105, so a quick answer still waits about 1.05 seconds, and a slow one is picked up by the
    // first tick after it arrives.
    if (m_progress > 100 && m_result.m_status > 0) {
        unschedule(&CCareBalloon::progress);
        EndProgress();
    }
}

void CCareBalloon::EndProgress() {
    PivSoundManager::sharedData()->PlaySoundEffec(kCleanSound);
    GameScene* scene = PivUtility::getGameScenePtr();
    const auto furniture = m_furniture.lock();
    // With the furniture gone the effect falls back to the point (0, 0).
    const engine::Point foot = furniture ? furniture->getPosition() : engine::Point{};
    if (EffectManager* effects = EffectManager::sharedMng(); effects && scene && m_result.m_gold > 0)
        effects->addEffectActionGold(scene, m_result.m_gold, foot, foot + kGoldDrop);
    PivGameData::sharedData()->addSocialPoint(1, furniture.get());
    placeProfile(WZUserData::sharedWZUserData()->getSocialID());
    // From here the balloon stands for the player, so getFriendProfile sends no request for it.
    m_memberNo = WZUserData::sharedWZUserData()->getSocialID();
    m_userID = WZUserData::sharedWZUserData()->getServerID();
    removeGauge();
    CCareMng* care = CCareMng::sharedMng();
    if (care->getM_pCurBalloon() == this) care->setM_pCurBalloon(nullptr);
    // This balloon still counts as a care bubble here and is hidden with the others, which is why
    // it is shown again below.
    care->setVisibleCareBalloon(false);
    // The helper's picture stays on this furniture.
    m_isCareBubble = false;
    setVisible(true);
}

void CCareBalloon::onTouchProfile() {
    if (!m_isClaimable) return;
    engine::RefPtr<CCareBalloon> self(this);
    // Cleared before the gold is paid, so a second tap on the same picture adds nothing.
    m_isClaimable = false;
    GameScene* scene = PivUtility::getGameScenePtr();
    const auto furniture = m_furniture.lock();
    const engine::Point foot = furniture ? furniture->getPosition() : engine::Point{};
    if (EffectManager* effects = EffectManager::sharedMng(); effects && scene)
        effects->addEffectActionGold(scene, CCareMng::kHomeRewardGold, foot, foot + kGoldDrop);
    // The server pays the helper's reward when it is collected and never answers with the new gold: the
    // player's count moves with the coin that flies to it.
    PivGameData::sharedData()->addGold(CCareMng::kHomeRewardGold);
    if (GameSceneUI* hud = scene ? scene->getGameUI() : nullptr) hud->LabelTTFWithGold();
    CCareMng* care = CCareMng::sharedMng();
    care->addProcessReward_Profile(m_userID, m_memberNo);
    if (m_picture) m_picture->removeFromParentAndCleanup(true);
    if (m_profileBubble) m_profileBubble->removeFromParentAndCleanup(true);
    m_picture = nullptr;
    m_profileBubble = nullptr;
    // The manager looks the record up by user id and member number, since m_record is a copy with
    // an address of its own.
    care->removeHomeCareInfo(&m_record);
}

void CCareBalloon::getFriendProfile() {
    if (m_memberNo.empty() || m_memberNo == WZUserData::sharedWZUserData()->getSocialID()) return;
    PivSendDataSocial::callGetProfile(m_memberNo, kProfileKind);
}

// Can be called again after the sprites are gone: the references are null by then and nothing
// happens.
void CCareBalloon::removeCareSprites() {
    if (m_kindImage) m_kindImage->removeFromParentAndCleanup(true);
    if (m_bubble) m_bubble->removeFromParentAndCleanup(true);
    m_kindImage = nullptr;
    m_bubble = nullptr;
}

void CCareBalloon::removeGauge() {
    // The gauge and the label are children of the background and leave with it; below only the
    // references are dropped.
    if (m_gaugeBg) m_gaugeBg->removeFromParentAndCleanup(true);
    m_gaugeBg = nullptr;
    m_gauge = nullptr;
    m_taskLabel = nullptr;
}
