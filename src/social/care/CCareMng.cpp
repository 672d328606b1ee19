/*
 * Hands out balloons to the furniture of a shop, finds the one under a tap and sends collected
 * rewards in batches. Each add call takes one piece of furniture, and counters reset by init
 * decide whether it gets a helper's picture, a care bubble or nothing, so init has to run before a
 * shop is filled. The lists hold references to the balloons, which are also children of their
 * furniture; clearing a list undoes both.
 */
#include "social/care/CCareMng.h"

#include <algorithm>

#include "app/PivUtility.h"
#include "net/PivSendDataCare.h"
#include "shopscene/GameScene.h"
#include "social/care/CCareBalloon.h"

namespace {

constexpr CCareMng::CareKind kCareKinds[] = {
    {.kind = 8,
     .task = "membersihkan maneki",
     .bubbleImage = "care_bubble_mannequin",
     .bubbleHeight = 80,
     .questValue = 1},
    {.kind = 11,
     .task = "membersihkan mesin jahit",
     .bubbleImage = "care_bubble_sewingmachine",
     .bubbleHeight = 40,
     .questValue = 2},
    {.kind = 14,
     .task = "membereskan kancing baju",
     .bubbleImage = "care_bubble_fittingroom",
     .bubbleHeight = 85,
     .questValue = 4},
    {.kind = 15, .task = "membereskan baju", .bubbleImage = "care_bubble_hangar", .bubbleHeight = 45, .questValue = 3},
};

// Timers are stopped first, so a balloon that something else still holds does not tick on after it
// leaves the map.
void detach(std::vector<engine::RefPtr<CCareBalloon>>& list) {
    for (const auto& balloon : list) {
        balloon->unscheduleAllSelectors();
        balloon->removeFromParentAndCleanup(true);
    }
    list.clear();
}

}  // namespace

CCareMng* CCareMng::sharedMng() {
    static engine::RefPtr<CCareMng> manager = engine::make<CCareMng>();
    return manager.get();
}

CCareMng::~CCareMng() {
    ClearBalloonList();
    ClearProfileList();
}

// The pointer leads into the constant table and stays valid; an unknown kind gives null, which
// callers must test.
const CCareMng::CareKind* CCareMng::careKind(int kind) {
    for (const CareKind& row : kCareKinds)
        if (row.kind == kind) return &row;
    return nullptr;
}

// Only counters and flags are reset. Balloons, care records and pending rewards stay as they are.
void CCareMng::init() {
    m_profileIndex = 0;
    m_balloonSkip = 0;
    m_isReady = true;
    m_isRewardScheduled = false;
    m_isCareDone = false;
}

void CCareMng::ClearBalloonList() {
    // The bubble of a running task goes with the list, so a late answer finds none to write to.
    m_pCurBalloon = nullptr;
    detach(m_balloons);
}

void CCareMng::ClearProfileList() {
    detach(m_profiles);
}

engine::RefPtr<CCareBalloon> CCareMng::makeProfile(int kind, engine::Node* furnitureSprite, const tCareInfo& record,
                                                   bool claimable) {
    auto balloon = engine::make<CCareBalloon>(kind);
    balloon->CareProfileWithKind(furnitureSprite, record);
    balloon->setM_isClaimable(claimable);
    furnitureSprite->addChild(balloon.get(), CCareBalloon::kProfileZ);
    m_profiles.push_back(balloon);
    return balloon;
}

void CCareMng::addProfileWithKind(int kind, engine::Node* furnitureSprite, int) {
    if (!checkCareFurnituer(kind) || !furnitureSprite) return;
    if (m_profileIndex >= m_homeCare.size()) return;
    // Records go out in list order, one a piece: with 2 records and 4 fitting pieces the first two
    // get pictures. A piece turned away above uses up no record.
    const tCareInfo& record = *m_homeCare[m_profileIndex++];
    makeProfile(kind, furnitureSprite, record, true);
}

