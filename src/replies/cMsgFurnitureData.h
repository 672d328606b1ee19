// The placed furniture of a shop as the server sends it: one record per piece, with its cell, catalogue number,
// kind, size, stack slot and direction.
//
// The shop scene holds one list; the map's placement passes read it once the pictures it names have arrived.
// Like the tile list it is replaced whole by each layout reply, and a record outside the grid never enters it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

struct ReplyList;

struct tFURNITURE_DATA {
    std::int32_t x = 0;             // tile column, 0 to 20
    std::int32_t y = 0;             // tile row, 0 to 67
    std::int32_t objType = 0;       // catalogue object number
    std::int32_t objNum = 0;        // furniture kind
    std::int32_t objSize = 0;       // 1, or 2 for a two-cell piece
    std::int32_t objOrder = 0;      // the stack slot; kept as received
    std::int32_t objDirection = 0;  // 0 to 3
};

class cMsgFurnitureData {
public:
    cMsgFurnitureData() = default;
    cMsgFurnitureData(const cMsgFurnitureData&) = delete;
    cMsgFurnitureData& operator=(const cMsgFurnitureData&) = delete;

    void releaseFurnitureData() { m_records.clear(); }
    std::size_t count() const { return m_records.size(); }

    // Null (or 0) for an index at or past the end.
    tFURNITURE_DATA* getFurnitureDataByIdx(std::size_t index) const;
    int getX(std::size_t index) const;
    int getY(std::size_t index) const;
    int getObjType(std::size_t index) const;
    int getObjNum(std::size_t index) const;
    int getObjSize(std::size_t index) const;
    int getObjOrder(std::size_t index) const;
    int getObjDirection(std::size_t index) const;

    // Replaces the whole list with the entries of seven values (numbers or decimal texts). An entry that is no
    // list of seven, or whose cell lies outside the grid, is dropped.
    void setFurnitureData(const ReplyList* entries);
    void addFurniture(tFURNITURE_DATA record);

private:
    std::vector<std::unique_ptr<tFURNITURE_DATA>> m_records;
};

// True for a cell of the 21 x 68 grid.
bool isLayoutCellInGrid(int x, int y);
