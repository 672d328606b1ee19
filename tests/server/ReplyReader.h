// A game reply read back from its MessagePack bytes, as the client sees it: a map from text keys to objects.
#pragma once

#include <msgpack.hpp>

#include <string>
#include <string_view>
#include <vector>

class GameReplyReader {
public:
    // Throws std::runtime_error when the bytes are no complete MessagePack map.
    explicit GameReplyReader(const std::string& bytes);

    std::vector<std::string> keys() const;  // in wire order
    bool has(std::string_view key) const;
    // The member, or nil when absent.
    msgpack::object at(std::string_view key) const;
    // A text member; empty when absent or of another type.
    std::string text(std::string_view key) const;
    // A text member of the map under "data".
    std::string dataText(std::string_view key) const;

private:
    msgpack::object_handle m_handle;
};

// The members of a MessagePack map object by key; nil when absent.
msgpack::object member(const msgpack::object& map, std::string_view key);
// The elements of a MessagePack array object; none when it is no array.
std::vector<msgpack::object> list(const msgpack::object& value);
