// The running shop as the characters' behaviour sees it: the map, the other characters, the lists through which
// customers and clerks exchange clothes, the player's state, and what a character shows and plays.
//
// The shop scene provides the one used while playing (SceneShopFloor); everything the behaviour decides is
// written against this, so the same states run over any shop that answers these questions.
#pragma once

#include <cstdint>

#include "engine/Engine.h"

class CIsometricMap;
class GCharacter;
class PivSpriteMap;

class ShopFloor {
public:
    virtual ~ShopFloor() = default;

    virtual CIsometricMap& map() = 0;
    // The character in that slot of the pool, or null when the slot holds nobody.
    virtual GCharacter* character(unsigned index) = 0;
    // Removes a character from the shop once the step is over, giving back what it reserved.
    virtual void deletePlayer(unsigned index) = 0;
    virtual unsigned entranceTileX() = 0;
    virtual unsigned entranceTileY() = 0;

    // The exchange lists (game records of string values).
    virtual engine::Array& mustServe() = 0;       // open service calls
    virtual engine::Array& mustDisplay() = 0;     // mannequin display requests
    virtual engine::Array& stackHanger() = 0;     // stock records of the clothes on the hangers, with "EA"
    virtual engine::Array& ownLicences() = 0;     // the licence records the player owns
    virtual engine::Array& sewingMachines() = 0;  // "SewingID" and "ClerkID"
    virtual engine::Array& makingItems() = 0;     // productions under way, each with its "ClerkID"
    // Adds count pieces of a licence to the stock, making its record when there is none.
    virtual void addToHangerStock(int licence, int count) = 0;

    // Time in milliseconds and chance from min to max - 1.
    virtual std::int64_t now() = 0;
    virtual int random(int min, int max) = 0;

    // The player and the scene.
    virtual bool hasWings() = 0;
    virtual int playerLevel() = 0;
    virtual unsigned popupState() = 0;
    virtual bool isVisiting() = 0;
    virtual bool isTutorialMode() = 0;
    // True once after the tutorial has asked for its notice customer.
    virtual bool takeTutorialNotice() = 0;
    virtual int decorationDropRate() = 0;
    virtual unsigned staffCount() = 0;
    virtual unsigned waitingClerkCount() = 0;  // staff in the serving decision
    virtual int interactionInterval() = 0;     // seconds
    virtual bool isSewingStarted() = 0;
    virtual void setSewingStarted(bool on) = 0;
    virtual void setClerkAway(bool on) = 0;
    virtual void clearTutorialSewingClerk() = 0;
    virtual bool isAnyMachineMaking() = 0;
    virtual bool isSewingTutorialTab() = 0;
    virtual bool isSewingNoticeShown() = 0;
    virtual void showSewingNotice() = 0;
    virtual void showMannequinNotice() = 0;
    virtual void refreshHangerLabel() = 0;
    virtual void refreshExpLabel() = 0;
    // The closing animation the coordination game set for its customer.
    virtual int coordinationClosingAnimation() = 0;

    // Avatar mapping of clothing kinds (licence -1 for none).
    virtual int avatarSlotOf(unsigned kind, int licence) = 0;
    virtual int mannequinSlotOf(unsigned kind, int licence) = 0;
    virtual int carryPoseOf(unsigned kind, int licence) = 0;
    virtual int licenceSex(int licence) = 0;
    virtual int licenceSubtype(int licence) = 0;

    // Walking: whether a character is staff, where a tile is on the map, moving the avatar there (and sorting
    // it by depth again), and whether a walker has passed the tile it heads for.
    virtual bool isStaff(GCharacter& character) = 0;
    virtual engine::Point tilePosition(unsigned x, unsigned y) = 0;
    virtual void moveAvatar(GCharacter& character) = 0;
    virtual bool isOverMoved(GCharacter& character) = 0;

    // What a character shows. Facing 1 plays unmirrored, -1 mirrored, 0 as the avatar already faces.
    virtual void animate(GCharacter& character, int animation, int facing = 0) = 0;
    virtual void setFlip(GCharacter& character, float flip) = 0;
    virtual void setLift(GCharacter& character, int pose) = 0;
    virtual void setAvatarVisible(GCharacter& character, bool visible) = 0;
    // From now on the avatar's clothes load in the background, so that a change of clothes does not stall.
    virtual void loadAvatarAsync(GCharacter& character) = 0;
    virtual void setIdleAnimation(GCharacter& character) = 0;
    virtual void showBubble(unsigned kind, GCharacter& character) = 0;
    virtual void playSound(const char* name) = 0;
    // The avatar's worn clothes, for trying a piece on.
    virtual void removeItem(GCharacter& character, int slot) = 0;
    virtual int wornType(GCharacter& character, int slot) = 0;
    virtual bool isOnePiece(GCharacter& character, int slot, int type) = 0;
    virtual void putDefaultForOnePiece(GCharacter& character, int which) = 0;
    virtual void wear(GCharacter& character, int slot, int type) = 0;

    // Gauges over furniture and characters.
    virtual void addDressRoomGauge(int fittingRoomId, bool mirrored) = 0;
    virtual void addSewingGauge(GCharacter& character) = 0;
    virtual void removeSewingGauges() = 0;

    // Rewards: reported to the server, then shown at the floor tile sprite under the character, when it has one.
    virtual PivSpriteMap* floorTileUnder(GCharacter& character) = 0;
    virtual void reportActivity(int gold, int exp, int licence, bool sendNow, int count) = 0;
    virtual void dropGold(int gold, PivSpriteMap& tile) = 0;
    virtual void floatExp(int exp, PivSpriteMap& tile) = 0;
    virtual void floatGold(int gold, PivSpriteMap& tile) = 0;
};
