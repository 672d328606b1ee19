/*
 * Answers every GET with a file from the content folder, a stored upload or an error page. A
 * request path is first reduced to a clean key; the key is tried in the folder at up to three
 * places, and only when none of them has the file are the registered content sources asked. Every
 * request is recorded, refused ones included, and a reply with a key also carries any fault set
 * for that key.
 */
#include "ContentService.h"

#include "server/Database.h"
#include "server/LocalServer.h"
#include "server/ReplyFaults.h"
#include "server/RequestRecorder.h"

#include <httplib.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>

namespace server {
namespace {

constexpr int kBadRequestStatus = 400;
constexpr int kNotFoundStatus = 404;

struct ContentType {
    std::string_view extension;  // lower case
    std::string_view type;
};

// Matched as lower-case endings, so "Icon.PNG" gets "image/png"; a new entry must be lower case
// too, or it would never match.
constexpr ContentType kContentTypes[] = {
    {".zip", "application/zip"}, {".txt", "text/plain"},        {".png", "image/png"},
    {".mp3", "audio/mpeg"},      {".plist", "application/xml"},
};
constexpr std::string_view kOtherContentType = "application/octet-stream";

// The client asks for the client information at the top of its content path; a content folder may keep it
// with the other protocol files in patch/.
constexpr std::string_view kClientInfoKey = "clientinfo.txt";
constexpr std::string_view kClientInfoInPatch = "patch/clientinfo.txt";

std::string lowerCase(std::string_view text) {
    std::string lower(text);
    // The unsigned char parameter matters: tolower is undefined for negative values, which bytes
    // above 127 would be as plain char.
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// Compares whole path components, not characters: for the folder "/data/content",
// "/data/content2/a" fails at the second component although the text begins alike. The folder
// itself does not count as inside. Both paths must already be canonical, as ".." is not resolved
// here.
bool isInside(const std::filesystem::path& path, const std::filesystem::path& folder) {
    const auto [folderAt, pathAt] = std::mismatch(folder.begin(), folder.end(), path.begin(), path.end());
    return folderAt == folder.end() && pathAt != path.end();
}

std::optional<std::string> readFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (file.bad()) return std::nullopt;
    return bytes;
}

}  // namespace

std::string_view contentTypeOf(std::string_view fileName) {
    const std::string lower = lowerCase(fileName);
    for (const auto& [extension, type] : kContentTypes) {
        if (lower.ends_with(extension)) return type;
    }
    return kOtherContentType;
}

// For example "/ZQ_IN_REAL/ANDROID_CDN//patch/patchversion.txt" loses the prefix, then the empty
// segments, and gives "patch/patchversion.txt". An empty path gives an empty key, not nothing, so
// it ends as not found rather than as a bad request.
std::optional<std::string> contentKeyOf(std::string_view requestPath) {
    if (requestPath.find('\0') != std::string_view::npos) return std::nullopt;
    // The equal case comes first because the next branch reads the character after the prefix,
    // which must exist. That character has to be a slash, so a longer name that merely begins with
    // the content path keeps its prefix.
    if (requestPath == kContentPath) {
        requestPath = {};
    } else if (requestPath.starts_with(kContentPath) && requestPath[kContentPath.size()] == '/') {
        requestPath.remove_prefix(kContentPath.size());
    }
    std::string key;
    std::size_t start = 0;
    while (start <= requestPath.size()) {
        // Without a further slash, find gives npos and min turns it into the size; start then
        // becomes size + 1, which ends the loop.
        const std::size_t end = std::min(requestPath.find('/', start), requestPath.size());
        const std::string_view segment = requestPath.substr(start, end - start);
        start = end + 1;
        if (segment.empty()) continue;
        if (segment == "." || segment == ".." || segment.find('\\') != std::string_view::npos) return std::nullopt;
        if (!key.empty()) key += '/';
        key += segment;
    }
    return key;
}

// The key must be relative, as contentKeyOf makes it: an absolute one would replace the folder in
// the join. The folder is made canonical as well, since a link in its own path would otherwise
// make every file look outside.
std::optional<std::filesystem::path> ContentService::find(const std::string& key) const {
    std::error_code error;
    const auto folder = std::filesystem::weakly_canonical(m_folder, error);
    if (error || key.empty()) return std::nullopt;
    const auto path = std::filesystem::weakly_canonical(folder / key, error);
    // A link inside the folder may still point out of it.
    if (error || !isInside(path, folder) || !std::filesystem::is_regular_file(path, error)) return std::nullopt;
    return path;
}

std::optional<StoredFile> ContentService::findStored(const std::string& key) {
    for (const RegisteredContentSource& registered : registeredContentSources()) {
        if (!key.starts_with(registered.folder)) continue;
        // Each matching source gets a transaction of its own, which is never committed, so
        // whatever a source writes here is rolled back. The source sees the key without its folder
        // prefix.
        auto transaction = m_database.begin();
        if (auto file = registered.source(transaction, std::string_view(key).substr(registered.folder.size())))
            return file;
    }
    return std::nullopt;
}

HttpReply ContentService::serve(std::string_view requestPath) {
    RecordedRequest record{.service = Service::Content};
    HttpReply reply;
    const auto key = contentKeyOf(requestPath);
    // A refused path has no key, so the record shows the path as it was requested.
    record.page = key.value_or(std::string(requestPath));
    auto path = key ? find(*key) : std::nullopt;
    // The folder may keep the files at its top or, as the build's content folder does, below the content path.
    if (key && !path) path = find(std::string(kContentPath.substr(1)) + "/" + *key);
    if (key && !path && *key == kClientInfoKey) path = find(std::string(kClientInfoInPatch));

    auto bytes = path ? readFile(*path) : std::nullopt;
    // Sources are asked only when the folder has no such file; a file that is found but cannot be
    // read gives the 404 page instead.
    auto stored = key && !path ? findStored(*key) : std::nullopt;
    if (bytes) {
        reply.contentType = contentTypeOf(path->filename().string());
        reply.body = std::move(*bytes);
    } else if (stored) {
        reply.contentType = std::move(stored->contentType);
        reply.body = std::move(stored->bytes);
    } else {
        reply.status = key ? kNotFoundStatus : kBadRequestStatus;
        reply.contentType = "text/html";
        reply.body = errorPage(reply.status);
    }
    if (key) reply.fault = m_faults.take(Service::Content, *key);
    record.outcome = std::to_string(reply.status);
    m_recorder.record(std::move(record));
    return reply;
}

void ContentService::mount(HttpService& http, const StopSignal& stop) {
    // The pattern matches every path and httplib takes the first route that fits, so a GET route
    // added later on the same server would not be reached. The handler keeps this service and the
    // stop signal by reference; both must outlive the routes.
    http.routes().Get(".*", [this, &stop](const httplib::Request& request, httplib::Response& response) {
        writeReply(response, serve(request.path), stop);
    });
}

}  // namespace server
