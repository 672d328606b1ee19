// A number written as an engine string ("%d"), for the key/value dictionaries of requests.
#pragma once

#include <cstdint>

#include "engine/Engine.h"

class PivNumber : public engine::String {
public:
    explicit PivNumber(int value);
    explicit PivNumber(std::int64_t value);
    static engine::RefPtr<PivNumber> numberWithInt(int value);
    static engine::RefPtr<PivNumber> numberWithLongLong(std::int64_t value);
};
