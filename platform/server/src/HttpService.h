// One HTTP service of the local server: an HTTP server bound to a loopback port, serving on its own thread with
// a pool of workers, and the way a prepared reply, broken or not, goes out on it.
#pragma once

#include "server/ReplyFaults.h"

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

namespace httplib {
class Response;
class Server;
}  // namespace httplib

namespace server {

// Raised when the local server stops, so that replies held back by a delay go out at once.
class StopSignal {
public:
    void raise();
    void reset();
    // Waits for the delay; false when the signal was raised first.
    bool sleepFor(std::chrono::milliseconds delay) const;

private:
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_raised;
    bool m_isRaised = false;
};

struct HttpReply {
    int status = kOkStatus;
    std::string contentType{};
    std::string body{};
    std::optional<ReplyFault> fault{};

    static constexpr int kOkStatus = 200;
};

// The route of a page "name": "/name.php", as a pattern.
std::string pagePattern(std::string_view name);

// The small HTML page a web server sends with an error status.
std::string errorPage(int status);

// Writes the reply into the response, breaking it as its fault says.
void writeReply(httplib::Response& response, HttpReply reply, const StopSignal& stop);

class HttpService {
public:
    // Serves a POST of the whole body, however long and whatever its content type. The HTTP library parses a
    // form body itself and refuses one beyond 8 KB; the client's bodies are forms and often longer.
    using BodyHandler = std::function<void(const std::string& body, httplib::Response& response)>;
    void post(const std::string& pattern, BodyHandler handler);

    // workers: how many requests are handled at once; each open connection holds one.
    HttpService(std::string name, std::size_t workers);
    ~HttpService();

    httplib::Server& routes() { return *m_server; }

    // Binds 127.0.0.1 at the port (0: a free one) and serves on a thread of its own. Throws when it cannot bind.
    void start(int port);
    void stop();

    int port() const { return m_port; }
    std::string baseUrl() const;

private:
    std::string m_name;
    std::unique_ptr<httplib::Server> m_server;
    std::thread m_thread;
    int m_port = 0;
    int m_socket = -1;  // the listening socket, once bound
};

}  // namespace server
