// The characters' behaviour: one state machine of static operations that decides what each character does next
// and walks it along its paths.
#pragma once

class GCharacter;

class GameSceneAI {
public:
    // One behaviour step of the character.
    static void processAI(GCharacter* character);
    // One movement step: path planning, walking, arrival.
    static void movePlayer(GCharacter* character);
};