void CCareMng::addFriendProfileWithKind(int kind, engine::Node* furnitureSprite, int) {
    if (!checkCareFurnituer(kind) || !furnitureSprite) return;
    if (m_profileIndex >= m_friendCare.size()) return;
    const tCareInfo& record = *m_friendCare[m_profileIndex++];
    // Not claimable: a tap on a picture in a friend's shop pays nothing.
    makeProfile(kind, furnitureSprite, record, false);
}

void CCareMng::addBalloonWithKind(int kind, engine::Node* furnitureSprite, int) {
    if (!checkCareFurnituer(kind) || !furnitureSprite) return;
    // Leaves out as many pieces as there are helper records. With 2 records and 5 fitting pieces,
    // the first two only raise the counter and the last three get bubbles. This matches the pieces
    // given pictures as long as both add calls meet the furniture in the same order.
    if (m_balloonSkip < m_friendCare.size()) {
        ++m_balloonSkip;
        return;
    }
    if (m_isCareDone) return;
    auto balloon = engine::make<CCareBalloon>(kind);
    balloon->CareBalloonWithKind(furnitureSprite);
    furnitureSprite->addChild(balloon.get(), CCareBalloon::kBalloonZ);
    m_balloons.push_back(balloon);
}

void CCareMng::setVisibleCareBalloon(bool visible) {
    for (const auto& balloon : m_balloons)
        if (balloon->isCareBubble()) balloon->showBubble(visible);
}

void CCareMng::setVisibleProfileBalloon(bool visible) {
    for (const auto& balloon : m_profiles) balloon->showBubble(visible);
    // A care done in this visit shows the player's own picture in the care list.
    for (const auto& balloon : m_balloons)
        if (!balloon->isCareBubble()) balloon->showBubble(visible);
}

void CCareMng::addProcessReward_Profile(int userID, const std::string& memberNo, int) {
    auto reward = engine::make<tProfileCareInfo>();
    reward->m_userID = userID;
    reward->m_memberNo = memberNo;
    m_pendingRewards.push_back(reward);
    // The first claim starts the delay and later ones join its batch without restarting it. With
    // no scene the claim stays in the list, and the next one tries again to schedule.
    if (m_isRewardScheduled) return;
    if (GameScene* scene = PivUtility::getGameScenePtr()) {
        scene->schedule(&GameScene::ProcessReward_Profile, kRewardDelay);
        m_isRewardScheduled = true;
    }
}

void CCareMng::ProcessReward_Profile() {
    // The scene's timer would repeat, so it is stopped to make the delay run once.
    if (GameScene* scene = PivUtility::getGameScenePtr()) scene->unschedule(&GameScene::ProcessReward_Profile);
    std::vector<tProfileCareInfo*> rewards;
    // The copy holds references, so the raw pointers passed on stay valid during the call even if
    // the pending list changes.
    const auto pending = m_pendingRewards;
    for (const auto& reward : pending) rewards.push_back(reward.get());
    if (!rewards.empty()) PivSendDataCare::callHomeCareReward(rewards);
    m_pendingRewards.clear();
    m_isRewardScheduled = false;
}

CCareBalloon* CCareMng::balloonAt(engine::Point world) const {
    // Care bubbles are tried before helpers' pictures; where two overlap, the earlier in the list
    // takes the tap.
    for (const auto* list : {&m_balloons, &m_profiles})
        for (const auto& balloon : *list)
            if (balloon->hitTest(world)) return balloon.get();
    return nullptr;
}

void CCareMng::removeHomeCareInfo(const tCareInfo* info) {
    if (!info) return;
    const auto found = std::find_if(m_homeCare.begin(), m_homeCare.end(), [&](const auto& record) {
        return record->m_userID == info->m_userID && record->m_memberNo == info->m_memberNo;
    });
    if (found == m_homeCare.end()) return;
    const auto index = std::uint32_t(found - m_homeCare.begin());
    m_homeCare.erase(found);
    // Keeps the index on the same next record. With 3 records and index 2, removing the first
    // moves the third to place 1, and the index follows; removing a record not yet handed out
    // leaves it alone.
    if (index < m_profileIndex) --m_profileIndex;
}
