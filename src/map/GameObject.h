// The base of every object on the shop map: characters, furniture, mannequins and sewing machines.
#pragma once

#include "engine/Engine.h"

// What a map object is; the answer of GameObject::getObjectType.
namespace ObjectType {
inline constexpr int Character = 0;
inline constexpr int Furniture = 1;
inline constexpr int Mannequin = 2;
inline constexpr int SewingMachine = 3;
}  // namespace ObjectType

class GameObject : public engine::Object {
public:
    // The tile row, by which map objects are depth-sorted.
    virtual unsigned getIso_Y() = 0;
    // The node that shows the object.
    virtual engine::Node* getIso_Sprite() = 0;
    virtual int getObjectType() = 0;
    // The tile (column, row).
    virtual engine::Point getTilePos() = 0;
};
