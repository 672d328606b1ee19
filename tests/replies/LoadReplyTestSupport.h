// Replies for the handler tests, written as the server would pack them, and the handler run on them.
#pragma once

#include <msgpack.hpp>

#include <initializer_list>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "replies/PivCallBack.h"
#include "replies/ReplyValues.h"

namespace loadtest {

// A reply value: nil, integer, real, text, list or map.
struct Value;
using List = std::vector<Value>;
using Map = std::vector<std::pair<std::string, Value>>;
struct Value {
    std::variant<std::nullptr_t, long long, double, std::string, List, Map> v;
    Value() : v(nullptr) {}
    Value(std::nullptr_t) : v(nullptr) {}
    Value(int n) : v(static_cast<long long>(n)) {}
    Value(long long n) : v(n) {}
    Value(double d) : v(d) {}
    Value(const char* s) : v(std::string(s)) {}
    Value(std::string s) : v(std::move(s)) {}
    Value(List l) : v(std::move(l)) {}
    Value(Map m) : v(std::move(m)) {}
};

inline void pack(msgpack::packer<msgpack::sbuffer>& out, const Value& value) {
    std::visit(
        [&](const auto& x) {
            using T = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<T, std::nullptr_t>) {
                out.pack_nil();
            } else if constexpr (std::is_same_v<T, List>) {
                out.pack_array(static_cast<uint32_t>(x.size()));
                for (const auto& e : x) pack(out, e);
            } else if constexpr (std::is_same_v<T, Map>) {
                out.pack_map(static_cast<uint32_t>(x.size()));
                for (const auto& [k, e] : x) {
                    out.pack(k);
                    pack(out, e);
                }
            } else {
                out.pack(x);
            }
        },
        value.v);
}

// A decoded reply that lives as long as the object.
class Reply {
public:
    explicit Reply(Map members) {
        msgpack::sbuffer buffer;
        msgpack::packer<msgpack::sbuffer> out(buffer);
        pack(out, Value(std::move(members)));
        m_handle = msgpack::unpack(buffer.data(), buffer.size());
        m_map = ReplyMap(m_handle.get());
    }
    ReplyMap* get() { return &m_map; }

private:
    msgpack::object_handle m_handle;
    ReplyMap m_map;
};

inline Reply ok(const char* mode, Value data) {
    return Reply(Map{{"mode", mode}, {"return", "OK"}, {"data", std::move(data)}});
}

inline PivCallBack& callBack() {
    return *PivCallBack::sharedCallBack();
}

// Dispatches the reply as the answer to a request of its own word.
inline void answer(Reply& reply) {
    const auto mode = reply.get()->find("mode");
    callBack().processWithRecivedData(reply.get(),
                                      mode == reply.get()->end() ? std::string() : mode->second.as<std::string>());
}

// A list as the handlers receive it (the elements of one list value).
class ListValue {
public:
    explicit ListValue(List elements) : m_reply(Map{{"l", Value(std::move(elements))}}) {
        m_list = callBack().getValueListFromMap(m_reply.get(), "l");
    }
    const ReplyList* get() const { return m_list.get(); }

private:
    Reply m_reply;
    std::unique_ptr<ReplyList> m_list;
};

}  // namespace loadtest
