// Property lists in XML: reading into engine collections and writing them back.
#include "engine/PropertyList.h"

#include <pugixml.hpp>

#include <sstream>
#include <string_view>

#include "FileReplace.h"
#include "PropertyListText.h"
#include "engine/Log.h"
#include "engine/Storage.h"

namespace engine {
namespace {

// Deeper nesting than this is taken as a damaged or hostile file rather than data.
constexpr int kMaxDepth = 256;

// Element names whose text is the value as it stands.
constexpr std::string_view kTextElements[] = {"string", "integer", "real", "date", "data"};

bool isTextElement(std::string_view name) {
    for (auto element : kTextElements) {
        if (name == element) return true;
    }
    return false;
}

// Strips spaces at both ends: " 12\n" gives "12", and text of nothing but spaces gives an empty
// string.
std::string trimmed(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n";
    const auto first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(kSpace);
    return std::string(text.substr(first, last - first + 1));
}

// Declared ahead because dictionaries and arrays call it for their members and it calls them in
// turn. A null from any level is passed up, so one bad element rejects the whole list instead of
// leaving a gap.
RefPtr<Object> readValue(const pugi::xml_node& node, int depth);

// Expects keys and values in turn, skipping comments and other nodes that are not elements. Two
// values in a row fail, because the second stands where a key must be.
RefPtr<Object> readDictionary(const pugi::xml_node& node, int depth) {
    auto dictionary = make<Dictionary>();
    for (auto child = node.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element) continue;
        if (std::string_view(child.name()) != "key") return nullptr;
        auto valueNode = child.next_sibling();
        while (valueNode && valueNode.type() != pugi::node_element) valueNode = valueNode.next_sibling();
        if (!valueNode) return nullptr;  // a key without its value
        auto value = readValue(valueNode, depth + 1);
        if (!value) return nullptr;
        // A key given twice keeps its first value, as the game's own table reader does.
        std::string key = child.text().get();
        // The repeated key's value has been read by now, so a malformed one still fails the list
        // although it would be dropped.
        if (!dictionary->objectForKey(key)) dictionary->setObject(std::move(value), std::move(key));
        // Moves on to the value, so that the loop's next step lands behind it, at the next key.
        child = valueNode;
    }
    return dictionary;
}

RefPtr<Object> readArray(const pugi::xml_node& node, int depth) {
    auto array = make<Array>();
    for (auto child : node.children()) {
        if (child.type() != pugi::node_element) continue;
        auto value = readValue(child, depth + 1);
        if (!value) return nullptr;
        array->addObject(std::move(value));
    }
    return array;
}

// Turns one element into a collection or a String. Numbers and booleans become text too, so
// <integer>12</integer> gives "12". Unknown element names give null.
RefPtr<Object> readValue(const pugi::xml_node& node, int depth) {
    // The top value has depth 0, so depths 0 to 256 are accepted. The limit bounds the recursion
    // and with it the use of the stack.
    if (depth > kMaxDepth) return nullptr;
    const std::string_view name = node.name();
    if (name == "dict") return readDictionary(node, depth);
    if (name == "array") return readArray(node, depth);
    // Spaces are part of the value here, so the text is not trimmed; the content of <data> stays
    // in its encoded form.
    if (name == "string" || name == "date" || name == "data") return make<String>(node.text().get());
    // Only integer and real get this far, as the other text elements returned above.
    if (isTextElement(name)) return make<String>(trimmed(node.text().get()));
    if (name == "true") return make<String>("true");
    if (name == "false") return make<String>("false");
    return nullptr;
}

// Writes every leaf as <string>, so a number or boolean that was read from a list does not get its
// element name back. On false the nodes added so far stay in the document, and the caller must
// discard it.
bool writeValue(pugi::xml_node parent, const Object* object, int depth) {
    if (!object || depth > kMaxDepth) return false;
    if (auto* text = dynamic_cast<const String*>(object)) {
        parent.append_child("string").text().set(text->c_str());
        return true;
    }
    if (auto* dictionary = dynamic_cast<const Dictionary*>(object)) {
        auto node = parent.append_child("dict");
        for (const auto& entry : *dictionary) {
            node.append_child("key").text().set(entry.key.c_str());
            if (!writeValue(node, entry.value.get(), depth + 1)) return false;
        }
        return true;
    }
    if (auto* array = dynamic_cast<const Array*>(object)) {
        auto node = parent.append_child("array");
        for (const auto& item : *array) {
            if (!writeValue(node, item.get(), depth + 1)) return false;
        }
        return true;
    }
    return false;
}

RefPtr<Object> parseDocument(const void* bytes, std::size_t size) {
    pugi::xml_document document;
    // Keeps a text of only spaces when it is an element's whole content, so that such strings survive.
    if (!document.load_buffer(bytes, size, pugi::parse_default | pugi::parse_ws_pcdata_single)) return nullptr;
    auto top = document.document_element();
    // The usual form wraps the value in <plist>; a bare <dict> or <array> is read as well.
    if (std::string_view(top.name()) == "plist") {
        top = top.first_child();
        while (top && top.type() != pugi::node_element) top = top.next_sibling();
    }
    // An empty <plist> has no value inside and ends here.
    if (!top) return nullptr;
    return readValue(top, 0);
}

}  // namespace

// Gives null for malformed text without logging; readPropertyList adds the log line, since it
// knows the file's name.
RefPtr<Object> parsePropertyList(const std::string& xml) {
    return parseDocument(xml.data(), xml.size());
}

RefPtr<Object> readPropertyList(const std::string& name) {
    auto bytes = FileUtils::shared().getFileData(name);
    // getFileData has already logged the failure, so nothing is added here.
    if (!bytes) return nullptr;
    auto root = parseDocument(bytes->data(), bytes->size());
    if (!root) log("PropertyList: %s is not a readable property list", name.c_str());
    return root;
}

// Null also when the list is readable but its top value is not a dictionary; that case is not
// logged.
RefPtr<Dictionary> readPropertyListDictionary(const std::string& name) {
    return dynamicRefCast<Dictionary>(readPropertyList(name));
}

RefPtr<Array> readPropertyListArray(const std::string& name) {
    return dynamicRefCast<Array>(readPropertyList(name));
}

std::optional<std::string> detail::formatPropertyList(const Object& root) {
    pugi::xml_document document;
    auto declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "UTF-8";
    auto plist = document.append_child("plist");
    plist.append_attribute("version") = "1.0";
    // A tree that cannot be written gives no text at all, and the half-built document is dropped
    // on return.
    if (!writeValue(plist, &root, 0)) return std::nullopt;

    std::ostringstream out;
    document.save(out, "\t", pugi::format_default, pugi::encoding_utf8);
    return out.str();
}

// The text is formed in full before the disk is touched, so a tree that cannot be written leaves
// the old file alone. Relative paths go below the writable folder.
bool writePropertyList(const Object& root, const std::string& path) {
    const auto text = detail::formatPropertyList(root);
    if (!text) return false;
    const std::string full = path.starts_with('/') ? path : FileUtils::shared().getWritablePath() + path;
    // Not durable: the replacement is whole or absent for readers, but it is not forced to the
    // disk before the call returns.
    if (!detail::replaceFileContents(full, *text, false)) {
        log("PropertyList: cannot write %s", full.c_str());
        return false;
    }
    return true;
}

}  // namespace engine
