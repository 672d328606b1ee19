/*
 * Turns property-list XML into arrays of string dictionaries and holds one array per table in a
 * single shared object. A full load empties the tables through init, then walks a list that pairs
 * each member with its file name. Files and in-memory text go through the same recordsOf, so both
 * follow the same rules; the extra-quest file is read by PivUtility instead.
 */
#include "app/PivPlistManager.h"

#include <pugixml.hpp>

#include "app/PivUtility.h"

namespace {

// The value text of a record's value element; see the header for the rules.
std::string valueOf(const pugi::xml_node& element) {
    if (!element) return "0";  // a key without its value element
    // child_value sees only text directly inside the element, which is why a nested array or dict
    // counts as empty and ends up as "0".
    const char* text = element.child_value();
    if (text && *text) return text;
    return std::string(element.name()) == "true" ? "1" : "0";
}

// Skips text and other non-element nodes, which would otherwise be taken for a key or value and
// shift the pairs after them. Returns a null node at the end.
pugi::xml_node nextElement(pugi::xml_node node) {
    node = node.next_sibling();
    while (node && node.type() != pugi::node_element) node = node.next_sibling();
    return node;
}

pugi::xml_node firstElement(const pugi::xml_node& parent) {
    pugi::xml_node node = parent.first_child();
    while (node && node.type() != pugi::node_element) node = node.next_sibling();
    return node;
}

engine::RefPtr<engine::Array> recordsOf(const pugi::xml_document& document) {
    auto records = engine::Array::create();
    // pugixml passes a null node along, so a document without these elements gives an empty array,
    // not null.
    const pugi::xml_node list = document.child("plist").child("array");
    // Only the first record is found by its tag; later sibling elements are read as records
    // whatever their name.
    for (pugi::xml_node row = list.child("dict"); row; row = nextElement(row)) {
        auto record = engine::Dictionary::create();
        for (pugi::xml_node key = firstElement(row); key;) {
            const pugi::xml_node value = nextElement(key);
            const std::string name = key.child_value();
            if (!record->objectForKey(name)) record->setString(valueOf(value), name);  // the first one wins
            // Steps over the value to the next key; a key without a value was the last element,
            // and the null node ends the loop. Key id, integer 7, key new, empty true gives id "7"
            // and new "1".
            key = value ? nextElement(value) : pugi::xml_node();
        }
        records->addObject(std::move(record));
    }
    return records;
}

struct TableFile {
    // A pointer to member lets one loop fill different fields. The list itself sits inside
    // loadAllPlistFiles because the fields are private.
    engine::RefPtr<engine::Array> cPivPlistManager::*table;
    const char* file;
};

}  // namespace

cPivPlistManager& cPivPlistManager::GetInstance() {
    static cPivPlistManager manager;
    return manager;
}

engine::RefPtr<engine::Array> cPivPlistManager::loadFromXML(const char* path) {
    pugi::xml_document document;
    if (!path || !document.load_file(path)) return {};
    // Names and values leave the document as std::string, so the records stay valid when it is
    // destroyed on return.
    return recordsOf(document);
}

engine::RefPtr<engine::Array> cPivPlistManager::loadFromXMLText(const std::string& xml) {
    pugi::xml_document document;
    if (!document.load_buffer(xml.data(), xml.size())) return {};
    return recordsOf(document);
}

void cPivPlistManager::init() {
    for (auto* table : {&m_allLicense, &m_LICENSEDESC, &m_arrCharacItems, &m_arrClothInfo, &m_arrShopItems,
                        &m_arrThemebanner, &m_arrMapExtendTable, &m_arrShopExtendTable, &m_arrDecoPopPointTable,
                        &m_arrMTRLData, &m_arrMtrlItemSprice, &m_arrDPGAME, &m_arrCollection_License, &m_arrBoxList,
                        &m_arrBoxItems, &m_arrNotice, &m_arrGameData, &m_arrLevelCap, &m_arrEventQuest}) {
        // Emptied before the reference is dropped, so another holder of the array loses the old
        // records too. Raw pointers obtained from the getters have to be fetched again after this.
        if (*table) (*table)->removeAllObjects();
        table->reset();
    }
}

void cPivPlistManager::loadAllPlistFiles() {
    static constexpr TableFile kTables[] = {
        {&cPivPlistManager::m_allLicense, "LicenseData.plist"},
        {&cPivPlistManager::m_LICENSEDESC, "LicenseDesc.plist"},
        {&cPivPlistManager::m_arrCharacItems, "CharacItems.plist"},
        {&cPivPlistManager::m_arrClothInfo, "ClothInfo.plist"},
        {&cPivPlistManager::m_arrShopItems, "ShopItems.plist"},
        {&cPivPlistManager::m_arrThemebanner, "Themebanner.plist"},
        {&cPivPlistManager::m_arrMapExtendTable, "MapExtendTable.plist"},
        {&cPivPlistManager::m_arrShopExtendTable, "ShopExtendTable.plist"},
        {&cPivPlistManager::m_arrDecoPopPointTable, "DecoPopPointTable.plist"},
        {&cPivPlistManager::m_arrMTRLData, "MTRLData.plist"},
        {&cPivPlistManager::m_arrMtrlItemSprice, "MtrlItemSprice.plist"},
        {&cPivPlistManager::m_arrDPGAME, "DPGAME.plist"},
        {&cPivPlistManager::m_arrCollection_License, "Collection_License.plist"},
        {&cPivPlistManager::m_arrBoxList, "BoxList.plist"},
        {&cPivPlistManager::m_arrBoxItems, "BoxItems.plist"},
        {&cPivPlistManager::m_arrNotice, "notice.plist"},
        {&cPivPlistManager::m_arrGameData, "gameData.plist"},
        {&cPivPlistManager::m_arrExquest, "exquest.plist"},
        {&cPivPlistManager::m_arrLevelCap, "level_cap.plist"},
    };
    engine::log("loadAllPlistFiles");
    // Runs before any file is read, so until the loop reaches a table its getter returns null. The
    // extra-quest table keeps its old records until its own turn.
    init();
    const std::string root = PivUtility::resourceRootNoSlash();
    for (const TableFile& entry : kTables) {
        const std::string path = root + "/Plist/" + entry.file;
        if (entry.table == &cPivPlistManager::m_arrExquest) {
            this->*entry.table = PivUtility::getListFromXml(engine::String::create(path));
            continue;
        }
        // These two flags affect only the log lines; the loading is the same for the other tables.
        const bool first = entry.table == &cPivPlistManager::m_allLicense;
        const bool second = entry.table == &cPivPlistManager::m_LICENSEDESC;
        if (first || second) engine::log(">> %s reading", entry.file);
        this->*entry.table = loadFromXML(path.c_str());
        // A table that failed to load is null and is logged as 0, the same as an empty one.
        const auto count = this->*entry.table ? int((this->*entry.table)->count()) : 0;
        if (first) engine::log(">> m_allLicense->count() = %d", count);
        if (second) engine::log(">> m_LICENSEDESC->count() = %d", count);
    }
}
