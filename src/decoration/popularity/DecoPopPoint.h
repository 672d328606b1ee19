// The shop's popularity point: the "DecoPop" points of every decoration on the shop floor that customers can
// reach, plus the popularity of the clothes the clerks wear, capped at the maximum of the player's level.
//
// A decoration counts when one of its four diagonal neighbours can be stood on and a walkable path leads there
// from the tile in front of the door. The reachability of the cached decorations is computed once and kept until
// the layout changes (updatePoint); unreachable plain furniture shows a warning sign in decoration mode.
#pragma once

#include <memory>

#include "engine/Engine.h"

class DecoPop;
class Furniture;
class IntPoint;

// What the popularity point reads of the shop map.
class DecoFloor {
public:
    virtual ~DecoFloor() = default;
    // The map's decorations: placed, not deleted main parts on the shop floor or wall, not wall pieces, machines
    // or hangers, in map order.
    virtual engine::RefPtr<engine::Array> decorations() = 0;
    virtual bool isShopFloor(int column, int row) = 0;
    // The objects stacked on a cell, bottom first.
    virtual int stackLength(int column, int row) = 0;
    virtual Furniture* stackObject(int column, int row, int layer) = 0;
    // A walkable path between the cells (failed goals stay failed until forgetPaths).
    virtual bool isReachable(int fromColumn, int fromRow, int toColumn, int toRow) = 0;
    // The tile in front of the door; (0, 0) without a door.
    virtual engine::Point doorFront() = 0;
    virtual void forgetPaths() = 0;
    // Whether the piece being moved stands on another tile than where the move started.
    virtual bool isFurnitureMoved() = 0;
    virtual engine::Point screenPosition(engine::Node* sprite) = 0;
    // The cached list outlives a reload of the shop: a piece the furniture manager no longer has is gone.
    virtual bool isRemoved(Furniture* piece) = 0;
};

class DecoPopPoint : public engine::Node {
public:
    static constexpr int kSignTag = 99;

    DecoPopPoint();
    ~DecoPopPoint() override;

    bool init(DecoPop* owner);
    // Reads the map through another view (the shop scene's map by default).
    void setFloor(std::unique_ptr<DecoFloor> floor);

    // The cached decorations, taken from the map on first use.
    engine::Array* getAllDecoFurnitures();
    void removeAllDecoFurnitures();
    void resetFurnitureAccessibleFlag() { m_isAccessibleFlagSet = false; }
    // Forgets the cached decorations and their reachability, for a layout change or a reload of the pieces; the
    // next use takes them from the map again.
    void forgetDecorations() {
        resetFurnitureAccessibleFlag();
        removeAllDecoFurnitures();
    }
    // The four diagonal neighbours of the piece's tile (odd rows lie half a tile to the right).
    engine::RefPtr<engine::Array> getArroundPoints(Furniture* furniture);
    // A cell holding one door, window or rug and nothing else can be walked over.
    bool isAlwaysAccessibleFurniture(IntPoint* tile);
    bool isAccessibleTile(IntPoint* tile);
    void setFurnitureAccessibleFlag();
    // The object numbers of the counted decorations, one entry per piece.
    engine::RefPtr<engine::Array> accessibleDecoObjectNums();
    void setPopPointWithShopDeco();
    void setM_ClerkClothPopularPoint(int points) { m_ClerkClothPopularPoint = points; }
    int getM_ClerkClothPopularPoint() const { return m_ClerkClothPopularPoint; }
    int getM_decoPoint() const { return m_decoPoint; }
    // Decorations and clothes together, capped at the level's maximum.
    int getMaxPopularPoint();

    void addSignToNotAccessableFurniture();
    void removeSignToNotAccessableFurniture();
    // Everything again after the layout changed; with onlyWhenMoved nothing when the piece is back where it was.
    void updatePoint(engine::Node* sprite, bool onlyWhenMoved);

    void showUI();
    void hideUI();
    // True when the tap hid the visible info bubble.
    bool touchPopPointEnded(engine::Point point);

private:
    DecoFloor& floor();
    bool isGone(Furniture* piece);

    DecoPop* m_pDecoPop = nullptr;
    int m_decoPoint = 0;
    bool m_isAccessibleFlagSet = false;
    engine::RefPtr<engine::Array> m_arrAllDecoFurniture;
    int m_ClerkClothPopularPoint = 0;
    std::unique_ptr<DecoFloor> m_floor;
};
