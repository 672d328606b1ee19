/*
 * Hands the object to the base sprite; tile position and flag keep their in-class defaults.
 */
#include "app/PivSpriteMap.h"

PivSpriteMap::PivSpriteMap(GameObject* object) : GameIsoSprite(object) {}
