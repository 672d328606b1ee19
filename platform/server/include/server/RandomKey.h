// Keys the servers hand out to the client (login keys, the platform's next key): random hexadecimal texts.
#pragma once

#include <cstddef>
#include <string>

namespace server {

// A text of the given number of random upper-case hexadecimal digits.
std::string newRandomKey(std::size_t digits);

}  // namespace server
