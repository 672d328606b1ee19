/*
 * Keeps the one list of content sources, filled by registration objects and read in the order of
 * their registration.
 */
#include "server/ContentSources.h"

namespace server {

std::vector<RegisteredContentSource>& registeredContentSources() {
    // Built on first use, so registrations during static initialization find it ready.
    static std::vector<RegisteredContentSource> sources;
    return sources;
}

ContentSourceRegistration::ContentSourceRegistration(std::string folder, ContentSource source) {
    registeredContentSources().push_back({std::move(folder), std::move(source)});
}

}  // namespace server
