/*
 * The constructors format the value as decimal text at once and keep no number; the factories wrap
 * them in counted references.
 */
#include "app/PivNumber.h"

#include <string>

PivNumber::PivNumber(int value) : engine::String(std::to_string(value)) {}

PivNumber::PivNumber(std::int64_t value) : engine::String(std::to_string(value)) {}

engine::RefPtr<PivNumber> PivNumber::numberWithInt(int value) {
    return engine::make<PivNumber>(value);
}

engine::RefPtr<PivNumber> PivNumber::numberWithLongLong(std::int64_t value) {
    return engine::make<PivNumber>(value);
}
