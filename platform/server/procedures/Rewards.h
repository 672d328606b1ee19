// What the sign-in reply carries of the rewards: the store-rating offer, the running promotion event and the gold
// keys of the day.
#pragma once

#include "ShopState.h"
#include "server/Value.h"

namespace rewards {

// Appends "eventreview", "eventpromotion" (with "eventpromotionurl" for events that have a page) and "goldkey".
void addSignInRewards(server::ValueMap& data, server::ProcedureContext& context, const shop::Shop& shop);

}  // namespace rewards
