// The options that both HTTP workers give a post: redirects followed, no signals, at most
// PVCurl::kAttemptLimitSeconds an attempt (a server that accepts and never answers must not hold up every later
// request), the reply kept by PVCurl::write_data, and the transfer ended once its worker is being stopped. The
// caller adds the post's body.
#pragma once

#include <curl/curl.h>

#include <string>

#include "net/PVCurl.h"

namespace net {

// `worker` answers isRunning() and outlives the transfer.
template <class Worker>
void setPostOptions(CURL* curl, const std::string& url, std::string& reply, Worker& worker) {
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, PVCurl::write_data);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &reply);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, PVCurl::kAttemptLimitSeconds);
    // A non-zero answer of the progress callback ends the transfer.
    curl_xferinfo_callback stopWhenStopped = [](void* running, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
        return static_cast<Worker*>(running)->isRunning() ? 0 : 1;
    };
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, stopWhenStopped);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &worker);
}

}  // namespace net
