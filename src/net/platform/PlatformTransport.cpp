#include "net/platform/PlatformTransport.h"

#include <curl/curl.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <optional>
#include <vector>

#include "engine/Engine.h"
#include "net/CurlPost.h"
#include "net/PMPManagerAndroid.h"
#include "net/ServerSettings.h"
#include "net/pivSaveData.h"
#include "net/platform/MobilePivCallBack.h"
#include "replies/PivCallBack.h"

namespace PMP {

namespace {

constexpr std::array<const char*, 3> kPages = {"pvlive", "clerk", "phpTest2"};
constexpr std::size_t kQuotedLimit = 255;
constexpr std::size_t kNextKeyLimit = 63;

struct ModeWord {
    std::string_view word;
    int mode;
};
constexpr std::array<ModeWord, 6> kModes = {{
    {"cchkservice", pivSsl::kCheckService},
    {"cchklogin", pivSsl::kCheckLogin},
    {"cprofile", pivSsl::kGetProfile},
    {"cfriends", pivSsl::kGetFriends},
    {"glogin", pivSsl::kGetLogin},
    {"chkplaytype", pivSsl::kCheckPlayType},
}};

// The text between the next pair of double quotes from `at` on, or up to the end; it keeps 255 bytes.
std::string nextQuoted(const std::string& text, std::size_t& at) {
    const std::size_t open = text.find('"', at);
    if (open == std::string::npos) {
        at = text.size();
        return {};
    }
    const std::size_t close = text.find('"', open + 1);
    const std::size_t end = close == std::string::npos ? text.size() : close;
    at = close == std::string::npos ? text.size() : close + 1;
    return text.substr(open + 1, std::min(end - open - 1, kQuotedLimit));
}

MobilePivCallBack* callBack() {
    return PMPManagerAndroid::getInstance()->callBack();
}

// The engine's frame loop polls the platform reply queue through this target, once a frame on the main thread.
class FrameHook : public engine::Object {};

}  // namespace

void pivSsl::registerWithFrameLoop() {
    static const engine::RefPtr<FrameHook> hook = engine::make<FrameHook>();
    // Scheduling it again while it is scheduled changes nothing; a scheduler that was cleared meanwhile gets it
    // back.
    engine::Director::shared().getScheduler().scheduleUpdate(
        hook.get(), [](float) { pivSsl::sharedPVSsl()->pooling(); }, kFramePriority);
}

pivCurl* pivCurl::sharedPVCurl() {
    // The reply queue is made first, so that it outlives the worker at exit.
    pivSsl::sharedPVSsl();
    static pivCurl worker;
    static std::once_flag started;
    std::call_once(started, [] {
        curl_global_init(CURL_GLOBAL_ALL);
        worker.start();
    });
    return &worker;
}

pivCurl::~pivCurl() {
    kill();
}

void pivCurl::start() {
    m_worker.start();
}

void pivCurl::kill() {
    m_worker.stop([] { pivSsl::sharedPVSsl()->stopWaiting(); });
}

int pivCurl::requestToSeverAsync(int procedureIndex, const std::string& json, const void* requester) {
    // Requests are queued on the main thread, which is where their replies must be read.
    pivSsl::registerWithFrameLoop();
    return m_worker.insertMsgQueue(Record{procedureIndex, json.size() < kBodyLimit ? json : std::string(), requester});
}

int pivCurl::requestToSever(int procedureIndex, const std::string& json, const void*) {
    const char* page = pivSsl::getProcedureName(procedureIndex);
    const std::string reply =
        postDataToUrl(ServerSettings::platformBaseUrl() + "/" + (page ? page : "") + ".php", json);
    const bool onWorker = m_worker.onWorkerThread();
    return pivSsl::sharedPVSsl()->insertMsgQueue(procedureIndex, reply, onWorker);
}

std::string pivCurl::postDataToUrl(const std::string& url, const std::string& json) {
    std::string reply;
    CURL* curl = curl_easy_init();
    if (!curl) return reply;
    std::string form;
    if (!json.empty()) {
        char* escaped = curl_easy_escape(curl, json.c_str(), static_cast<int>(json.size()));
        form = std::string("req=") + (escaped ? escaped : "");
        curl_free(escaped);
    }
    net::setPostOptions(curl, url, reply, *this);
    if (!json.empty()) curl_easy_setopt(curl, CURLOPT_POSTFIELDS, form.c_str());
    curl_easy_perform(curl);
    curl_easy_cleanup(curl);
    return reply;
}

pivSsl* pivSsl::sharedPVSsl() {
    static pivSsl queue;
    return &queue;
}

void pivSsl::stopWaiting() {
    {
        std::lock_guard lock(m_lock);
        m_stopping = true;
    }
    m_slotFreed.notify_all();
}

int pivSsl::insertMsgQueue(int, std::string_view data, bool mayWait) {
    std::unique_lock lock(m_lock);
    if (m_overflow.empty()) {
        if (mayWait) m_slotFreed.wait(lock, [this] { return !m_ring.full() || m_stopping; });
        if (m_ring.push(Reply{std::string(data)})) return 1;
        if (m_stopping) return 0;
    }
    // The main thread posting a record of a full request ring itself must not wait for itself.
    m_overflow.push_back(Reply{std::string(data)});
    return 1;
}

void pivSsl::pooling() {
    Reply reply;
    {
        std::lock_guard lock(m_lock);
        if (!m_ring.pop(reply)) {
            if (m_overflow.empty()) return;
            reply = std::move(m_overflow.front());
            m_overflow.pop_front();
        }
    }
    m_slotFreed.notify_one();
    executeMsg(reply.data);
}

void pivSsl::executeMsg(const std::string& reply) {
    int code = -1;
    int mode = 0;
    int field = 0;
    std::string collected;
    bool codeRead = false, modeRead = false;
    std::string data;
    for (char c : reply) {
        if (c == ':' && field < 3) {
            ++field;
            collected.clear();
            if (field < 3) continue;
        }
        if (field == 1 && !codeRead) {
            if (c == ',') {
                // A code that is no number is no success, and no code the server sent either.
                const auto number = checkedNumberOfText(collected, ReplyRanges::kInt, "platform code");
                code = static_cast<int>(number.value_or(-1));
                codeRead = number.has_value();
            } else if (c != '"') {
                collected.push_back(c);
            }
        } else if (field == 2 && !modeRead) {
            if (c == ',') {
                mode = getMode(collected);
                modeRead = true;
            } else if (c != '"') {
                collected.push_back(c);
            }
        } else if (field == 3) {
            if (c == '}') break;
            data.push_back(c);
        }
    }
    const std::string text = getUnEscapeChar(data);
    switch (mode) {
        case kCheckService: recvCheckService(text, code); break;
        case kCheckLogin: recvCheckLogin(text, code); break;
        case kGetProfile: recvGetProfile(text, code); break;
        case kGetFriends: recvGetFriends(text, code); break;
        case kGetLogin: recvGetLogin(text, code); break;
        case kCheckPlayType: recvCheckPlayType(text, code); break;
        default: break;
    }
    // Only a code that the server sent clears the key; a failed transfer (no reply at all) is dropped.
    if (codeRead && code != 0) pivSaveData::sharedPivSaveData()->removeKeyAndCloseWeb();
}

const char* pivSsl::getProcedureName(int procedureIndex) {
    const auto index = static_cast<unsigned>(procedureIndex);
    return index < kPages.size() ? kPages[index] : nullptr;
}

int pivSsl::getMode(std::string_view word) {
    for (const ModeWord& entry : kModes) {
        if (word.substr(0, entry.word.size()) == entry.word) return entry.mode;
    }
    return kNone;
}

std::string pivSsl::getUnEscapeChar(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && (text[i + 1] == '\\' || text[i + 1] == '/')) continue;
        out.push_back(text[i]);
    }
    return out;
}

