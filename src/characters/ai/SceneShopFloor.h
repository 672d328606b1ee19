// The running shop scene as the behaviour's ShopFloor. Made for a step and thrown away; it holds no state.
#pragma once

#include "characters/ai/ShopFloor.h"

// Connects the characters' behaviour to the live game by answering each ShopFloor question from
// the scene or from the game's shared managers. A behaviour step builds one around the scene and
// calls it through the ShopFloor interface. Queries read the current values, while commands pass
// straight on to the scene, its HUD, the avatar or the effect manager. Nothing is cached between
// calls, so a change made by one call is visible to the next.
class GameScene;

class SceneShopFloor final : public ShopFloor {
public:
    // Keeps only a reference, so the scene must outlive this object. Being explicit, it stops a
    // GameScene from turning into a shop floor unnoticed in a call.
    explicit SceneShopFloor(GameScene& scene) : m_scene(scene) {}

    CIsometricMap& map() override;
    GCharacter* character(unsigned index) override;
    void deletePlayer(unsigned index) override;
    // The entrance is fixed at tile (0, 41) and doesn't depend on the map that is loaded.
    unsigned entranceTileX() override { return kEntranceX; }
    unsigned entranceTileY() override { return kEntranceY; }

    // The list getters return references into the scene. Don't keep one longer than the scene
    // lives.
    engine::Array& mustServe() override;
    engine::Array& mustDisplay() override;
    engine::Array& stackHanger() override;
    engine::Array& ownLicences() override;
    engine::Array& sewingMachines() override;
    engine::Array& makingItems() override;
    void addToHangerStock(int licence, int count) override;

    std::int64_t now() override;
    int random(int min, int max) override;

    bool hasWings() override;
    int playerLevel() override;
    unsigned popupState() override;
    bool isVisiting() override;
    bool isTutorialMode() override;
    // The one question among these player and scene queries that changes the scene: a true answer
    // uses the notice up.
    bool takeTutorialNotice() override;
    int decorationDropRate() override;
    unsigned staffCount() override;
    unsigned waitingClerkCount() override;
    int interactionInterval() override;
    bool isSewingStarted() override;
    void setSewingStarted(bool on) override;
    void setClerkAway(bool on) override;
    void clearTutorialSewingClerk() override;
    bool isAnyMachineMaking() override;
    bool isSewingTutorialTab() override;
    bool isSewingNoticeShown() override;
    void showSewingNotice() override;
    void showMannequinNotice() override;
    void refreshHangerLabel() override;
    void refreshExpLabel() override;
    int coordinationClosingAnimation() override;

    int avatarSlotOf(unsigned kind, int licence) override;
    int mannequinSlotOf(unsigned kind, int licence) override;
    int carryPoseOf(unsigned kind, int licence) override;
    int licenceSex(int licence) override;
    int licenceSubtype(int licence) override;

    bool isStaff(GCharacter& character) override;
    engine::Point tilePosition(unsigned x, unsigned y) override;
    void moveAvatar(GCharacter& character) override;
    bool isOverMoved(GCharacter& character) override;
    // The default facing of 0 is declared only in ShopFloor. Calls through the interface may leave
    // it out, but calls on a SceneShopFloor directly must pass all three arguments, because
    // default arguments follow the static type.
    void animate(GCharacter& character, int animation, int facing) override;
    void setFlip(GCharacter& character, float flip) override;
    void setLift(GCharacter& character, int pose) override;
    void setAvatarVisible(GCharacter& character, bool visible) override;
    void loadAvatarAsync(GCharacter& character) override;
    void setIdleAnimation(GCharacter& character) override;
    void showBubble(unsigned kind, GCharacter& character) override;
    void playSound(const char* name) override;
    void removeItem(GCharacter& character, int slot) override;
    int wornType(GCharacter& character, int slot) override;
    bool isOnePiece(GCharacter& character, int slot, int type) override;
    void putDefaultForOnePiece(GCharacter& character, int which) override;
    void wear(GCharacter& character, int slot, int type) override;

    void addDressRoomGauge(int fittingRoomId, bool mirrored) override;
    void addSewingGauge(GCharacter& character) override;
    void removeSewingGauges() override;

    PivSpriteMap* floorTileUnder(GCharacter& character) override;
    void reportActivity(int gold, int exp, int licence, bool sendNow, int count) override;
    // The three reward effects need a real tile, so test the pointer from floorTileUnder() first.
    void dropGold(int gold, PivSpriteMap& tile) override;
    void floatExp(int exp, PivSpriteMap& tile) override;
    void floatGold(int gold, PivSpriteMap& tile) override;

    // Customers come in at and leave by this tile, outside the shop on the street.
    static constexpr unsigned kEntranceX = 0, kEntranceY = 41;

private:
    // A reference member can't be reseated, so an object serves one scene for life and can't be
    // assigned to.
    GameScene& m_scene;
};
