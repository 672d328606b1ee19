// What the key/value builders share: the values they draw from the player's profile and state, and the three
// steps of a request (begin with its word, add pairs, send). Internal to the builders.
#pragma once

#include <functional>
#include <string>

#include "engine/Engine.h"

class GameScene;

namespace request {

// The player's server id, "%d".
std::string ownId();
// The player's social id.
std::string ownSocialId();
// The server id of the shop on screen (the player's own, or the friend's being visited), "%d".
std::string shopId();
// The social id of the friend being visited.
std::string friendSocialId();
std::string number(long long value);

// Resets the request state (taking the shop's network lock) and appends "mode" = word.
void begin(const char* word);
void pair(std::string key, std::string value);
// The key/value common step.
void send();

// The shop scene, or null outside the shop.
GameScene* shop();
// Lets play go on while the request is out (the activity saves, free materials, the production save).
void releaseLock();

// The texts of an array of [a, b] entries as "a^b" joined with "_": the sales and licence-count texts.
std::string caretPairs(const engine::Array* entries);

// The outfit text of records of "Kind" (clothing kind 1 to 6) and "LicenseNum": "1:a|2:b|3:c|4:d|5:e^f|6:g", with
// nothing between ":" and "|" for an empty kind. The last licence of a kind wins, except for kind 5, which keeps
// them all joined with "^"; records of any other kind are left out. Each licence taken is handed to `taken`.
std::string outfitText(const engine::Array* items, const std::function<void(int)>& taken = {});

// A nickname that came from another player goes into a body whose values are not escaped: each "&" becomes a
// blank, so that it cannot add pairs of its own.
std::string withoutAmpersands(std::string text);

}  // namespace request
