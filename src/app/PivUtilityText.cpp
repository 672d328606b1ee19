// Formatted texts and splitting.
#include <array>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <sstream>

#include "app/PivUtility.h"

namespace {

// Formats texts in printf style and cuts texts into pieces. Short results live in static rings of
// buffers, while long ones are returned as strings that own their memory. The splitting functions
// return fresh arrays or strings and keep no state.
constexpr std::size_t kRingSize = 128;
constexpr std::size_t kRingBufferBytes = 1152;  // 1151 characters and the terminating zero
constexpr std::size_t kLongTextBytes = 16 * 1024;

// A ring of static buffers; a result stays valid until the ring comes round to it again.
struct TextRing {
    std::array<std::array<char, kRingBufferBytes>, kRingSize> buffers{};
    std::uint8_t counter = 0;  // wraps at 256, which keeps the same cycle of 128 buffers

    char* next(const char* format, va_list args) {
        char* buffer = buffers[counter % kRingSize].data();
        ++counter;
        // Text beyond 1151 characters is cut off, and the result is still terminated.
        std::vsnprintf(buffer, kRingBufferBytes, format, args);
        return buffer;
    }
};

TextRing& makeStrRing() {
    static TextRing ring;
    return ring;
}

TextRing& makeCCStringRing() {
    // This ring is separate from the one of MakeStr, so calls of one function do not use up the
    // buffers of the other.
    static TextRing ring;
    return ring;
}

}  // namespace

char* MakeStr(const char* format, ...) {
    va_list args;
    va_start(args, format);
    // The caller must not free the result, and has to copy it if it must outlast the next 127
    // calls.
    char* text = makeStrRing().next(format, args);
    va_end(args);
    return text;
}

engine::RefPtr<engine::String> MakeCCString(const char* format, ...) {
    va_list args;
    va_start(args, format);
    char* text = makeCCStringRing().next(format, args);
    va_end(args);
    return engine::String::create(text);
}

std::string makeConstChar(const char* format, ...) {
    std::string text(kLongTextBytes, '\0');
    va_list args;
    va_start(args, format);
    const int written = std::vsnprintf(text.data(), text.size(), format, args);
    va_end(args);
    // vsnprintf returns the length the full text would have had, so a text of 20000 characters is
    // limited to 16383 here. A negative result means a formatting error and gives an empty string.
    text.resize(written < 0 ? 0 : std::min<std::size_t>(std::size_t(written), kLongTextBytes - 1));
    return text;
}

std::string IntToStr(int value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

std::string spliteStr(const char* source, int start, int length) {
    if (!source || start < 0 || length <= 0) return {};
    const std::size_t size = std::strlen(source);
    if (std::size_t(start) >= size) return {};
    // The length is limited to what is left: "abcdef" from 4 with length 5 gives "ef".
    return std::string(source + start, std::min<std::size_t>(std::size_t(length), size - std::size_t(start)));
}

engine::RefPtr<engine::Array> PivUtility::ArrayByString(std::string_view text, std::string_view delimiters) {
    auto fields = engine::Array::create();
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t end = text.find_first_of(delimiters, pos);
        const std::size_t stop = end == std::string_view::npos ? text.size() : end;
        // Each character of the delimiters separates on its own, and empty fields are dropped:
        // "a,,b" split at "," gives "a" and "b". Positions in the result therefore do not match
        // field numbers when a field is empty.
        if (stop > pos) fields->addObject(engine::String::create(std::string(text.substr(pos, stop - pos))));
        pos = stop + 1;
    }
    return fields;
}

engine::RefPtr<engine::Array> PivUtility::ArrayByString(const engine::String* text, const engine::String* delimiters) {
    if (!text) return engine::Array::create();
    // Without delimiters nothing separates, so a text that is not empty comes back as a single
    // field.
    return ArrayByString(std::string_view(text->text()), delimiters ? std::string_view(delimiters->text()) : "");
}

int PivUtility::GetPlayerType(const engine::String* text) {
    static constexpr const char* kPlayerTypes[] = {"30", "31", "32", "33", "34", "35", "36", "37"};
    if (!text) return 0;
    for (const char* type : kPlayerTypes) {
        // The whole text has to match: "30" gives 30, while "030" or "30 " falls through to 0.
        if (text->text() == type) return std::atoi(type);
    }
    return 0;
}

int PivUtility::convertNumWithInput(int kind, int) {
    switch (kind) {
        case 1:
        // Kinds 1 and 3 share one result, and a kind outside 1 to 6 gives 0.
        case 3: return 9;
        case 2: return 10;
        case 4: return 6;
        case 5: return 2;
        case 6: return 1;
        default: return 0;
    }
}
