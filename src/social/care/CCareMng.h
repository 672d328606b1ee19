// Care between friends: once a day in each friend's shop the player may tidy one piece of furniture for gold, a
// social point and quest progress; the friend later finds a bubble with the helper's picture on that furniture in
// the own shop and collects 10 gold with a tap. The manager keeps the care records of the shop on screen and the
// bubbles that show them; each care list from the server rebuilds both.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "social/care/CCareBalloon.h"
#include "social/care/CareRecords.h"

class CCareMng : public engine::Layer {
public:
    // What one care kind of furniture shows and earns.
    struct CareKind {
        int kind;
        const char* task;         // the text under the gauge
        const char* bubbleImage;  // drawn over the care bubble
        float bubbleHeight;       // points above the furniture's foot
        int questValue;           // the care quest's id for this kind
    };
    static constexpr const char* kFolder = "Image_UI_Care/";
    static constexpr int kHomeRewardGold = 10;   // a collected helper's bubble
    static constexpr float kRewardDelay = 1.5f;  // collected bubbles within this go in one request

    ~CCareMng() override;
    static CCareMng* sharedMng();
    // The kind's row, or null for furniture that takes no care.
    static const CareKind* careKind(int kind);
    static bool checkCareFurnituer(int kind) { return careKind(kind) != nullptr; }

    void init();
    void ClearBalloonList();
    void ClearProfileList();
    void ClearCareHomeList() { m_homeCare.clear(); }
    void ClearCareFriendList() { m_friendCare.clear(); }
    void addHomeCareInfo(const tCareInfo& info) { m_homeCare.push_back(std::make_unique<tCareInfo>(info)); }
    void addFriendCareInfo(const tCareInfo& info) { m_friendCare.push_back(std::make_unique<tCareInfo>(info)); }

    // Own shop: the next uncollected care becomes a claimable helper's bubble on the furniture.
    void addProfileWithKind(int kind, engine::Node* furnitureSprite, int size);
    // Friend's shop: the next care done today becomes a helper's bubble.
    void addFriendProfileWithKind(int kind, engine::Node* furnitureSprite, int size);
    // Friend's shop: a care bubble, once the furniture that carry today's helpers are passed.
    void addBalloonWithKind(int kind, engine::Node* furnitureSprite, int size);

    void setVisibleCareBalloon(bool visible);
    void setVisibleProfileBalloon(bool visible);

    // A collected home reward; sent with the others collected within 1.5 s.
    void addProcessReward_Profile(int userID, const std::string& memberNo, int unused = 0);
    void ProcessReward_Profile();

    // The bubble under a point of the window that takes a tap now, or null.
    CCareBalloon* balloonAt(engine::Point world) const;

    void removeHomeCareInfo(const tCareInfo* info);

    // --- state ---
    CCareBalloon* getM_pCurBalloon() const { return m_pCurBalloon.get(); }
    void setM_pCurBalloon(CCareBalloon* balloon) { m_pCurBalloon = balloon; }
    bool getM_isReady() const { return m_isReady; }
    void setM_isReady(bool ready) { m_isReady = ready; }
    bool getM_isCareDone() const { return m_isCareDone; }
    // Set when the player may not care in the shop visited today.
    void setM_isCareDone(bool done) { m_isCareDone = done; }
    bool getM_isRewardScheduled() const { return m_isRewardScheduled; }
    const std::vector<engine::RefPtr<CCareBalloon>>& careBalloons() const { return m_balloons; }
    const std::vector<engine::RefPtr<CCareBalloon>>& profileBalloons() const { return m_profiles; }
    std::size_t homeCareCount() const { return m_homeCare.size(); }
    std::size_t friendCareCount() const { return m_friendCare.size(); }
    const std::vector<engine::RefPtr<tProfileCareInfo>>& pendingRewards() const { return m_pendingRewards; }

private:
    engine::RefPtr<CCareBalloon> makeProfile(int kind, engine::Node* furnitureSprite, const tCareInfo& record,
                                             bool claimable);

    std::vector<engine::RefPtr<CCareBalloon>> m_balloons;  // care bubbles
    std::vector<engine::RefPtr<CCareBalloon>> m_profiles;  // helpers' bubbles
    std::vector<std::unique_ptr<tCareInfo>> m_friendCare;
    std::vector<std::unique_ptr<tCareInfo>> m_homeCare;
    engine::RefPtr<CCareBalloon> m_pCurBalloon;
    std::uint32_t m_profileIndex = 0;
    std::uint32_t m_balloonSkip = 0;
    bool m_isReady = true;
    bool m_isRewardScheduled = false;
    bool m_isCareDone = false;
    std::vector<engine::RefPtr<tProfileCareInfo>> m_pendingRewards;
};
