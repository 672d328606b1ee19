#include "HttpService.h"

#include <httplib.h>
#include <sys/socket.h>

#include <algorithm>
#include <stdexcept>

namespace server {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
// Photos and decoration batches are the client's largest bodies, far below this; anything larger is no request
// of its.
constexpr std::size_t kMaxBodyBytes = 1 << 20;
// The client opens a connection a request, so a connection left idle this long is closed; stop() waits for it.
constexpr time_t kKeepAliveSeconds = 1;
constexpr auto kStartTimeout = std::chrono::seconds(5);
constexpr auto kStartPoll = std::chrono::milliseconds(1);
// The HTTP library listens with room for 5 waiting connections; the client's 30 downloads at once would overflow
// it, and a dropped connection is tried again by the system only a second later.
constexpr int kListenBacklog = 128;

}  // namespace

#if defined(__SANITIZE_THREAD__)
// The HTTP library comes prebuilt, without the thread sanitizer's instrumentation: its own synchronisation (such
// as the guard of a function's static table) is invisible to the sanitizer, which would report the library's
// reads of that table as races. Accesses made from inside the library are left out; our code stays checked.
extern "C" const char* __tsan_default_suppressions() {
    return "called_from_lib:libcpp-httplib.so\n";
}
#endif

std::string pagePattern(std::string_view name) {
    std::string pattern = "/";
    pattern += name;
    pattern += "\\.php";
    return pattern;
}

std::string errorPage(int status) {
    const std::string code = std::to_string(status);
    return "<html><head><title>" + code + "</title></head><body><h1>" + code + "</h1></body></html>\n";
}

void StopSignal::raise() {
    {
        std::lock_guard lock(m_mutex);
        m_isRaised = true;
    }
    m_raised.notify_all();
}

void StopSignal::reset() {
    std::lock_guard lock(m_mutex);
    m_isRaised = false;
}

bool StopSignal::sleepFor(std::chrono::milliseconds delay) const {
    std::unique_lock lock(m_mutex);
    return !m_raised.wait_for(lock, delay, [this] { return m_isRaised; });
}

void writeReply(httplib::Response& response, HttpReply reply, const StopSignal& stop) {
    using Kind = ReplyFault::Kind;
    const ReplyFault fault = reply.fault.value_or(ReplyFault{});
    if (fault.delay.count() > 0) stop.sleepFor(fault.delay);
    // A held reply looks for its release now and then, and gives up waiting when the servers stop.
    constexpr std::chrono::milliseconds kHoldLook{10};
    if (fault.hold)
        while (!fault.hold->isReleased() && stop.sleepFor(kHoldLook)) {
        }

    switch (fault.kind) {
        case Kind::None: break;
        case Kind::EmptyBody:
            reply.status = HttpReply::kOkStatus;
            reply.body.clear();
            break;
        case Kind::TruncatedBody:
            reply.status = HttpReply::kOkStatus;
            reply.body.resize(reply.body.size() / 2);
            break;
        case Kind::HttpStatus:
            reply.status = fault.status;
            reply.contentType = "text/html";
            reply.body = errorPage(fault.status);
            break;
        case Kind::ErrorWord:  // the game service writes the word itself
        case Kind::Refused: break;
        case Kind::Mangled: reply.body = mangleMessage(reply.body, fault.mangling, fault.seed, fault.key); break;
        case Kind::OtherWord: reply.body = withMode(reply.body, fault.word); break;
        case Kind::ReplacedBody:
            reply.status = HttpReply::kOkStatus;
            reply.body = fault.body;
            break;
        case Kind::FlippedBytes:
            reply.status = HttpReply::kOkStatus;
            reply.body = flipBytes(std::move(reply.body), fault.seed);
            break;
        case Kind::DroppedConnection:
            // The headers promise a body; the provider refuses to give any, which closes the connection.
            response.status = reply.status;
            response.set_content_provider(std::max<std::size_t>(reply.body.size(), 1), reply.contentType,
                                          [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
            return;
    }
    response.status = reply.status;
    response.set_content(std::move(reply.body), reply.contentType.c_str());
}

HttpService::HttpService(std::string name, std::size_t workers)
    : m_name(std::move(name)), m_server(std::make_unique<httplib::Server>()) {
    m_server->new_task_queue = [workers] { return new httplib::ThreadPool(workers); };
    m_server->set_payload_max_length(kMaxBodyBytes);
    m_server->set_keep_alive_timeout(kKeepAliveSeconds);
    // Reusing the address lets a port be taken again at once after a stop; sharing a port with a second server
    // (which the library's own default allows) would split the requests between the two, so that is not done.
    m_server->set_socket_options([this](socket_t socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
        m_socket = socket;
    });
}

HttpService::~HttpService() {
    stop();
}

void HttpService::start(int port) {
    if (m_thread.joinable()) return;
    m_port = port == 0 ? m_server->bind_to_any_port(kLoopback) : (m_server->bind_to_port(kLoopback, port) ? port : -1);
    if (m_port <= 0) {
        throw std::runtime_error("the " + m_name + " service cannot bind " + kLoopback + ":" + std::to_string(port));
    }
    // Listening again on a listening socket only changes the length of its queue.
    if (m_socket >= 0) ::listen(m_socket, kListenBacklog);
    m_thread = std::thread([this] { m_server->listen_after_bind(); });
    // Until the server runs, stop() would not reach it.
    const auto deadline = std::chrono::steady_clock::now() + kStartTimeout;
    while (!m_server->is_running()) {
        if (std::chrono::steady_clock::now() > deadline) {
            throw std::runtime_error("the " + m_name + " service did not start");
        }
        std::this_thread::sleep_for(kStartPoll);
    }
}

void HttpService::stop() {
    if (!m_thread.joinable()) return;
    m_server->stop();
    m_thread.join();
}

void HttpService::post(const std::string& pattern, BodyHandler handler) {
    m_server->Post(pattern, [handler = std::move(handler)](const httplib::Request&, httplib::Response& response,
                                                           const httplib::ContentReader& reader) {
        std::string body;
        const bool whole = reader([&body](const char* data, std::size_t length) {
            body.append(data, length);
            return true;
        });
        if (!whole) return;  // the library answers a body it could not read
        handler(body, response);
    });
}

std::string HttpService::baseUrl() const {
    return std::string("http://") + kLoopback + ":" + std::to_string(m_port);
}

}  // namespace server
