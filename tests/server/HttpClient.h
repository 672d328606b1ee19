// A plain libcurl client for the tests, set up as the game client sets up its transfers: a POST of the body as
// it is, or a GET. Each call opens its own connection, so calls from several threads run side by side.
#pragma once

#include <curl/curl.h>

#include <string>
#include <string_view>

namespace http {

struct Result {
    CURLcode code = CURLE_OK;  // the transfer's own result
    long status = 0;           // the HTTP status, 0 when none arrived
    std::string body{};
    std::string contentType{};  // empty when the reply named none
    double seconds = 0;         // total time of the transfer
};

Result post(const std::string& url, std::string_view body);
// With pathAsIs, dot segments such as "/../" go to the server unchanged.
Result get(const std::string& url, bool pathAsIs = false);

}  // namespace http
