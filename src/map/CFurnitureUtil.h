// Geometry of the staggered tile grid and the touch tests of the furniture on it: where a tile is drawn, which
// tile lies next to one in a direction, and whether a touch falls on an opaque pixel of a piece's picture.
#pragma once

#include "engine/Engine.h"

class Furniture;
class IntPoint;

// The eight neighbours of a tile.
namespace TileDirection {
inline constexpr int UpLeft = 0;
inline constexpr int UpRight = 1;
inline constexpr int DownRight = 2;
inline constexpr int DownLeft = 3;
inline constexpr int Up = 4;     // two rows up
inline constexpr int Down = 5;   // two rows down
inline constexpr int Left = 6;   // beside, same row
inline constexpr int Right = 7;  // beside, same row
}  // namespace TileDirection

class CFurnitureUtil {
public:
    // The point of a tile in map-layer coordinates.
    static engine::Point getScreenPos(int tileX, int tileY);
    static engine::Point getScreenPosForFurniture(int tileX, int tileY) { return getScreenPos(tileX, tileY); }
    // The neighbour in that direction; a copy of the point for any other value.
    static engine::RefPtr<IntPoint> getTargetPoint(const IntPoint& point, int direction);
    // The direction d with to = getTargetPoint(from, d), or -1.
    static int getDirectionBetweenObjects(const IntPoint& from, const IntPoint& to);
    // Where the second part of a two-tile piece goes when its main part moves from oldBase to newBase.
    static engine::RefPtr<IntPoint> getLinkedFurniturePointByBaseMove(const IntPoint& linked, const IntPoint& oldBase,
                                                                      const IntPoint& newBase);
    static bool getIsRotatableFurniture(int objectId);
    // Whether a touch at a scene point selects the piece.
    static bool isTouchFurniture(Furniture* furniture, engine::Point point, int depth);
    // Whether a scene point falls on an opaque pixel of the piece's picture.
    static bool isTouchFurnitureByAlpha(Furniture* furniture, engine::Point point, int depth);
    // Forgets the decoded pictures of the touch test (after a download replaced files).
    static void clearTouchPictures();
};
