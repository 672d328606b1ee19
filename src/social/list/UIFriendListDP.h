// One card of the friend window: the member's picture, nickname and level, and the marks of what a visit to the
// friend's shop would bring (care, cleaning, hearts). A tap calls the window back.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "ui/lists/cUIScrollitem.h"

struct tFriendInfo;

class UIFriendListDP : public cUIScrollitem {
public:
    static constexpr const char* kScript = "Image_UI_friend/friend_list_list.xml";
    enum Mode : int { kNormal = 0, kFavourite = 1, kRecommended = 2 };
    static constexpr float kTapSlack = 5;  // points a finger may move and still tap
    static constexpr float kShownFrom = -120, kShownTo = 500;

    explicit UIFriendListDP(tFriendInfo* info);

    int getItemWidth() override { return 78; }
    int getItemHeight() override { return 95; }
    int touchBeganWithLocation(engine::Point point) override;
    int touchEndedWithLocation(engine::Point point) override;
    void loadSprite() override;
    void removeSprites() override;
    void createControl(UIResource* resource) override;

    void setOnTap(engine::Object* target, std::function<void(UIFriendListDP*)> onTap);
    // The card's part of the visit road: a friend's shop, or the member's profile.
    void onBtnMainBox();
    // Each frame: only cards near the window draw.
    void updateVisibility(float dt);

    tFriendInfo* info() const { return m_info; }
    int mode() const { return m_mode; }
    // The marks shown after loading: shop, clean, heart, new.
    bool isMarkShown(const char* id) const;

private:
    bool markWanted(const std::string& id) const;
    tFriendInfo* m_info;  // kept by the friend model for the life of the process
    int m_mode = kNormal;
    engine::RefPtr<engine::Sprite> m_background;
    std::map<std::string, engine::RefPtr<engine::Sprite>> m_marks;
    engine::Point m_touchStart;
    bool m_touchInside = false;
    engine::WeakPtr<engine::Object> m_target;
    std::function<void(UIFriendListDP*)> m_onTap;
};
