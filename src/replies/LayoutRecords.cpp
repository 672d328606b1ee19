// Reading the tile and furniture lists of a layout reply into their record lists.
#include <cctype>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "app/OutsideNumbers.h"
#include "engine/Engine.h"
#include "map/CFurnitureData.h"
#include "replies/ReplyValues.h"
#include "replies/cMsgFurnitureData.h"
#include "replies/cMsgTileMap.h"

namespace {

constexpr int kGridColumns = 21;
constexpr int kGridRows = 68;

std::optional<std::int32_t> in32Bits(long long value) {
    if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
    return static_cast<std::int32_t>(value);
}

// Whether a text starts with a number: blanks, a sign, then a digit.
bool startsWithDigits(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
    return at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]));
}

// An integer, or the decimal value of a text (the leading digits, as the C library reads them); nothing for any
// other value and for a number that 32 bits do not hold.
std::optional<std::int32_t> layoutValue(const msgpack::object& value) {
    switch (value.type) {
        case msgpack::type::POSITIVE_INTEGER:
            return value.via.u64 > std::uint64_t(INT32_MAX) ? std::nullopt : in32Bits(std::int64_t(value.via.u64));
        case msgpack::type::NEGATIVE_INTEGER: return in32Bits(value.via.i64);
        case msgpack::type::STR:
        case msgpack::type::BIN: {
            const std::string text = value.type == msgpack::type::STR
                                         ? std::string(value.via.str.ptr, value.via.str.size)
                                         : std::string(value.via.bin.ptr, value.via.bin.size);
            if (const auto number = outside::leadingNumber(text, INT32_MIN, INT32_MAX)) return std::int32_t(*number);
            // A text that starts with no number reads 0, as the C library reads it; one that 32 bits do not hold
            // is no value.
            if (startsWithDigits(text)) return std::nullopt;
            return 0;
        }
        default: return std::nullopt;
    }
}

// The first `count` values of an entry, or nothing when the entry is no list that long or holds another value.
template <std::size_t Count>
std::optional<std::array<std::int32_t, Count>> layoutEntry(const msgpack::object& entry) {
    if (entry.type != msgpack::type::ARRAY || entry.via.array.size < Count) return std::nullopt;
    std::array<std::int32_t, Count> values{};
    for (std::size_t i = 0; i < Count; ++i) {
        const auto value = layoutValue(entry.via.array.ptr[i]);
        if (!value) return std::nullopt;
        values[i] = *value;
    }
    return values;
}

}  // namespace

bool isLayoutCellInGrid(int x, int y) {
    return x >= 0 && x < kGridColumns && y >= 0 && y < kGridRows;
}

tTILE_INFO* cMsgTileMap::getTileInfoByIdx(std::size_t index) const {
    return index < m_records.size() ? m_records[index].get() : nullptr;
}
int cMsgTileMap::getTilePosX(std::size_t index) const {
    const auto* record = getTileInfoByIdx(index);
    return record ? record->posX : 0;
}
int cMsgTileMap::getTilePosY(std::size_t index) const {
    const auto* record = getTileInfoByIdx(index);
    return record ? record->posY : 0;
}
int cMsgTileMap::getTileType(std::size_t index) const {
    const auto* record = getTileInfoByIdx(index);
    return record ? record->type : 0;
}

void cMsgTileMap::removeTileData(std::size_t index) {
    if (index < m_records.size()) m_records.erase(m_records.begin() + static_cast<std::ptrdiff_t>(index));
}

void cMsgTileMap::addTile(tTILE_INFO record) {
    if (!isLayoutCellInGrid(record.posX, record.posY)) {
        engine::log("cMsgTileMap: tile outside the grid dropped (%d, %d)", record.posX, record.posY);
        return;
    }
    m_records.push_back(std::make_unique<tTILE_INFO>(record));
}

void cMsgTileMap::setTileMap(const ReplyList* entries) {
    releaseTileMap();
    if (!entries) return;
    for (const auto& entry : *entries) {
        const auto values = layoutEntry<3>(entry);
        if (!values) {
            engine::log("cMsgTileMap: unreadable tile entry dropped");
            continue;
        }
        addTile({.posX = (*values)[0], .posY = (*values)[1], .type = (*values)[2]});
    }
}

tFURNITURE_DATA* cMsgFurnitureData::getFurnitureDataByIdx(std::size_t index) const {
    return index < m_records.size() ? m_records[index].get() : nullptr;
}

#define FURNITURE_FIELD(getter, field)                       \
    int cMsgFurnitureData::getter(std::size_t index) const { \
        const auto* record = getFurnitureDataByIdx(index);   \
        return record ? record->field : 0;                   \
    }
FURNITURE_FIELD(getX, x)
FURNITURE_FIELD(getY, y)
FURNITURE_FIELD(getObjType, objType)
FURNITURE_FIELD(getObjNum, objNum)
FURNITURE_FIELD(getObjSize, objSize)
FURNITURE_FIELD(getObjOrder, objOrder)
FURNITURE_FIELD(getObjDirection, objDirection)
#undef FURNITURE_FIELD

void cMsgFurnitureData::addFurniture(tFURNITURE_DATA record) {
    if (!isLayoutCellInGrid(record.x, record.y)) {
        engine::log("cMsgFurnitureData: furniture outside the grid dropped (%d, %d)", record.x, record.y);
        return;
    }
    // A piece is drawn and built from its catalogue row: a number that names none cannot stand in the shop. (With
    // no catalogue loaded yet there is nothing to check against.)
    if (CFurnitureData::getData() && !CFurnitureData::rowOf(record.objType)) {
        engine::log("cMsgFurnitureData: furniture %d is no catalogue item, dropped", record.objType);
        return;
    }
    m_records.push_back(std::make_unique<tFURNITURE_DATA>(record));
}

void cMsgFurnitureData::setFurnitureData(const ReplyList* entries) {
    engine::log("cMsgFurnitureData::setFurnitureData() start");
    releaseFurnitureData();
    if (entries) {
        for (const auto& entry : *entries) {
            const auto v = layoutEntry<7>(entry);
            if (!v) {
                engine::log("cMsgFurnitureData: unreadable furniture entry dropped");
                continue;
            }
            addFurniture({.x = (*v)[0],
                          .y = (*v)[1],
                          .objType = (*v)[2],
                          .objNum = (*v)[3],
                          .objSize = (*v)[4],
                          .objOrder = (*v)[5],
                          .objDirection = (*v)[6]});
        }
    }
    engine::log("cMsgFurnitureData::setFurnitureData() end");
}
