// The procedure tables: one for the game server and one for the platform sign-in server, each from a mode word
// to the function that answers it. A procedure lives in its own file under procedures/ and registers itself:
//
//     namespace {
//     server::GameReply greet(const server::GameRequest& request, server::ProcedureContext& context) {
//         return server::GameReply::ok(server::ValueMap{{"site_id", request.require("site_id")}, {"at", context.now}});
//     }
//     const server::GameProcedureRegistration kGreet{"greet", {.handler = greet}};
//     }  // namespace
//
// Each LocalServer starts from a copy of the registered tables, to which a test may add its own procedures.
#pragma once

#include "server/Replies.h"
#include "server/Requests.h"

#include <cstdint>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace server {

class Transaction;

// What a procedure works with besides its request: the request's transaction and the time it arrived.
struct ProcedureContext {
    Transaction& database;
    std::int64_t now;  // epoch seconds of the server clock, read once a request
};

struct GameProcedure {
    std::function<GameReply(const GameRequest&, ProcedureContext&)> handler;
    // The request opens a new run of the sender's "seq" numbering: duplicate detection starts again, and the
    // request itself is always applied.
    bool restartsSequence = false;
    // A stand-in answer for a word that has no procedure of its own yet: a procedure added later takes its place.
    bool isDefault = false;
};

struct PlatformProcedure {
    std::function<PlatformReply(const PlatformRequest&, ProcedureContext&)> handler;
};

template <typename Procedure>
class ProcedureTable {
public:
    // Throws std::logic_error when the mode has a procedure already (a default answer is replaced).
    void add(std::string mode, Procedure procedure) {
        const auto [at, added] = m_procedures.emplace(mode, procedure);
        if (added) return;
        if constexpr (requires { procedure.isDefault; }) {
            if (at->second.isDefault && !procedure.isDefault) {
                at->second = std::move(procedure);
                return;
            }
        }
        throw std::logic_error("procedure registered twice: " + mode);
    }
    void replace(std::string mode, Procedure procedure) {
        m_procedures.insert_or_assign(std::move(mode), std::move(procedure));
    }
    void remove(std::string_view mode) {
        if (const auto found = m_procedures.find(mode); found != m_procedures.end()) m_procedures.erase(found);
    }

    const Procedure* find(std::string_view mode) const {
        const auto found = m_procedures.find(mode);
        return found == m_procedures.end() ? nullptr : &found->second;
    }

    std::vector<std::string> modes() const {
        std::vector<std::string> modes;
        for (const auto& entry : m_procedures) modes.push_back(entry.first);
        return modes;
    }

private:
    std::map<std::string, Procedure, std::less<>> m_procedures;
};

using GameProcedureTable = ProcedureTable<GameProcedure>;
using PlatformProcedureTable = ProcedureTable<PlatformProcedure>;

// The tables that the registrations fill before main runs.
GameProcedureTable& registeredGameProcedures();
PlatformProcedureTable& registeredPlatformProcedures();

struct GameProcedureRegistration {
    GameProcedureRegistration(std::string mode, GameProcedure procedure);
};

struct PlatformProcedureRegistration {
    PlatformProcedureRegistration(std::string mode, PlatformProcedure procedure);
};

}  // namespace server
