// The pool of the running shop's characters: 300 slots, the live list in creation order, and the group
// operations the scene needs (hide and show all, staff wings, the delivery courier, the designer).
#pragma once

#include "engine/Engine.h"

class GameScene;
class GCharacter;
class CpivCharacter;

class GCharacterManager : public engine::Object {
public:
    static constexpr unsigned kMaxChar = 300;
    static constexpr float kVerticalSpeed = 2.8f;
    static constexpr float kOtherSpeed = 3.7f;

    GCharacterManager();
    ~GCharacterManager() override;

    bool init(GameScene* scene);
    // The new character's slot index, or -1 with every slot in use.
    int addChar(unsigned peopleType, unsigned sex, unsigned clothType, unsigned tileX, unsigned tileY,
                unsigned jobType);
    void deleteChar(unsigned index);
    void removeSpriteFromScene(unsigned index);
    void hideAllCharacter();
    void showAllCharacter();
    bool isToDeleteCharacter(GCharacter* character);
    void adjustPositionSewingClerk(GCharacter* character);
    unsigned getClothTypeForGuest(unsigned sex);
    void createDelivery(unsigned type);
    void gobackDelivery(unsigned kind);
    void createDesigner();
    void gobackDesigner();
    void createAllClerk();
    void attachWingAnimation();
    // Set when decoration mode completes; the hanger stock reply clears it.
    bool getM_isAfterDeco() const { return m_isAfterDeco; }
    void setM_isAfterDeco(bool on) { m_isAfterDeco = on; }
    void detachWingAnimation();
    // A stand-alone copy of a character's avatar for a panel (a CpivCharacter); the caller owns it.
    engine::RefPtr<engine::Sprite> copyCharacterWithIndex(unsigned index);
    bool isOverMoved(GCharacter* character, float x, float y);

    // The live character in a slot, or null for a free slot.
    GCharacter* characterAt(unsigned index) const;
    unsigned getDesignerIndex() const { return m_designerIndex; }
    engine::Array* getM_character() const { return m_character.get(); }
    engine::Array* getM_charInstance() const { return m_charInstance.get(); }
    engine::Array* getM_stackChar() const { return m_stackChar.get(); }
    unsigned getM_maxChar() const { return m_maxChar; }
    void setEntranceTile(unsigned x, unsigned y) {
        m_entranceTileX = x;
        m_entranceTileY = y;
    }
    unsigned getEntranceTileX() const { return m_entranceTileX; }
    unsigned getEntranceTileY() const { return m_entranceTileY; }
    float getVerticalSpeed() const { return m_verticalSpeed; }
    float getOtherSpeed() const { return m_otherSpeed; }
    void setWalkingSpeeds(float vertical, float other) {
        m_verticalSpeed = vertical;
        m_otherSpeed = other;
    }
    // True while the clerks are being created again after decoration (the after-decoration flag).
    bool isNowClerkCreating() const { return m_isNowClerkCreating; }
    void setNowClerkCreating(bool on) { m_isNowClerkCreating = on; }
    unsigned getDeliveryIndex(unsigned type) const { return type == 1 ? m_deliveryIndex1 : m_deliveryIndex2; }
    void clearDeliveryIndex(unsigned type) { (type == 1 ? m_deliveryIndex1 : m_deliveryIndex2) = 0; }

private:
    GameScene* m_scene = nullptr;  // owns the manager
    unsigned m_maxChar = kMaxChar;
    unsigned m_liveCount = 0;
    engine::RefPtr<engine::Array> m_character;     // kMaxChar slots; a free slot holds a placeholder
    engine::RefPtr<engine::Array> m_charInstance;  // the live characters in creation order
    engine::RefPtr<engine::Array> m_stackChar;     // free indices as "%d", the last taken first
    unsigned m_entranceTileX = 0, m_entranceTileY = 0;
    unsigned m_deliveryIndex1 = 0, m_deliveryIndex2 = 0;  // 0: none
    float m_verticalSpeed = kVerticalSpeed, m_otherSpeed = kOtherSpeed;
    unsigned m_designerIndex = 0;  // kept after the designer has gone, so that he comes once; 0: none yet
    bool m_isNowClerkCreating = false;
    bool m_isAfterDeco = false;
};
