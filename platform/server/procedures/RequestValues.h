// Reading the values of a request: numbers sent as text, and the JSON texts that some fields carry.
#pragma once

#include <json/reader.h>
#include <json/writer.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>

#include "server/Requests.h"

namespace procedures {

// The field as a number; `fallback` when it is absent or empty.
inline int number(const server::GameRequest& request, std::string_view key, int fallback = 0) {
    const std::string* value = request.find(key);
    return value && !value->empty() ? std::atoi(value->c_str()) : fallback;
}

// A JSON number, or a decimal text; 0 for anything else.
inline int asNumber(const Json::Value& value) {
    if (value.isIntegral()) return value.asInt();
    if (value.isString()) return std::atoi(value.asCString());
    if (value.isDouble()) return int(value.asDouble());
    return 0;
}

// The JSON text read, or `fallback` when it cannot be read.
inline Json::Value parseJson(const std::string& text, const Json::Value& fallback = Json::Value(Json::arrayValue)) {
    Json::Value value;
    Json::CharReaderBuilder builder;
    std::istringstream in(text);
    std::string errors;
    if (!Json::parseFromStream(builder, in, &value, &errors)) return fallback;
    return value;
}

// The value as JSON text on one line.
inline std::string writeJson(const Json::Value& value) {
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    return Json::writeString(builder, value);
}

}  // namespace procedures
