#include "server/Value.h"

#include <msgpack.hpp>

namespace server {
namespace {

using Packer = msgpack::packer<msgpack::sbuffer>;

void pack(Packer& packer, const Value& value);

void packText(Packer& packer, std::string_view text) {
    packer.pack_str(static_cast<std::uint32_t>(text.size()));
    packer.pack_str_body(text.data(), static_cast<std::uint32_t>(text.size()));
}

void packMap(Packer& packer, const ValueMap& map) {
    packer.pack_map(static_cast<std::uint32_t>(map.size()));
    for (const auto& [key, value] : map) {
        packText(packer, key);
        pack(packer, value);
    }
}

void pack(Packer& packer, const Value& value) {
    struct Visitor {
        Packer& packer;
        void operator()(std::nullptr_t) const { packer.pack_nil(); }
        void operator()(bool flag) const { flag ? packer.pack_true() : packer.pack_false(); }
        void operator()(std::int64_t number) const { packer.pack_int64(number); }
        void operator()(double number) const { packer.pack_double(number); }
        void operator()(const std::string& text) const { packText(packer, text); }
        void operator()(const ValueList& list) const {
            packer.pack_array(static_cast<std::uint32_t>(list.size()));
            for (const auto& element : list) pack(packer, element);
        }
        void operator()(const ValueMap& map) const { packMap(packer, map); }
    };
    std::visit(Visitor{packer}, value.storage());
}

}  // namespace

std::string packMessage(const ValueMap& map) {
    msgpack::sbuffer buffer;
    Packer packer(buffer);
    packMap(packer, map);
    return std::string(buffer.data(), buffer.size());
}

}  // namespace server