std::string pivSsl::changeUtf(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // "\u" and four hexadecimal digits, all six present: one 16-bit code unit.
        const bool escape = text[i] == '\\' && i + 5 < text.size() && text[i + 1] == 'u' &&
                            std::all_of(text.begin() + i + 2, text.begin() + i + 6,
                                        [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
        if (!escape) {
            out.push_back(text[i]);
            continue;
        }
        const unsigned char pair[2] = {changeStrToByte(text.substr(i + 2, 2)), changeStrToByte(text.substr(i + 4, 2))};
        char bytes[3];
        out.append(bytes, unicodeOneToUtf(pair, bytes));
        i += 5;
    }
    return out;
}

std::size_t pivSsl::unicodeOneToUtf(const unsigned char pair[2], char* destination) {
    const unsigned unit = (unsigned{pair[0]} << 8) | pair[1];
    if (unit < 0x80) {
        destination[0] = static_cast<char>(unit);
        return 1;
    }
    if (unit < 0x800) {
        destination[0] = static_cast<char>(0xC0 | (unit >> 6));
        destination[1] = static_cast<char>(0x80 | (unit & 0x3F));
        return 2;
    }
    destination[0] = static_cast<char>(0xE0 | (unit >> 12));
    destination[1] = static_cast<char>(0x80 | ((unit >> 6) & 0x3F));
    destination[2] = static_cast<char>(0x80 | (unit & 0x3F));
    return 3;
}

unsigned char pivSsl::changeStrToByte(std::string_view digits) {
    const int high = digits.size() > 0 ? changeChrToByte(digits[0]) : 0;
    const int low = digits.size() > 1 ? changeChrToByte(digits[1]) : 0;
    return static_cast<unsigned char>(high * 16 + low);
}

int pivSsl::changeChrToByte(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return 0;
}

void pivSsl::recvCheckService(const std::string& data, int code) {
    if (code != 0 || data.size() < 2) return;
    const std::size_t comma = data.find(',', 1);
    const int state =
        comma == std::string::npos
            ? 0
            : static_cast<int>(
                  checkedNumberOfText(data.substr(1, comma - 1), ReplyRanges::kInt, "launching state").value_or(0));
    std::string information;
    if (comma != std::string::npos) {
        std::size_t at = comma + 1;
        information = nextQuoted(data, at);
    }
    PMPManagerAndroid* facade = PMPManagerAndroid::getInstance();
    facade->setLaunchingServerInfo(information.c_str());
    facade->setLaunchingState(state);
    if (MobilePivCallBack* receiver = callBack()) receiver->initializeRes(nullptr, 0);
}

void pivSsl::recvCheckLogin(const std::string& data, int code) {
    if (code != 0) return;
    if (data.size() > 3) {
        const std::size_t quote = data.find('"', 3);
        const std::string key = data.substr(3, std::min(quote, data.size()) - 3).substr(0, kNextKeyLimit);
        pivSaveData::sharedPivSaveData()->setNextKey(key.c_str());
        if (quote != std::string::npos) {
            // After the key: ",<number>,<member flag>]"; the number is not used.
            const std::size_t end = std::min(data.find(']', quote), data.size());
            std::vector<std::string> values;
            std::size_t at = quote + 1;
            while (at < end) {
                const std::size_t comma = std::min(data.find(',', at), end);
                if (comma > at) values.push_back(data.substr(at, comma - at));
                at = comma + 1;
            }
            const auto member =
                values.size() >= 2 ? checkedNumberOfText(values[1], ReplyRanges::kInt, "member flag") : std::nullopt;
            if (member) pivSaveData::sharedPivSaveData()->setMemberValue(static_cast<int>(*member));
        }
    }
    if (MobilePivCallBack* receiver = callBack()) receiver->onLogin(nullptr, 0);
}

void pivSsl::recvGetProfile(const std::string& data, int code) {
    if (code != 0) return;
    zib::UserProfile profile;
    const std::size_t end = std::min(data.find(']'), data.size());
    const std::string list = data.substr(0, end);
    std::size_t at = std::min<std::size_t>(2, list.size());
    for (int index = 0; index < 5 && at < list.size(); ++index) {
        const std::string text = nextQuoted(list, at);
        if (index == 0) pivSaveData::sharedPivSaveData()->setNextKey(text.c_str());
        if (index == 1) profile.nickname = changeUtf(text);
    }
    if (MobilePivCallBack* receiver = callBack()) receiver->getUserProfileRes(nullptr, profile);
}

void pivSsl::recvGetFriends(const std::string& data, int code) {
    if (code != 0 || data.size() < 4) return;
    zib::UserList list;
    const std::size_t quote = std::min(data.find('"', 3), data.size());
    pivSaveData::sharedPivSaveData()->setNextKey(data.substr(3, quote - 3).c_str());
    const std::size_t end = std::min(data.find("]]]", quote), data.size());
    const std::string rest = data.substr(std::min(quote + 1, data.size()), end - std::min(quote + 1, end));
    std::size_t at = 0;
    for (;;) {
        std::string texts[3];
        int found = 0;
        for (; found < 3 && rest.find('"', at) != std::string::npos; ++found) texts[found] = nextQuoted(rest, at);
        if (found < 3) break;
        zib::UserInfo friendInfo;
        friendInfo.memberNumber = std::strtoll(texts[0].c_str(), nullptr, 10);
        friendInfo.nickname = changeUtf(texts[1]);
        friendInfo.pictureUrl = texts[2].substr(0, zib::UserInfo::kPictureBytes - 1);
        list.users.push_back(std::move(friendInfo));
    }
    if (MobilePivCallBack* receiver = callBack()) receiver->getRelationsRes(nullptr, list);
}

}  // namespace PMP
