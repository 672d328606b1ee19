// One bubble of care over a piece of furniture: a care bubble (a task in a friend's shop, which turns into a
// gauge that fills in about a second while the care request is answered) or a helper's bubble (the picture of
// the friend who cared, collected for gold in the own shop). A bubble holds the sprites it draws on, so a bubble
// whose shop has been cleared stays harmless; it takes no tap once its furniture is off the map.
#pragma once

#include <string>

#include "engine/Engine.h"
#include "social/care/CareRecords.h"
#include "ui/Layering.h"

class CCareBalloon : public engine::Node {
public:
    static constexpr int kProfileTag = 10;
    static constexpr int kProfileZ = ZOrder::Top + 1;
    static constexpr int kBalloonZ = 100;
    static constexpr int kPictureSize = 34;
    static constexpr float kTick = 0.05f;      // seconds between gauge steps
    static constexpr float kProgressStep = 5;  // percent a step

    // The answer to the care request: 0 waiting, 1 done, -1 refused.
    struct Result {
        int m_status = 0;
        int m_gold = 0;
    };

    explicit CCareBalloon(int kind);
    ~CCareBalloon() override;

    // A care bubble on the furniture sprite (the caller adds the bubble to it).
    void CareBalloonWithKind(engine::Node* furnitureSprite);
    // A helper's bubble: the record's picture on the furniture sprite.
    void CareProfileWithKind(engine::Node* furnitureSprite, const tCareInfo& record);

    void onTouchBalloon();
    void onTouchProfile();
    void getFriendProfile();
    void progress(float dt);
    void EndProgress();
    // Every frame: what the bubble draws is moved onto the screen where its piece stands near an edge.
    void keepOnScreen(float dt);

    // True when the point of the window lies on the bubble and the bubble is still on the shop map.
    bool hitTest(engine::Point world) const;
    bool isOnMap() const;
    // Shows or hides what the bubble draws.
    void showBubble(bool visible);

    int getKind() const { return m_kind; }
    bool isCareBubble() const { return m_isCareBubble; }
    bool getM_isClaimable() const { return m_isClaimable; }
    void setM_isClaimable(bool claimable) { m_isClaimable = claimable; }
    bool getM_isRequestPending() const { return m_isRequestPending; }
    float getM_progress() const { return m_progress; }
    Result& result() { return m_result; }
    const std::string& getMemberNo() const { return m_memberNo; }
    int getUserID() const { return m_userID; }
    engine::Node* furnitureSprite() const { return m_furniture.lock().get(); }
    engine::Sprite* gauge() const { return m_gauge.get(); }
    engine::Rect gaugeFullRect() const { return m_gaugeFull; }
    engine::LabelTTF* taskLabel() const { return m_taskLabel.get(); }
    engine::Node* pictureSprite() const { return m_picture.get(); }

private:
    void removeCareSprites();
    void removeGauge();
    // The place of the bubble on the furniture sprite.
    engine::Point bubblePosition() const;
    // What the bubble shows now: the gauge of a task, else the care bubble, else the helper's picture bubble.
    const engine::Sprite* drawnSprite() const;
    void placeProfile(const std::string& memberNo);

    int m_kind;
    bool m_isCareBubble = false;
    engine::WeakPtr<engine::Node> m_furniture;  // the bubble is its child: no reference back
    engine::RefPtr<engine::Sprite> m_bubble, m_kindImage;
    engine::RefPtr<engine::Sprite> m_gaugeBg, m_gauge;
    engine::Rect m_gaugeFull, m_gaugeCur;
    engine::RefPtr<engine::LabelTTF> m_taskLabel;
    engine::RefPtr<engine::Sprite> m_profileBubble;
    engine::RefPtr<engine::Node> m_picture;
    std::string m_memberNo;
    int m_userID = 0;
    std::string m_task;
    float m_progress = 0;
    bool m_isRequestPending = false;
    bool m_isClaimable = false;
    tCareInfo m_record;
    Result m_result;
};
