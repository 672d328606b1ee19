// A mannequin: furniture that wears clothes made in the shop. Its map sprite is assembled from body pictures
// (head, chest and hip in one of three poses, female or male) and one layer per worn item, and a perfectly
// coordinated mannequin sparkles.
#pragma once

#include <string>

#include "engine/Engine.h"
#include "map/Furniture.h"

// One body picture of the mannequins: "Manequin/body/<name>.png".
class CMannequinBody : public engine::Node {
public:
    enum Part { Head = 0, Chest = 1, Hip = 2 };
    bool init(const std::string& name, int kind, int pose);
    engine::Texture2D* getManequinBody();
    const std::string& getFileName() const { return m_fileName; }
    int getKind() const { return m_kind; }
    int getPose() const { return m_pose; }

private:
    int m_kind = 0, m_pose = 0;
    std::string m_fileName;
};

// One cloth picture of a licence and pose: "Manequin/Cloth/<name>.png".
class CMannequinCloth : public engine::Node {
public:
    bool init(const std::string& name, int kind, int licence, int pose);
    engine::Texture2D* getManequinCloth() const { return m_sprite ? m_sprite->getTexture() : nullptr; }
    int getM_LICENSE() const { return m_LICENSE; }
    int getM_kind() const { return m_kind; }
    int getKind() const { return m_kind; }
    int getM_pose() const { return m_pose; }

private:
    int m_kind = 0, m_LICENSE = 0, m_pose = 0;
    engine::RefPtr<engine::Sprite> m_sprite;
};

class CMannequin : public Furniture {
public:
    static constexpr int kFemaleType = 2000;
    static constexpr int kMaleType = 2001;
    static constexpr int kPerfectScore = 100;  // a score of this or more sparkles

    int getObjectType() override { return ObjectType::Mannequin; }
    bool isMannequin() override { return true; }

    bool init(int objectId, const std::string& name, int kind, int type, unsigned tileX, unsigned tileY,
              CFurnitureMng* manager, int size, int sex, bool flipX, float scale);

    void addThisItem(int licenseNum, int kind, int type, int cost, int price, engine::String* name, int pose, int exp);
    void removeThisItem(int licenseNum);
    engine::RefPtr<engine::Array> getCurrentList() const;
    engine::Array* getSettedList() const { return m_userSetting.get(); }
    engine::Array* getM_userSetting() const { return m_userSetting.get(); }
    engine::Array* getM_currentItem() const { return m_currentItem.get(); }
    int getM_sex() const { return m_sex; }
    int getM_displayID() const { return m_displayID; }
    void setM_displayID(int id) { m_displayID = id; }
    int getM_coordiScore() const { return m_score; }
    int getHeadIndex() const { return m_head; }
    int getChestIndex() const { return m_chest; }
    int getHipIndex() const { return m_hip; }

    // Part 0 chest, 3 hip, 4 one-piece (its pose letters); the new pose shows at the next updateMannequin.
    void changeMannequinCloth(int itemType, int part, int pose);
    // Scores the outfit the player set (true) or what the mannequin wears (false); stores and answers it.
    int CheckCoordiPoint(bool useUserSetting);
    bool CheckCurrentDPItLicense() const;
    // The file name of the head (0), chest (1) or hip (2) picture; empty for another part.
    std::string getManequinBodyFileName(int part) const;
    // Rebuilds the map sprite: the chest as base, then head, hip and the worn items' layers.
    void updateMannequin();
    // The map sprite; outside decoration mode it is rebuilt first.
    engine::Sprite* getFurniture();

    void SetPerfectCoordiEffectEnable(bool on);
    bool isPerfectCoordiEffectEnable() const { return m_perfect; }
    void initPerfectCoordiAni();
    void removePerfectCoordiAni();
    void startAnimation();
    void stopAnimation();
    void updateManeequinAniFrame(float dt);
    unsigned getFrameIndex() const { return m_frameIndex; }

private:
    int m_sex = 0;
    int m_head = 0, m_chest = 1, m_hip = 2;
    engine::RefPtr<engine::Array> m_userSetting, m_currentItem;
    int m_displayID = 0;
    int m_maleBody = 0;
    int m_score = 0;
    bool m_perfect = false;
    engine::RefPtr<engine::Sprite> m_effect;
    unsigned m_frameIndex = 0;
    std::vector<float> m_delays;  // seconds each frame of the sparkle stays
    std::vector<engine::RefPtr<engine::SpriteFrame>> m_frames;
    engine::RefPtr<engine::Node> m_ticker;  // runs the sparkle's timer
};
