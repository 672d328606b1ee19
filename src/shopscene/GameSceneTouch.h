// Turns one finger on the shop map into an action while the shop is played: a tap goes to the gift box, the care
// balloons, the characters and then the furniture and boards, and the first that takes it ends the search; a
// finger that goes down on a piece of furniture also picks it for relocation. It also holds the sewing-machine
// checks behind the sewing panel. The scene makes one and keeps it for its whole life.
#pragma once

#include "engine/Engine.h"

class GameScene;
class CFurnitureMng;
class PivGameData;
class Furniture;
class GCharacter;
class CpivCharacter;
class CSewingMachine;
class CPannelSewing;

class GameSceneTouch : public engine::Object {
public:
    bool init(GameScene* scene);
    // Runs every frame of popup state 1; there is nothing to do per frame.
    void updateFrame(float dt) {}

    void touchBeganGameTouch(engine::Point point);
    // The finger moved further than a tap allows: the coming touch end is no tap.
    void touchMovedGameTouch() { m_isMoved = true; }
    // True when a map object took the tap.
    bool touchEndedGameTouch(engine::Point point);
    bool isMoved() const { return m_isMoved; }

    void setRelocateModeValue(engine::Point point);
    void resetRelocateModeValue() { m_relocatePoint = engine::Point{}; }
    engine::Point getRelocatePoint() const { return m_relocatePoint; }
    bool isSelectFurnitureForRelocateMode(int x, int y, int z, engine::Point point);
    // The piece at the cell's slot is under the point (outside the shop by its box, inside by its pixels).
    bool IsSelectFurnitureWithX(int x, int y, int z, engine::Point point);

    bool IsSelectSewingMachineWithX();
    bool IsSelectHangerWithX();
    int SelectedSewingMachine();
    int SelectedMannequin();

    // --- sewing machines ---
    // True when some machine of the shop is making clothes.
    bool IsSewingMachineMaking();
    // True when pieces more clothes fit on the hangers; a count equal to the free room is refused.
    bool isHasEnoughAmount(int pieces);
    bool getM_isClerkReady() const { return m_isClerkReady; }
    // Opens the sewing panel for the selected machine when its clerk is free; false after a refusal popup.
    bool SetSelectedSewingMachine();
    // True when the machine's record names a clerk; also notes whether that clerk is ready or away.
    bool IsExistClerkAtSewingMachineWithID(int id);
    // Starts the production chosen in the sewing panel; false when it was refused.
    bool SewingMachineStartMaking();
    void releaseChargePopupAp();
    // Gives the mannequin panel the selected mannequin's outfit and the stock it can wear.
    void SetSelectedMannequin();

private:
    Furniture* furnitureAt(int x, int y, int z) const;
    Furniture* selectedFurniture() const;
    // Each takes the tap or leaves it to the next in line.
    bool tapGiftBox(engine::Point point);
    bool tapCareBalloons(engine::Point point);
    // What a tap on a character came to: no one answered it, someone took it, or a courier refused it, which ends
    // the tap there (it goes on to the HUD, not to the furniture behind him).
    enum class CharacterTap { Passed, Taken, Refused };
    CharacterTap tapCharacters(engine::Point point);
    CharacterTap tapCharacter(GCharacter& character, CpivCharacter& avatar);
    bool tapReceivedOrderCourier(GCharacter& courier);
    bool tapPlacedOrderCourier(GCharacter& courier);
    // The click and the HUD's menu handlers once a courier's panel is up.
    void openedFromCourier();
    bool tapDesigner(GCharacter& designer);
    bool tapCoordinationCustomer(GCharacter& customer);
    bool tapFurniture(engine::Point point);
    bool tapSewingMachine();
    bool tapHanger();
    bool tapMannequin();
    bool tapBoard(Furniture& piece);
    bool tapMapBoard();
    GCharacter* clerkOfMachine(int machineId, int* recordIndex) const;
    void reportOrderProduction(CSewingMachine& machine);
    void markChosenOrder(CPannelSewing& panel);

    GameScene* m_scene = nullptr;  // the scene owns this handler
    engine::Node* m_layerMap = nullptr;
    CFurnitureMng* m_furnitureMng = nullptr;
    PivGameData* m_gameData = nullptr;
    bool m_isMoved = false;
    engine::Point m_relocatePoint;  // (0, 0): none
    bool m_isClerkReady = false;
    engine::RefPtr<engine::Node> m_chargePopupAp;  // the AP question while it is open
};
