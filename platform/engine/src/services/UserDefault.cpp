// The user defaults: every value is kept as its text, which is what makes a bool readable as text and back.
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <map>
#include <mutex>
#include <optional>
#include <type_traits>

#include "FileReplace.h"
#include "PropertyListText.h"
#include "engine/Log.h"
#include "engine/PropertyList.h"
#include "engine/Storage.h"
#include "engine/StorageFaults.h"

namespace engine {
namespace {

constexpr const char* kFileName = "UserDefault.xml";
// Beside the file: the settings as of the last flush, read when the file itself is damaged.
constexpr const char* kLastGoodSuffix = ".last";
constexpr const char* kTrueText = "true";
constexpr const char* kFalseText = "false";

std::string readWholeFile(const std::string& path) {
    std::string text;
    if (std::FILE* file = std::fopen(path.c_str(), "rb")) {
        char buffer[16 * 1024];
        std::size_t got;
        while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, got);
        std::fclose(file);
    }
    return text;
}

// The leading number of a text, in the manner of strtol / strtod; nullopt when the text starts with none.
template <class T>
std::optional<T> leadingNumber(const std::string& text) {
    const char* begin = text.c_str();
    char* end = nullptr;
    T value;
    if constexpr (std::is_floating_point_v<T>) {
        value = T(std::strtod(begin, &end));
    } else {
        const long long parsed = std::strtoll(begin, &end, 10);
        if (parsed < std::numeric_limits<T>::min() || parsed > std::numeric_limits<T>::max()) return std::nullopt;
        value = T(parsed);
    }
    if (end == begin) return std::nullopt;
    return value;
}

template <class T>
T numberFromText(const std::string& text, T fallback) {
    if (text == kTrueText) return T(1);
    if (text == kFalseText) return T(0);
    return leadingNumber<T>(text).value_or(fallback);
}

template <class T>
std::string shortestText(T value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

}  // namespace

struct UserDefault::Impl {
    std::mutex mutex;
    std::map<std::string, std::string> values;
    std::string loadedFrom;  // the file the values came from; empty before the first use
    bool loaded = false;
    bool unsynced = false;  // written since the last flush

    static std::string currentFile() {
        const auto& folder = FileUtils::shared().getWritablePath();
        return folder.empty() ? std::string() : folder + kFileName;
    }

    // Reads the file when nothing is loaded yet or the writable folder has changed. A file that cannot be read as
    // settings is restored from the last good copy; only with neither readable do the settings start empty. Holds
    // `mutex`.
    void ensureLoaded() {
        const std::string file = currentFile();
        if (loaded && file == loadedFrom) return;
        values.clear();
        loadedFrom = file;
        loaded = true;
        unsynced = false;
        if (file.empty()) return;
        const std::string text = readWholeFile(file);
        if (readValues(text)) return;
        const std::string copy = readWholeFile(file + kLastGoodSuffix);
        if (!readValues(copy)) {
            values.clear();
            if (!text.empty())
                log("UserDefault: %s is damaged and has no good copy; starting from empty settings", file.c_str());
            return;
        }
        log("UserDefault: %s is damaged or missing; restored from its last good copy", file.c_str());
        if (!detail::replaceFileContents(file, copy, true)) log("UserDefault: cannot restore %s", file.c_str());
    }

    // True when `text` is a settings file (an empty text is none); its values are then the ones in force.
    bool readValues(const std::string& text) {
        if (text.empty()) return false;
        auto dictionary = dynamicRefCast<Dictionary>(parsePropertyList(text));
        if (!dictionary) return false;
        values.clear();
        for (const auto& entry : *dictionary) {
            if (auto* value = dynamic_cast<const String*>(entry.value.get())) values[entry.key] = value->text();
        }
        return true;
    }

    const std::string* find(const std::string& key) {
        ensureLoaded();
        const auto found = values.find(key);
        return found == values.end() ? nullptr : &found->second;
    }

