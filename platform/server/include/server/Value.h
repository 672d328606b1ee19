// A reply value as the game client reads it: nil, boolean, integer, double, text, list or map. Procedures build
// their replies from these and the game service packs them as MessagePack, so no procedure touches the wire format.
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace server {

class Value;

// A list keeps its order; a map keeps the order in which its members were added (the client sorts them itself).
using ValueList = std::vector<Value>;
using ValueMap = std::vector<std::pair<std::string, Value>>;

class Value {
public:
    using Storage = std::variant<std::nullptr_t, bool, std::int64_t, double, std::string, ValueList, ValueMap>;

    Value() : m_storage(nullptr) {}
    Value(std::nullptr_t) : m_storage(nullptr) {}
    Value(bool flag) : m_storage(flag) {}
    template <std::integral Integer>
    requires(!std::same_as<Integer, bool>) Value(Integer number) : m_storage(static_cast<std::int64_t>(number)) {}
    Value(double number) : m_storage(number) {}
    Value(std::string text) : m_storage(std::move(text)) {}
    Value(std::string_view text) : m_storage(std::string(text)) {}
    Value(const char* text) : m_storage(std::string(text)) {}
    Value(ValueList list) : m_storage(std::move(list)) {}
    Value(ValueMap map) : m_storage(std::move(map)) {}

    const Storage& storage() const { return m_storage; }

    friend bool operator==(const Value&, const Value&) = default;

private:
    Storage m_storage;
};

// The MessagePack bytes of a map. Texts are packed as MessagePack strings, integers in their shortest form.
std::string packMessage(const ValueMap& map);

}  // namespace server
