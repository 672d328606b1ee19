// The content server: GET of the files of one content folder, served as they are. The client asks for them
// below its content path ("/ZQ_IN_REAL/ANDROID_CDN"), so that prefix is taken off when present. Only regular
// files inside the folder are served; a path that tries to leave it is refused. A key that no file answers may
// still be a file that players uploaded (see ContentSources.h).
#pragma once

#include "HttpService.h"
#include "server/ContentSources.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace server {

class Database;
class ReplyFaults;
class RequestRecorder;

// The Content-Type of a file by its extension. The client unpacks a downloaded zip only when the reply names a
// type, so every reply names one.
std::string_view contentTypeOf(std::string_view fileName);

// The file key below the content folder ("patch/patchversion.txt") of a request path, or nothing when the path
// holds a NUL, a "." or ".." segment or a backslash. Empty segments are skipped.
std::optional<std::string> contentKeyOf(std::string_view requestPath);

class ContentService {
public:
    ContentService(std::filesystem::path folder, Database& database, RequestRecorder& recorder, ReplyFaults& faults)
        : m_folder(std::move(folder)), m_database(database), m_recorder(recorder), m_faults(faults) {}

    HttpReply serve(std::string_view requestPath);

    void mount(HttpService& http, const StopSignal& stop);

private:
    std::optional<std::filesystem::path> find(const std::string& key) const;
    std::optional<StoredFile> findStored(const std::string& key);

    std::filesystem::path m_folder;
    Database& m_database;
    RequestRecorder& m_recorder;
    ReplyFaults& m_faults;
};

}  // namespace server
