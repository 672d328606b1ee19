// What the JSON-form builders share: the elements of their arrays and the one way they send. Internal to net/.
#pragma once

#include <initializer_list>
#include <string>

#include "engine/Engine.h"
#include "net/PivSendData.h"

namespace jsonrequest {

// A text element, and an integer as the server reads it: "%d" text.
engine::RefPtr<engine::Object> text(std::string value);
engine::RefPtr<engine::Object> number(long long value);
// An integer sent as a JSON number.
engine::RefPtr<engine::Object> integer(long long value);
engine::RefPtr<engine::Array> array(std::initializer_list<engine::RefPtr<engine::Object>> elements);

// The player's server id and social id, the shown shop's server id and the player's OS type, as texts.
engine::RefPtr<engine::Object> ownId();
engine::RefPtr<engine::Object> ownSocialId();
engine::RefPtr<engine::Object> shopId();
engine::RefPtr<engine::Object> osType();

// Resets the request state and fills "mode", "data" and those of "rdata" and "rdata2" that are given.
void fill(const char* word, engine::RefPtr<engine::Array> data, engine::RefPtr<engine::Array> rdata = nullptr,
          engine::RefPtr<engine::Array> rdata2 = nullptr);
// Fills as above and sends.
void send(const char* word, engine::RefPtr<engine::Array> data, engine::RefPtr<engine::Array> rdata = nullptr,
          engine::RefPtr<engine::Array> rdata2 = nullptr, int procedureIndex = ProcedureIndex::Json);

}  // namespace jsonrequest
