// The behaviour of the shop's characters: one state machine over numbered states (AIState), stepped for every
// character by the scene's play step, one state body a step.
//
// All of it is static: the shared values below are process-wide, and a step reads the shop through a ShopFloor.
#pragma once

#include <cstdint>

class GCharacter;
class ShopFloor;

class GameSceneAI {
public:
    // One behaviour step of a character in the running shop scene.
    static void processAI(GCharacter* character);
    // The same over any shop.
    static void processAI(GCharacter& character, ShopFloor& floor);
    // One movement step: path planning, walking from tile to tile, arrival.
    static void movePlayer(GCharacter* character);
    static void movePlayer(GCharacter& character, ShopFloor& floor);
    // 0-7 for a neighbouring tile of the character's current one, kNoDirection for any other.
    static unsigned getDirection(const GCharacter& character, unsigned x, unsigned y);
    static bool isClerkAndRun(GCharacter& character, ShopFloor& floor);
    static void setMovingSpeed(GCharacter& character, ShopFloor& floor);
    static void setMovingAnimationID(GCharacter& character, ShopFloor& floor);
    // Within a step of the next tile in both axes, or past it.
    static bool isReachedNextTile(GCharacter& character, ShopFloor& floor, double dx, double dy);
    // Sets the purchase threshold and the coordination rate from the player's settings.
    static void initVariable();
    // m_state := arrived handled: the next state becomes the current one.
    static void processAfterReachedGoalWithCharacter(GCharacter* character);
    // What a character does when no path reaches its goal, by the state it was walking towards.
    static void handleNoPath(GCharacter& character, ShopFloor& floor);
    // Staff in the serving decision, over the scene's staff list.
    static unsigned countWaitingClerk();

    // A customer called while the hanger stock was empty; the next clerk with nothing to take shows the licence.
    static bool m_isEmptyHangerCall;
    // Per mille: a customer above level 2 buys when its draw from 0 to 999 is below this.
    static int m_buyRatePerMil;
    // Per mille: chance that a customer offers itself for an outfit coordination.
    static unsigned m_coordiRate;
};
