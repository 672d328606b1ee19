// Strings, arrays and dictionaries shared by handle.
#include "engine/Containers.h"

#include <strings.h>
#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace engine {

RefPtr<String> String::create(std::string text) {
    return make<String>(std::move(text));
}

// Measures with a first vsnprintf pass, then prints into a buffer of that size. An empty result or
// a formatting error, where needed is zero or negative, gives an empty String.
RefPtr<String> String::format(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    // A va_list can't be read twice, so the measuring pass uses up the copy and leaves args for
    // the printing pass.
    va_list copy;
    va_copy(copy, args);
    const int needed = std::vsnprintf(nullptr, 0, fmt, copy);
    va_end(copy);
    std::string text;
    if (needed > 0) {
        // vsnprintf also writes a terminator that its count leaves out. For "%d" with 42, needed
        // is 2, the buffer grows to 3, and the last resize cuts it back to "42".
        text.resize(std::size_t(needed) + 1);
        std::vsnprintf(text.data(), text.size(), fmt, args);
        text.resize(std::size_t(needed));
    }
    va_end(args);
    return create(std::move(text));
}

// Reads the leading number and ignores what follows: "12px" gives 12, and a text with no number at
// its start gives 0.
int String::intValue() const {
    return int(std::strtol(m_text.c_str(), nullptr, 10));
}

unsigned String::uintValue() const {
    return unsigned(std::strtoul(m_text.c_str(), nullptr, 10));
}

long long String::longLongValue() const {
    return std::strtoll(m_text.c_str(), nullptr, 10);
}

float String::floatValue() const {
    return std::strtof(m_text.c_str(), nullptr);
}

double String::doubleValue() const {
    return std::strtod(m_text.c_str(), nullptr);
}

// True for "true" or "yes" in either case, or for a text that starts with a nonzero number: "1"
// and "0.5" are true, while "0", "no" and an empty text are false.
bool String::boolValue() const {
    const char* text = m_text.c_str();
    if (strcasecmp(text, "true") == 0 || strcasecmp(text, "yes") == 0) return true;
    return std::strtod(text, nullptr) != 0;
}

// --- Array ---

RefPtr<Array> Array::create() {
    return make<Array>();
}

RefPtr<Array> Array::createWithCapacity(std::size_t capacity) {
    auto array = create();
    array->m_items.reserve(capacity);
    return array;
}

Object* Array::objectAt(std::size_t index) const {
    return index < m_items.size() ? m_items[index].get() : nullptr;
}

bool Array::containsObject(const Object* object) const {
    return indexOfObject(object) >= 0;
}

// Compares addresses, not contents, and returns the first match, so removeObject takes out just
// one of several duplicates.
long Array::indexOfObject(const Object* object) const {
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        if (m_items[i].get() == object) return long(i);
    }
    return -1;
}

void Array::addObject(RefPtr<Object> object) {
    m_items.push_back(std::move(object));
}

void Array::addObjectsFromArray(const Array& other) {
    // Copied first, so that adding an array to itself doubles it.
    Storage copy = other.m_items;
    m_items.insert(m_items.end(), copy.begin(), copy.end());
}

void Array::insertObject(RefPtr<Object> object, std::size_t index) {
    // An index past the end appends: 9 in an array of three items becomes 3.
    index = std::min(index, m_items.size());
    m_items.insert(m_items.begin() + long(index), std::move(object));
}

void Array::removeObject(const Object* object) {
    const long index = indexOfObject(object);
    if (index >= 0) removeObjectAtIndex(std::size_t(index));
}

void Array::removeObjectAtIndex(std::size_t index) {
    if (index >= m_items.size()) return;
    // The object may own this array: release it only once the storage is consistent.
    RefPtr<Object> keep = std::move(m_items[index]);
    m_items.erase(m_items.begin() + long(index));
}

void Array::removeLastObject() {
    if (!m_items.empty()) removeObjectAtIndex(m_items.size() - 1);
}

void Array::removeAllObjects() {
    Storage old;
    // The items are released when old goes out of scope. By then the array is already empty, so a
    // destructor that reaches back into it finds no half-cleared storage.
    old.swap(m_items);
}

void Array::replaceObjectAtIndex(std::size_t index, RefPtr<Object> object) {
    // The swap leaves the old object in the parameter, so it is released after the slot holds its
    // successor. With an index out of range the array is unchanged.
    if (index < m_items.size()) std::swap(m_items[index], object);
}

void Array::exchangeObjectAtIndex(std::size_t a, std::size_t b) {
    if (a < m_items.size() && b < m_items.size()) std::swap(m_items[a], m_items[b]);
}

void Array::reverseObjects() {
    std::reverse(m_items.begin(), m_items.end());
}

// --- Dictionary ---

RefPtr<Dictionary> Dictionary::create() {
    return make<Dictionary>();
}

Object* Dictionary::objectForKey(std::string_view key) const {
    for (const Entry& entry : m_entries) {
        if (entry.key == key) return entry.value.get();
    }
    return nullptr;
}

const std::string& Dictionary::valueForKey(std::string_view key) const {
    // The result is a reference, so a missing String needs an empty one that outlives the call.
    static const std::string kEmpty;
    const auto* text = get<String>(key);
    return text ? text->text() : kEmpty;
}

// Each key has one entry. Replacing a value keeps the entry's position, and a new key goes to the
// end, which is the order allKeys returns.
void Dictionary::setObject(RefPtr<Object> value, std::string key) {
    for (Entry& entry : m_entries) {
        if (entry.key == key) {
            std::swap(entry.value, value);
            return;
        }
    }
    m_entries.push_back(Entry{std::move(key), std::move(value)});
}

// Unlike setObject, leaves an existing entry alone and returns false.
bool Dictionary::insertObject(RefPtr<Object> value, std::string key) {
    for (const Entry& entry : m_entries) {
        if (entry.key == key) return false;
    }
    m_entries.push_back(Entry{std::move(key), std::move(value)});
    return true;
}

void Dictionary::setString(std::string value, std::string key) {
    setObject(String::create(std::move(value)), key);
}

void Dictionary::removeObjectForKey(std::string_view key) {
    for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
        if (it->key == key) {
            // Holds the value until the entry is gone, so that its destructor sees a consistent
            // dictionary. The erase invalidates the iterator, hence the return right after it.
            RefPtr<Object> keep = std::move(it->value);
            m_entries.erase(it);
            return;
        }
    }
}

void Dictionary::removeAllObjects() {
    Storage old;
    old.swap(m_entries);
}

std::vector<std::string> Dictionary::allKeys() const {
    std::vector<std::string> keys;
    keys.reserve(m_entries.size());
    for (const Entry& entry : m_entries) keys.push_back(entry.key);
    return keys;
}

}  // namespace engine
