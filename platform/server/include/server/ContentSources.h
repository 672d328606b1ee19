// Files that the content server serves from the database rather than from its folder: what players upload (their
// profile pictures). A procedure file registers a source for the keys below a folder, as it registers procedures:
//
//     const server::ContentSourceRegistration kPhotos{"patch_new/userPhoto/", servePhoto};
//
// The content server asks the sources only for a key that no file of its folder answers.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace server {

class Transaction;

struct StoredFile {
    std::string contentType;
    std::string bytes;
};

// The file of a key below the source's folder (the folder taken off), or nothing.
using ContentSource = std::function<std::optional<StoredFile>(Transaction&, std::string_view name)>;

struct RegisteredContentSource {
    std::string folder;  // ends with '/'
    ContentSource source;
};

// The sources that the registrations add before main runs.
std::vector<RegisteredContentSource>& registeredContentSources();

struct ContentSourceRegistration {
    ContentSourceRegistration(std::string folder, ContentSource source);
};

}  // namespace server
