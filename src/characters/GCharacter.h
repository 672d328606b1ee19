// A person on the shop map: a customer, a staff clerk, the delivery courier or the designer.
//
// A character knows its tile, its map position, its path, its behaviour state and the avatar sprite that shows
// it. The behaviour code reads and writes these fields through the accessors; the avatar draws it. All
// characters of the running shop live in the GCharacterManager.
#pragma once

#include <cstdint>

#include "engine/Engine.h"
#include "map/GameObject.h"
#include "map/IntPoint.h"

class CpivCharacter;

// Who a character is (m_peopleType) and which job a clerk has (m_jobType).
namespace PeopleType {
inline constexpr unsigned Customer = 0;  // also the visiting NPCs
inline constexpr unsigned Staff = 1;
}  // namespace PeopleType

namespace JobType {
inline constexpr unsigned CounterClerk = 0;
inline constexpr unsigned SewingClerk = 1;
}  // namespace JobType

// The movement sub-state (m_state).
namespace MoveState {
inline constexpr unsigned Wait = 0;
inline constexpr unsigned PlanPath = 1;
inline constexpr unsigned Walk = 2;
inline constexpr unsigned Arrived = 3;
}  // namespace MoveState

// The kind of map item a character has reserved (m_usingTargetKind).
namespace TargetKind {
inline constexpr unsigned None = 0;
inline constexpr unsigned Mannequin = 1;
inline constexpr unsigned FittingRoom = 2;
inline constexpr unsigned Door = 3;
inline constexpr unsigned SewingMachine = 4;
inline constexpr unsigned Hanger = 5;
}  // namespace TargetKind

// Special cloth types: staff outfits are 30-41, guests 100-115 and 130-143.
namespace ClothType {
inline constexpr unsigned Courier = 20;
inline constexpr unsigned Designer = 42;
}  // namespace ClothType

inline constexpr unsigned kNoDirection = 100;

class GCharacter : public GameObject {
public:
    GCharacter();
    ~GCharacter() override;

    bool init(unsigned index, unsigned sex, unsigned peopleType, unsigned clothType, unsigned jobType);

    // GameObject
    unsigned getIso_Y() override { return m_currTileY; }
    engine::Node* getIso_Sprite() override;
    int getObjectType() override { return ObjectType::Character; }
    engine::Point getTilePos() override { return {float(m_currTileX), float(m_currTileY)}; }

    unsigned getM_charIndex() const { return m_charIndex; }
    void setM_charIndex(unsigned index) { m_charIndex = index; }
    unsigned getM_sex() const { return m_sex; }
    unsigned getM_peopleType() const { return m_peopleType; }
    unsigned getM_jobType() const { return m_jobType; }
    unsigned getM_clothType() const { return m_clothType; }
    unsigned getM_currTileX() const { return m_currTileX; }
    void setM_currTileX(unsigned x) { m_currTileX = x; }
    unsigned getM_currTileY() const { return m_currTileY; }
    // The tile the character walks to next.
    void setM_currTileY(unsigned y) { m_currTileY = y; }
    unsigned getM_state() const { return m_state; }
    void setM_state(unsigned state) { m_state = state; }
    unsigned getM_AIState() const { return m_AIState; }
    void setM_AIState(unsigned state) { m_AIState = state; }
    unsigned getM_nextAIState() const { return m_nextAIState; }
    void setM_nextAIState(unsigned state) { m_nextAIState = state; }
    unsigned getM_usingTarget() const { return m_usingTarget; }
    void setM_usingTarget(unsigned id) { m_usingTarget = id; }
    unsigned getM_usingTargetKind() const { return m_usingTargetKind; }
    void setM_usingTargetKind(unsigned kind) { m_usingTargetKind = kind; }
    unsigned getM_subUsingTarget() const { return m_subUsingTarget; }
    void setM_subUsingTarget(unsigned id) { m_subUsingTarget = id; }
    float getM_mapPosX() const { return m_mapPosX; }
    void setM_mapPosX(float x) { m_mapPosX = x; }
    float getM_mapPosY() const { return m_mapPosY; }
    void setM_mapPosY(float y) { m_mapPosY = y; }
    unsigned getM_targetX() const { return m_targetX; }
    void setM_targetX(unsigned x) { m_targetX = x; }
    unsigned getM_targetY() const { return m_targetY; }
    void setM_targetY(unsigned y) { m_targetY = y; }
    // Milliseconds of the running clock (PivUtility::getRunningTime) at which a wait ends; 0: no timed wait.
    std::int64_t getM_delayTime() const { return m_delayTime; }
    void setM_delayTime(std::int64_t ms) { m_delayTime = ms; }
    unsigned getM_direction() const { return m_direction; }
    void setM_direction(unsigned direction) { m_direction = direction; }
    bool getM_isLift() const { return m_isLift; }
    void setM_isLift(bool on) { m_isLift = on; }
    bool getM_isShoppingBag() const { return m_isShoppingBag; }
    void setM_isShoppingBag(bool on) { m_isShoppingBag = on; }
    float getM_speed() const { return m_speed; }
    void setM_speed(float speed) { m_speed = speed; }
    engine::Array* getM_pathList() const { return m_pathList.get(); }
    engine::Array* getM_workList() const { return m_workList.get(); }
    engine::Array* getM_wantList() const { return m_wantList.get(); }
    engine::Array* getM_carryList() const { return m_carryList.get(); }
    IntPoint* getM_start() const { return m_start.get(); }
    IntPoint* getM_goal() const { return m_goal.get(); }
    CpivCharacter* getM_pivCharacter() const;
    unsigned getM_deliveryType() const { return m_deliveryType; }
    void setM_deliveryType(unsigned type) { m_deliveryType = type; }
    bool getM_isCoordiRequest() const { return m_isCoordiRequest; }
    void setM_isCoordiRequest(bool on) { m_isCoordiRequest = on; }
    bool getM_isHelpCall() const { return m_isHelpCall; }
    void setM_isHelpCall(bool on) { m_isHelpCall = on; }
    bool getM_isIdleGagDue() const { return m_isIdleGagDue; }
    void setM_isIdleGagDue(bool on) { m_isIdleGagDue = on; }
    bool getM_isReacting() const { return m_isReacting; }
    void setM_isReacting(bool on) { m_isReacting = on; }
    unsigned getM_retryCount() const { return m_retryCount; }
    void setM_retryCount(unsigned count) { m_retryCount = count; }
    unsigned getM_isGiftOffer() const { return m_isGiftOffer; }
    void setM_isGiftOffer(unsigned offer) { m_isGiftOffer = offer; }
    bool getM_isGiftTaken() const { return m_isGiftTaken; }
    void setM_isGiftTaken(bool on) { m_isGiftTaken = on; }

