// The engine's shared collections: a mutable text object, an array of objects (mixed types, null allowed) and a
// dictionary with text keys. All are reference-counted and shared by handle, and all work in range-for.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Object.h"

namespace engine {

class String : public Object {
public:
    String() = default;
    explicit String(std::string text) : m_text(std::move(text)) {}
    static RefPtr<String> create(std::string text);
    // printf-style; the result is cut at nothing (any length).
    static RefPtr<String> format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

    const std::string& text() const { return m_text; }
    const char* c_str() const { return m_text.c_str(); }
    std::size_t length() const { return m_text.size(); }
    void assign(std::string text) { m_text = std::move(text); }
    void append(std::string_view more) { m_text.append(more); }

    // Leading-number readings in the manner of atoi/atof: 0 when the text has no number.
    int intValue() const;
    unsigned uintValue() const;
    long long longLongValue() const;
    float floatValue() const;
    double doubleValue() const;
    // "true", "yes" or a number other than 0 read as true (case-insensitive); anything else false.
    bool boolValue() const;

    bool operator==(const String& o) const { return m_text == o.m_text; }

private:
    std::string m_text;
};

class Array : public Object {
public:
    using Storage = std::vector<RefPtr<Object>>;

    static RefPtr<Array> create();
    static RefPtr<Array> createWithCapacity(std::size_t capacity);

    std::size_t count() const { return m_items.size(); }
    bool empty() const { return m_items.empty(); }
    Object* objectAt(std::size_t index) const;  // null when out of range
    template <class T>
    T* at(std::size_t index) const {
        return dynamic_cast<T*>(objectAt(index));
    }
    Object* lastObject() const { return m_items.empty() ? nullptr : m_items.back().get(); }
    bool containsObject(const Object* object) const;
    // Index of the first occurrence, or -1.
    long indexOfObject(const Object* object) const;

    void addObject(RefPtr<Object> object);  // null allowed
    void addObjectsFromArray(const Array& other);
    void insertObject(RefPtr<Object> object, std::size_t index);
    void removeObject(const Object* object);  // first occurrence
    void removeObjectAtIndex(std::size_t index);
    void removeLastObject();
    void removeAllObjects();
    void replaceObjectAtIndex(std::size_t index, RefPtr<Object> object);
    void exchangeObjectAtIndex(std::size_t a, std::size_t b);
    void reverseObjects();

    Storage& items() { return m_items; }
    const Storage& items() const { return m_items; }
    Storage::iterator begin() { return m_items.begin(); }
    Storage::iterator end() { return m_items.end(); }
    Storage::const_iterator begin() const { return m_items.begin(); }
    Storage::const_iterator end() const { return m_items.end(); }

private:
    Storage m_items;
};

// Text-keyed dictionary that remembers the order of first insertion. Setting an existing key replaces its value
// and keeps the key where it was.
class Dictionary : public Object {
public:
    struct Entry {
        std::string key;
        RefPtr<Object> value;
    };
    using Storage = std::vector<Entry>;

    static RefPtr<Dictionary> create();

    std::size_t count() const { return m_entries.size(); }
    Object* objectForKey(std::string_view key) const;  // null when absent
    template <class T>
    T* get(std::string_view key) const {
        return dynamic_cast<T*>(objectForKey(key));
    }
    // The value as text when it is a String, else "".
    const std::string& valueForKey(std::string_view key) const;
    void setObject(RefPtr<Object> value, std::string key);
    // Adds the pair unless the key is there already (then the old value stays); true when it was added.
    bool insertObject(RefPtr<Object> value, std::string key);
    void setString(std::string value, std::string key);
    void removeObjectForKey(std::string_view key);
    void removeAllObjects();
    std::vector<std::string> allKeys() const;

    Storage::const_iterator begin() const { return m_entries.begin(); }
    Storage::const_iterator end() const { return m_entries.end(); }

private:
    Storage m_entries;
};

}  // namespace engine
