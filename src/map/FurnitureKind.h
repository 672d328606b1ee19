// The kinds of furniture on the shop map (Furniture::getKind) and the item types of the map's free lists.
#pragma once

namespace FurnitureKind {
inline constexpr int Ordinary = 1;  // floor furniture the player may turn
inline constexpr int WallPanel = 2;
inline constexpr int Window = 4;
inline constexpr int Door = 5;
inline constexpr int OnTile = 6;  // recorded nowhere
inline constexpr int ShowWindow = 7;
inline constexpr int ShowWindowRoof = 8;
inline constexpr int Mannequin = 9;
inline constexpr int ShowWindowWall = 10;
inline constexpr int SewingMachine = 11;
inline constexpr int SewingDesk = 12;
inline constexpr int SewingChair = 13;
inline constexpr int FittingRoom = 14;
inline constexpr int Hanger = 15;
inline constexpr int DoorWall = 16;  // the wall panel that carries the door
inline constexpr int Etc = 17;       // floor furniture with a free list of its own
inline constexpr int Plain = 18;
inline constexpr int MallBuilding = 100;
inline constexpr int MallBuildingTrim = 101;
}  // namespace FurnitureKind

// The item types of CIsometricMap's free lists, which characters take and return.
namespace ItemType {
inline constexpr int Mannequin = 1;
inline constexpr int DressRoom = 2;
inline constexpr int Door = 3;
inline constexpr int Sewing = 4;
inline constexpr int Hanger = 5;
inline constexpr int Etc = 6;
}  // namespace ItemType

// The catalogue number of the shop-edge and wall-trim pieces; they are never saved with the layout.
inline constexpr int kTrimCatalogueNumber = 2999;
