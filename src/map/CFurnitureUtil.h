// Hit tests on furniture pictures.
#pragma once

#include "engine/Engine.h"

class Furniture;

class CFurnitureUtil {
public:
    // The point lies on the piece's picture.
    static bool isTouchFurniture(Furniture* furniture, engine::Point point, int depth);
    // The point lies on a pixel of the piece's picture that is not transparent.
    static bool isTouchFurnitureByAlpha(Furniture* furniture, engine::Point point, int depth);
};
