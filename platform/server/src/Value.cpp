/*
 * Serialises a ValueMap as one MessagePack message. packMessage owns the buffer, and pack and
 * packMap call each other to walk nested lists and maps depth first, each writing its element
 * count before its elements.
 */
#include "server/Value.h"

#include <msgpack.hpp>

#include <cstdint>
#include <cstring>

namespace server {
namespace {

// A packer that keeps its buffer at hand: reals are written by hand, since the library packs a real with a whole
// value as an integer, and the client reads a real only from a real.
struct Packer : msgpack::packer<msgpack::sbuffer> {
    // The base class and this reference write to the same buffer, so reals land in order among the
    // other values.
    explicit Packer(msgpack::sbuffer& out) : msgpack::packer<msgpack::sbuffer>(out), buffer(out) {}
    void packReal(double number) {
        std::uint64_t bits = 0;
        std::memcpy(&bits, &number, sizeof bits);
        char bytes[9] = {static_cast<char>(0xcb)};
        // Writes the highest byte first, whatever the machine's byte order: 1.0 becomes cb 3f f0
        // and six zero bytes.
        for (int i = 0; i < 8; ++i) bytes[1 + i] = static_cast<char>(bits >> (56 - 8 * i));
        buffer.write(bytes, sizeof bytes);
    }
    msgpack::sbuffer& buffer;
};

void pack(Packer& packer, const Value& value);

void packText(Packer& packer, std::string_view text) {
    // The header counts bytes, not characters, and must match the body that follows.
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
    // std::visit needs a call that fits every alternative of the storage.
    struct Visitor {
        Packer& packer;
        void operator()(std::nullptr_t) const { packer.pack_nil(); }
        void operator()(bool flag) const { flag ? packer.pack_true() : packer.pack_false(); }
        void operator()(std::int64_t number) const { packer.pack_int64(number); }
        void operator()(double number) const { packer.packReal(number); }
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
    // The size is passed because the message may hold zero bytes.
    return std::string(buffer.data(), buffer.size());
}

}  // namespace server
