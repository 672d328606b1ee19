// What the account keeps besides its shop: the client's configuration text ("viewer data").
#pragma once

#include <cstdint>
#include <string>

#include "server/ProcedureTable.h"

namespace account {

// The configuration text the account's client saved last; empty when it never saved one.
std::string configData(server::ProcedureContext& context, std::int64_t userId);

}  // namespace account
