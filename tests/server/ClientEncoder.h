// The client's side of a request body, written again here from the wire format so that the server's decoder is
// checked against an independent encoder: pairs joined with "&" and "=", the text and its terminating zero
// encrypted with AES-128-ECB and PKCS #7, Base64 with a line feed after every 72 characters and at the end, and
// every byte but letters, digits and !'()*~ written as "%%XX" ("%%" and a raw line feed for a line feed).
#pragma once

#include "server/Requests.h"

#include <string>
#include <string_view>

namespace client {

using server::Pairs;

std::string joinPairs(const Pairs& pairs);
// AES-128-ECB under the zero-filled key, then Base64 with its line feeds.
std::string encryptText(std::string_view text, std::string_view key, bool withTerminator = true);
std::string percentForm(std::string_view text);

// The pairs of a key/value request: "mode", the procedure's own, then "os_gubun", "seq" and "dummy" twice.
Pairs requestPairs(std::string_view mode, const Pairs& own, int seq);
// "data=<percent form>&sNo=<social id>&authData=<ticket>".
std::string keyValueBody(std::string_view joined, std::string_view key, std::string_view socialNo,
                         std::string_view authData = "");
// "data=" and the JSON, encrypted and in percent form, or plain.
std::string jsonBody(std::string_view json, std::string_view key, bool encrypted);
// "req=" and the JSON escaped as the transfer library escapes it.
std::string platformBody(std::string_view json);

}  // namespace client
