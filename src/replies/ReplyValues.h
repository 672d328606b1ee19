// The decoded shapes of a game-server reply, as the handlers walk them. Every reply is one MessagePack map; the
// transport turns it into a ReplyMap, and the typed getters of PivCallBack turn its values into game values.
//
// Everything here points into the decoding memory of one reply, which the transport frees as soon as the
// dispatch of that reply returns: handlers copy out what they keep.
#pragma once

#include <msgpack.hpp>

#include <cstdint>
#include <list>
#include <map>
#include <string>

// Text key -> value. A key that is not raw text becomes the empty key; a later duplicate replaces the earlier.
struct ReplyMap : std::map<std::string, msgpack::object> {
    ReplyMap() = default;
    explicit ReplyMap(const msgpack::object& map);
};

// Integer key -> value, for the few maps that the server keys by number. A key that is no integer becomes 0.
struct ReplyNumberMap : std::map<std::int64_t, msgpack::object> {
    ReplyNumberMap() = default;
    explicit ReplyNumberMap(const msgpack::object& map);
};

// The elements of an array, in wire order; index 0 is the first.
struct ReplyList : std::list<msgpack::object> {
    ReplyList() = default;
    explicit ReplyList(const msgpack::object& array);
};
