/*
 * Keeps the faults armed for replies and does the damage to message bodies. take picks the fault
 * for one reply under a lock and gives out a copy, whose seed then drives the choice of what to
 * break. mangleMessage unpacks a MessagePack map, lets collect list the places that may change,
 * alters one and packs the map again; withMode rewrites the "mode" member, and flipBytes works on
 * raw bytes of any format. The same body, settings and seed give the same broken reply.
 */
#include "server/ReplyFaults.h"

#include <msgpack.hpp>

#include <climits>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

namespace server {

void ReplyHold::release() {
    std::lock_guard lock(m_mutex);
    m_released = true;
}

bool ReplyHold::isReleased() const {
    std::lock_guard lock(m_mutex);
    return m_released;
}

void ReplyFaults::breakReply(Service service, std::string name, ReplyFault fault, int count) {
    std::lock_guard lock(m_mutex);
    // Arming a name again replaces its earlier fault and count, and its tally of seen replies
    // starts over.
    m_armed.insert_or_assign({service, std::move(name)}, Armed{fault, count});
}

void ReplyFaults::clear() {
    std::lock_guard lock(m_mutex);
    m_armed.clear();
}

std::optional<ReplyFault> ReplyFaults::take(Service service, std::string_view name) {
    std::lock_guard lock(m_mutex);
    auto found = m_armed.find(std::pair{service, std::string(name)});
    // An entry for the exact name wins over the one for every name, even when it lets this reply
    // through.
    if (found == m_armed.end()) found = m_armed.find(std::pair{service, std::string(ReplyFault::kEveryName)});
    if (found == m_armed.end()) return std::nullopt;
    Armed& armed = found->second;
    // Counts each reply that matches, broken or not. With everyNth 3, the replies seen as 0 and 3
    // are broken and 1 and 2 pass; with a seed of 10 the broken ones get seeds 10 and 13.
    const std::uint64_t seen = armed.seen++;
    if (armed.fault.everyNth > 1 && seen % std::uint64_t(armed.fault.everyNth) != 0) return std::nullopt;
    // Copied, because the entry may be erased before the return.
    ReplyFault fault = armed.fault;
    fault.seed += seen;  // each broken reply is broken its own way
    // Only replies really broken use up the count: armed with 2, the entry goes with the second
    // broken reply.
    if (armed.remaining != kEveryReply && --armed.remaining <= 0) m_armed.erase(found);
    return fault;
}

namespace {

// One step of a small, well-mixed sequence: the same seed chooses the same parts on every machine.
std::uint64_t nextRandom(std::uint64_t& state) {
    // The caller's state moves on by a fixed step, wrapping at 64 bits; the mixing works on a
    // copy, so successive calls continue one sequence.
    state += 0x9E3779B97F4A7C15ULL;
    std::uint64_t z = state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

// The places of a reply that a mangling can change.
struct Places {
    // The pointers lead into the unpacked tree and the indices count members as collect found
    // them. They serve for one change only, since removing a member shifts those behind it.
    std::vector<msgpack::object_map*> maps;     // maps with a member that may go
    std::vector<msgpack::object*> values;       // values that may change type
    std::vector<msgpack::object_array*> lists;  // lists with an element to lose
    std::vector<msgpack::object*> numbers;      // integers and reals
    // Members that may go, one by one: all of them, and those that hold a number.
    std::vector<std::pair<msgpack::object_map*, std::uint32_t>> members, numberMembers;
};

bool isNumber(const msgpack::object& object) {
    switch (object.type) {
        case msgpack::type::POSITIVE_INTEGER:
        case msgpack::type::NEGATIVE_INTEGER:
        case msgpack::type::FLOAT32:
        case msgpack::type::FLOAT64: return true;
        default: return false;
    }
}

// `inside`: the object lies at or under a member named `key` (always, when no key is given).
void collect(msgpack::object& object, Places& places, bool topLevel, std::string_view key, bool inside) {
    if (object.type == msgpack::type::MAP) {
        auto& map = object.via.map;
        bool removable = false;
        for (std::uint32_t i = 0; i < map.size; ++i) {
            msgpack::object_kv& member = map.ptr[i];
            const bool named = member.key.type == msgpack::type::STR;
            const std::string_view name =
                named ? std::string_view(member.key.via.str.ptr, member.key.via.str.size) : std::string_view();
            // The top-level "mode" is left out together with anything under it, so the reply still
            // says what it answers. A "mode" deeper down is a member like the others.
            if (topLevel && named && name == "mode") continue;
            // With the key "items", the member "items" counts itself and hands this flag down, so
            // in {"items":[{"id":1}]} the list, its element and the "id" are all collected, but no
            // neighbour of "items" is.
            const bool here = inside || (named && name == key);
            if (here) {
                removable = true;
                places.values.push_back(&member.val);
                places.members.emplace_back(&map, i);
                if (isNumber(member.val)) {
                    places.numbers.push_back(&member.val);
                    places.numberMembers.emplace_back(&map, i);
                }
            }
            collect(member.val, places, false, key, here);
        }
        // A listed map has at least one member that may go; mangleMessage relies on this when it
        // draws one.
        if (removable && inside) places.maps.push_back(&map);
    } else if (object.type == msgpack::type::ARRAY) {
        auto& list = object.via.array;
        // An empty list is left out, as halving it would change nothing.
        if (inside && list.size > 0) places.lists.push_back(&list);
        for (std::uint32_t i = 0; i < list.size; ++i) {
            if (inside) {
                places.values.push_back(&list.ptr[i]);
                if (isNumber(list.ptr[i])) places.numbers.push_back(&list.ptr[i]);
            }
            collect(list.ptr[i], places, false, key, inside);
        }
    }
}

void removeMember(msgpack::object_map& map, std::uint32_t gone) {
    // Closes the gap and keeps the order: {a,b,c} without index 1 becomes {a,c}. The index must
    // lie below the size.
    for (std::uint32_t i = gone; i + 1 < map.size; ++i) map.ptr[i] = map.ptr[i + 1];
    --map.size;
}

// Numbers that no count, amount or code of the game can be.
msgpack::object outOfRange(std::uint64_t choice) {
    // A choice of 10 gives case 3, the value 4294967296, which a reader keeping only the low 32
    // bits takes for 0.
    switch (choice % 7) {
        case 0: return msgpack::object(std::int64_t{INT32_MAX});
        case 1: return msgpack::object(std::int64_t{INT32_MIN});
        case 2: return msgpack::object(std::int64_t{-1});
        case 3: return msgpack::object(std::int64_t{1} << 32);
        case 4: return msgpack::object(std::int64_t{INT64_MAX});
        case 5: return msgpack::object(std::int64_t{INT64_MIN});
        default: return msgpack::object(std::uint64_t{UINT64_MAX});
    }
}

template <class T>
T* pick(const std::vector<T*>& from, std::uint64_t& state) {
    // An empty list gives null and draws no number, which also avoids a remainder by zero.
    return from.empty() ? nullptr : from[nextRandom(state) % from.size()];
}

// The body as one MessagePack map and nothing behind it, read into the zone; false for anything else.
bool unpackMap(std::string_view body, msgpack::zone& zone, msgpack::object& root) {
    // Malformed or cut-off input makes the library throw, which counts as "not a map" here.
    try {
        std::size_t offset = 0;
        root = msgpack::unpack(zone, body.data(), body.size(), offset);
        // The offset is where the first object ended; bytes left over behind it disqualify the
        // body.
        return root.type == msgpack::type::MAP && offset == body.size();
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

std::string mangleMessage(std::string_view body, ReplyFault::Mangling mangling, std::uint64_t seed,
                          std::string_view key) {
    msgpack::zone zone;
    msgpack::object root;
    if (!unpackMap(body, zone, root)) return std::string(body);
    Places places;
    // Without a key the whole reply counts as inside from the start.
    collect(root, places, true, key, key.empty());
    std::uint64_t state = seed;
    using Mangling = ReplyFault::Mangling;
    auto removeOneOf = [&](const std::vector<std::pair<msgpack::object_map*, std::uint32_t>>& members) {
        // False tells the caller that nothing could be removed, and the body then goes back as it
        // came.
        if (members.empty()) return false;
        const auto [map, index] = members[nextRandom(state) % members.size()];
        removeMember(*map, index);
        return true;
    };
    switch (mangling) {
        case Mangling::MissingKey:
            // With a key, the member removed may be the named one or any member beneath it.
            if (!key.empty()) {
                if (!removeOneOf(places.members)) return std::string(body);
            } else if (auto* map = pick(places.maps, state)) {
                // Any member but a top-level "mode"; the rest move up one place.
                std::vector<std::uint32_t> members;
                for (std::uint32_t i = 0; i < map->size; ++i) {
                    const auto& key = map->ptr[i].key;
                    // Comparing the map's address with the root's protects only the top-level
                    // "mode".
                    const bool isMode = map == &root.via.map && key.type == msgpack::type::STR &&
                                        std::string_view(key.via.str.ptr, key.via.str.size) == "mode";
                    if (!isMode) members.push_back(i);
                }
                removeMember(*map, members[nextRandom(state) % members.size()]);
            }
            break;
        case Mangling::WrongType:
            // The text "abc" becomes a number from 7 to 1006; a number, list or map becomes the
            // text "x".
            if (auto* value = pick(places.values, state)) {
                // A text where the reply had anything else, and a number where it had a text.
                if (value->type == msgpack::type::STR) {
                    *value = msgpack::object(std::int64_t(7 + nextRandom(state) % 1000));
                } else {
                    *value = msgpack::object("x", zone);
                }
            }
            break;
        case Mangling::ShortList:
            // Only the size drops, so the elements at the end are no longer packed: 5 become 2,
            // and 1 becomes 0.
            if (auto* list = pick(places.lists, state)) list->size /= 2;
            break;
        case Mangling::OutOfRange:
            // Two draws: the first chooses the number, the second what replaces it.
            if (auto* number = pick(places.numbers, state)) {
                *number = outOfRange(nextRandom(state));
            } else {
                // The original bytes are returned, as packing again could encode the same values
                // differently.
                return std::string(body);
            }
            break;
        case Mangling::MissingNumber:
            // The number goes together with its key, so the reader finds no such member at all.
            if (!removeOneOf(places.numberMembers)) return std::string(body);
            break;
    }
    msgpack::sbuffer out;
    msgpack::pack(out, root);
    return std::string(out.data(), out.size());
}

std::string withMode(std::string_view body, std::string_view word) {
    msgpack::zone zone;
    msgpack::object root;
    if (!unpackMap(body, zone, root)) return std::string(body);
    msgpack::sbuffer out;
    msgpack::packer<msgpack::sbuffer> packer(out);
    const auto& map = root.via.map;
    auto isMode = [](const msgpack::object& key) {
        return key.type == msgpack::type::STR && std::string_view(key.via.str.ptr, key.via.str.size) == "mode";
    };
    bool hasMode = false;
    // The number of members is written ahead of them, so whether one must be added has to be known
    // first.
    for (std::uint32_t i = 0; i < map.size; ++i) hasMode = hasMode || isMode(map.ptr[i].key);
    // Must equal the pairs packed below: a map of 3 without a "mode" is announced as 4.
    packer.pack_map(map.size + (hasMode ? 0 : 1));
    if (!hasMode) {
        packer.pack("mode");
        packer.pack(std::string(word));
    }
    for (std::uint32_t i = 0; i < map.size; ++i) {
        packer.pack(map.ptr[i].key);
        // Only the keys of the outermost map are compared; a "mode" inside a value is packed
        // unchanged.
        if (isMode(map.ptr[i].key))
            packer.pack(std::string(word));
        else
            packer.pack(map.ptr[i].val);
    }
    return std::string(out.data(), out.size());
}

std::string flipBytes(std::string body, std::uint64_t seed) {
    // The remainder below needs a size above zero.
    if (body.empty()) return body;
    std::uint64_t state = seed;
    // About one byte in a hundred, and never none.
    const std::size_t flips = 1 + body.size() / 100;
    // A body of 250 bytes gets 3 draws, one of 40 bytes gets 1.
    for (std::size_t i = 0; i < flips; ++i) {
        const std::size_t at = nextRandom(state) % body.size();
        // Inverts all eight bits, 0x41 becoming 0xBE; the length of the body stays the same.
        body[at] = char(~static_cast<unsigned char>(body[at]));
    }
    return body;
}

}  // namespace server
