// The characters' behaviour: one state machine of static operations that decides what each character does next
// (processAI), and the movement that plans paths over the shop's grid, walks the avatar from tile to tile and
// hands control back to the behaviour when a walk or a wait ends (movePlayer).
#pragma once

#include <cstdint>

class GCharacter;
class GameScene;

class GameSceneAI {
public:
    // A character's walking direction that names no neighbouring tile.
    static constexpr unsigned kNoDirection = 100;
    static constexpr unsigned kMaxState = 145;

    // One behaviour step of the character.
    static void processAI(GCharacter* character);
    // One movement step: path planning, walking, arrival.
    static void movePlayer(GCharacter* character);
    // Sets the shared values that follow from the player state; the shop scene calls it when it starts.
    static void initVariable();
    static void processAfterReachedGoalWithCharacter(GCharacter* character);
    // The direction 0-7 from the character's tile to (x, y), or kNoDirection.
    static unsigned getDirection(GCharacter* character, unsigned x, unsigned y);
    static bool isClerkAndRun(GCharacter* character);
    static void setMovingSpeed(GCharacter* character);
    static void setMovingAnimationID(GCharacter* character);
    static bool isReachedNextTile(GCharacter* character, float dx, float dy);
    // Staff records of the scene whose character exists and waits in the serving decision.
    static int countWaitingClerk();

    // Raised by a customer who calls while the hanger stock is empty; consumed by the serving decision.
    static bool m_isEmptyHangerCall;
    // Per-mille threshold of the purchase draw in the fitting room.
    static unsigned m_buyRatePerMil;
    // Per-mille chance that a customer asks for an outfit coordination.
    static unsigned m_coordiRate;
};