    bool write(bool durable) {
        if (loadedFrom.empty()) return false;  // no writable folder yet: the values live in memory only
        auto dictionary = make<Dictionary>();
        for (const auto& [key, value] : values) dictionary->setString(value, key);
        const auto text = detail::formatPropertyList(*dictionary);
        // A failed write keeps the values in memory, still unsynced, so that the next change or flush writes them
        // all; the player is told when the folder is full or cannot be written.
        const bool ok = text && detail::replaceFileContents(loadedFrom, *text, durable);
        if (!ok) {
            if (text) reportFailedWrite();
            log("UserDefault: cannot write %s", loadedFrom.c_str());
            return false;
        }
        // The copy is written at a flush, after the file itself, so that one of the two always holds good settings.
        if (durable && !detail::replaceFileContents(loadedFrom + kLastGoodSuffix, *text, true)) {
            reportFailedWrite();
            log("UserDefault: cannot write the last good copy of %s", loadedFrom.c_str());
        }
        return true;
    }

    void set(const std::string& key, std::string value) {
        ensureLoaded();
        auto [slot, inserted] = values.try_emplace(key, value);
        if (!inserted && slot->second == value) return;  // unchanged: nothing to write
        slot->second = std::move(value);
        unsynced = true;
        write(false);
    }
};

UserDefault& UserDefault::shared() {
    static UserDefault instance;
    return instance;
}

UserDefault::Impl& UserDefault::impl() {
    static Impl instance;
    return instance;
}

bool UserDefault::getBoolForKey(const std::string& key, bool fallback) {
    std::lock_guard lock(impl().mutex);
    const std::string* text = impl().find(key);
    if (!text) return fallback;
    return !text->empty() && *text != kFalseText && *text != "0";
}

int UserDefault::getIntegerForKey(const std::string& key, int fallback) {
    std::lock_guard lock(impl().mutex);
    const std::string* text = impl().find(key);
    return text ? numberFromText(*text, fallback) : fallback;
}

float UserDefault::getFloatForKey(const std::string& key, float fallback) {
    std::lock_guard lock(impl().mutex);
    const std::string* text = impl().find(key);
    return text ? numberFromText(*text, fallback) : fallback;
}

double UserDefault::getDoubleForKey(const std::string& key, double fallback) {
    std::lock_guard lock(impl().mutex);
    const std::string* text = impl().find(key);
    return text ? numberFromText(*text, fallback) : fallback;
}

std::string UserDefault::getStringForKey(const std::string& key, const std::string& fallback) {
    std::lock_guard lock(impl().mutex);
    const std::string* text = impl().find(key);
    return text ? *text : fallback;
}

void UserDefault::setBoolForKey(const std::string& key, bool value) {
    std::lock_guard lock(impl().mutex);
    impl().set(key, value ? kTrueText : kFalseText);
}

void UserDefault::setIntegerForKey(const std::string& key, int value) {
    std::lock_guard lock(impl().mutex);
    impl().set(key, std::to_string(value));
}

void UserDefault::setFloatForKey(const std::string& key, float value) {
    std::lock_guard lock(impl().mutex);
    impl().set(key, shortestText(value));
}

void UserDefault::setDoubleForKey(const std::string& key, double value) {
    std::lock_guard lock(impl().mutex);
    impl().set(key, shortestText(value));
}

void UserDefault::setStringForKey(const std::string& key, const std::string& value) {
    std::lock_guard lock(impl().mutex);
    impl().set(key, value);
}

void UserDefault::flush() {
    std::lock_guard lock(impl().mutex);
    impl().ensureLoaded();
    if (impl().unsynced && impl().write(true)) impl().unsynced = false;
}

void UserDefault::reload() {
    std::lock_guard lock(impl().mutex);
    impl().loaded = false;
}

std::string UserDefault::filePath() const {
    return Impl::currentFile();
}

}  // namespace engine
