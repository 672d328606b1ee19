// The floor tiles of a shop as the server sends them: one record per cell that carries a tile picture.
//
// The shop scene holds one list while it builds and rebuilds the map from it; the sign-in, default-layout and
// level-up replies replace its contents whole. Records come in already checked: a cell outside the grid never
// reaches the list, so every record indexes the per-cell arrays safely.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

struct ReplyList;

struct tTILE_INFO {
    std::int32_t posX = 0;  // tile column, 0 to 20
    std::int32_t posY = 0;  // tile row, 0 to 67
    std::int32_t type = 0;  // tile kind; 0: no tile
};

class cMsgTileMap {
public:
    cMsgTileMap() = default;
    cMsgTileMap(const cMsgTileMap&) = delete;
    cMsgTileMap& operator=(const cMsgTileMap&) = delete;

    void releaseTileMap() { m_records.clear(); }
    std::size_t count() const { return m_records.size(); }

    // Null (or 0) for an index at or past the end; indexes are unsigned, so a negative one wraps past the end.
    tTILE_INFO* getTileInfoByIdx(std::size_t index) const;
    int getTilePosX(std::size_t index) const;
    int getTilePosY(std::size_t index) const;
    int getTileType(std::size_t index) const;
    // Deletes the record and closes the gap; nothing for an index past the end.
    void removeTileData(std::size_t index);

    // Replaces the whole list with the entries of [x, y, kind] (numbers or decimal texts). An entry that is no
    // list of three, or whose cell lies outside the grid, is dropped.
    void setTileMap(const ReplyList* entries);
    void addTile(tTILE_INFO record);

private:
    std::vector<std::unique_ptr<tTILE_INFO>> m_records;
};
