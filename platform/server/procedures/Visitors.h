// The visitors the server sends into a player's shop besides the customers: the popular designer, who calls with
// the mystery boxes. (The courier needs no word of its own: the finished orders of the order lists bring it.)
#pragma once

#include <cstdint>

#include "server/ProcedureTable.h"

namespace visitors {

// Whether the popular designer calls on the player at this sign-in: while the server option "designer visits" is
// "1", once a day, until the client reports that the designer has left ("savepopdesigner").
bool designerCalls(server::ProcedureContext& context, std::int64_t userId);

}  // namespace visitors
