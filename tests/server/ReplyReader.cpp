/*
 * Unpacks a reply once, in the constructor, and answers every later question from that tree. The
 * lookups by key all go through member(), so an absent key gives nil and the text readers turn nil
 * into an empty string. Objects handed out are shallow views into memory owned by m_handle and
 * must not outlive the reader.
 */
#include "ReplyReader.h"

#include <stdexcept>

msgpack::object member(const msgpack::object& map, std::string_view key) {
    if (map.type != msgpack::type::MAP) return {};
    for (const auto& entry : map.via.map) {
        // Keys that are not text are passed over, and the first of two equal keys wins.
        if (entry.key.type == msgpack::type::STR && entry.key.as<std::string_view>() == key) return entry.val;
    }
    return {};
}

std::vector<msgpack::object> list(const msgpack::object& value) {
    if (value.type != msgpack::type::ARRAY) return {};
    return {value.via.array.ptr, value.via.array.ptr + value.via.array.size};
}

GameReplyReader::GameReplyReader(const std::string& bytes) {
    try {
        m_handle = msgpack::unpack(bytes.data(), bytes.size());
    } catch (const msgpack::unpack_error& error) {
        throw std::runtime_error(std::string("not MessagePack: ") + error.what());
    }
    // keys() walks the map without checking the type again, so it relies on this refusal.
    if (m_handle.get().type != msgpack::type::MAP) throw std::runtime_error("the reply is not a map");
}

std::vector<std::string> GameReplyReader::keys() const {
    std::vector<std::string> keys;
    for (const auto& entry : m_handle.get().via.map) keys.push_back(entry.key.as<std::string>());
    return keys;
}

bool GameReplyReader::has(std::string_view key) const {
    // A key that is present with a nil value counts as absent.
    return !member(m_handle.get(), key).is_nil();
}

msgpack::object GameReplyReader::at(std::string_view key) const {
    return member(m_handle.get(), key);
}

std::string GameReplyReader::text(std::string_view key) const {
    const auto value = at(key);
    return value.type == msgpack::type::STR ? value.as<std::string>() : std::string();
}

std::string GameReplyReader::dataText(std::string_view key) const {
    const auto value = member(at("data"), key);
    return value.type == msgpack::type::STR ? value.as<std::string>() : std::string();
}
