/*
 * Runs one blocking HTTP transfer per call through libcurl and returns its outcome as a value.
 * post() and get() make a handle for the address, add what their method needs and pass it to
 * perform(), which sets the shared options and gathers the reply. A failed transfer shows in the
 * result's code, so callers check that before they rely on the status.
 */
#include "HttpClient.h"

#include <memory>

namespace http {
namespace {

constexpr long kTimeoutSeconds = 60;

// libcurl's global state must be made before the first transfer and before threads start.
const bool kCurlReady = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;

// libcurl ends the transfer with a write error when the returned count differs from what it handed
// over.
std::size_t append(char* data, std::size_t size, std::size_t count, void* body) {
    static_cast<std::string*>(body)->append(data, size * count);
    return size * count;
}

Result perform(CURL* handle) {
    Result result;
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &append);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &result.body);
    // Keeps libcurl from using signals for timeouts, which is unsuitable with several threads.
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT, kTimeoutSeconds);
    result.code = curl_easy_perform(handle);
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &result.status);
    char* type = nullptr;
    // The text belongs to the handle and is null without a Content-Type header, so it is copied
    // here.
    if (curl_easy_getinfo(handle, CURLINFO_CONTENT_TYPE, &type) == CURLE_OK && type) result.contentType = type;
    curl_easy_getinfo(handle, CURLINFO_TOTAL_TIME, &result.seconds);
    return result;
}

using Handle = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;

Handle makeHandle(const std::string& url) {
    Handle handle(kCurlReady ? curl_easy_init() : nullptr, &curl_easy_cleanup);
    if (handle) curl_easy_setopt(handle.get(), CURLOPT_URL, url.c_str());
    return handle;
}

}  // namespace

Result post(const std::string& url, std::string_view body) {
    const Handle handle = makeHandle(url);
    if (!handle) return {.code = CURLE_FAILED_INIT};
    // The explicit size lets the body hold NUL bytes; libcurl does not copy the body, which must
    // therefore live until perform() returns.
    curl_easy_setopt(handle.get(), CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
    curl_easy_setopt(handle.get(), CURLOPT_POSTFIELDS, body.data());
    return perform(handle.get());
}

Result get(const std::string& url, bool pathAsIs) {
    const Handle handle = makeHandle(url);
    if (!handle) return {.code = CURLE_FAILED_INIT};
    if (pathAsIs) curl_easy_setopt(handle.get(), CURLOPT_PATH_AS_IS, 1L);
    return perform(handle.get());
}

}  // namespace http