    void setNextPath(float x, float y);
    float getM_nextPathX() const { return m_nextPathX; }
    float getM_nextPathY() const { return m_nextPathY; }
    unsigned getM_nextTileX() const { return m_nextTileX; }
    void setM_nextTileX(unsigned x) { m_nextTileX = x; }
    unsigned getM_nextTileY() const { return m_nextTileY; }
    void setM_nextTileY(unsigned y) { m_nextTileY = y; }
    unsigned getM_idleLoopCount() const { return m_idleLoopCount; }
    int getM_idleTickCount() const { return m_idleTickCount; }
    void setM_idleTickCount(int count) { m_idleTickCount = count; }
    // Copies the current tile into the planner's start and remembers it as the tile the character was made on:
    // the map's record of the character stays on that tile while it walks, and is taken from there when it goes.
    void setStartTile();
    unsigned getCreationTileX() const { return m_creationTileX; }
    unsigned getCreationTileY() const { return m_creationTileY; }
    bool isTargetExist() const { return m_usingTargetKind != TargetKind::None; }
    void deleteObject() {}
    void setCharClothType(unsigned type);
    void SetIdleAnimation();
    void setEnableWingAni(bool on);
    void setEnableZZZAni(bool on);
    void setEnableNoteAni(bool on);
    void setEnableTouchAni(bool on);
    void removeWingAnimation();
    void removeZZZAnimation();
    void removeNoteAnimation();
    void removeTouchAnimation();

private:
    unsigned m_charIndex = 0;  // slot in the manager, 0-299
    float m_speed = 4.0f;      // map units per behaviour step
    unsigned m_peopleType = PeopleType::Customer;
    unsigned m_jobType = JobType::CounterClerk;
    unsigned m_sex = 0;
    unsigned m_currTileX = 0, m_currTileY = 0;
    unsigned m_nextTileX = 0, m_nextTileY = 0;
    float m_mapPosX = 0, m_mapPosY = 0;
    unsigned m_state = MoveState::Wait;
    unsigned m_AIState = 1;  // behaviour state 0-145
    unsigned m_targetX = 0, m_targetY = 0;
    unsigned m_nextAIState = 0;
    unsigned m_usingTarget = 0;
    unsigned m_subUsingTarget = 0;
    unsigned m_usingTargetKind = TargetKind::None;
    // Every character has its lists from the start; the behaviour never finds one missing.
    engine::RefPtr<engine::Array> m_workList = engine::Array::create();
    engine::RefPtr<engine::Array> m_wantList = engine::Array::create();
    engine::RefPtr<engine::Array> m_carryList = engine::Array::create();
    std::int64_t m_delayTime = 0;
    engine::RefPtr<IntPoint> m_start = IntPoint::create(0, 0), m_goal = IntPoint::create(0, 0);
    unsigned m_creationTileX = 0, m_creationTileY = 0;                   // the planner re-starts m_start at every walk
    engine::RefPtr<engine::Array> m_pathList = engine::Array::create();  // of IntPoint, the next tile last
    float m_nextPathX = 0, m_nextPathY = 0;
    unsigned m_direction = 0;  // 0-7, kNoDirection
    bool m_isLift = false;
    bool m_isShoppingBag = false;
    unsigned m_retryCount = 0;
    unsigned m_deliveryType = 0;  // 1 normal, 2 carrying a parcel
    bool m_isCoordiRequest = false;
    bool m_isHelpCall = false;
    bool m_isIdleGagDue = false;
    bool m_isReacting = false;
    unsigned m_clothType = 0;
    unsigned m_idleLoopCount = 0;
    engine::RefPtr<engine::Sprite> m_wingSprite;
    engine::RefPtr<engine::Action> m_wingAction;
    engine::RefPtr<engine::Sprite> m_pivCharacter;  // a CpivCharacter, owned
    engine::RefPtr<engine::Sprite> m_zzzSprite, m_noteSprite, m_touchSprite;
    engine::RefPtr<engine::Action> m_zzzAction, m_noteAction, m_touchAction;
    int m_idleTickCount = 0;
    unsigned m_isGiftOffer = 0;
    bool m_isGiftTaken = false;
};
