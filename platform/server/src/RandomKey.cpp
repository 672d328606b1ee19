/*
 * Makes a string of as many uppercase hexadecimal digits as asked, drawing each from the system's
 * random device.
 */
#include "server/RandomKey.h"

#include <random>

namespace server {

std::string newRandomKey(std::size_t digits) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::random_device random;
    std::uniform_int_distribution<int> digit(0, 15);
    std::string key(digits, '0');
    for (char& c : key) c = kDigits[digit(random)];
    return key;
}

}  // namespace server
