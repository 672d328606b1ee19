// The game's balance and catalogue tables: nineteen XML property lists of "Plist/" under the resource root, read
// at once after every patch run and kept as arrays of game records for the rest of the process.
//
// The reading rules (also those of PivUtility::getListFromXml): the root `plist` holds an `array` whose `dict`
// children, from the first one on, are the records. A record is a run of pairs: the text of the first element is
// the key; the second gives the value: its text when it has one, "1" for an empty `true`, "0" for any other
// empty element (`false`, an empty `string`, a nested `array` or `dict`). The first occurrence of a key wins; a
// key without a value element reads "0". Main thread only.
#pragma once

#include <string>

#include "engine/Engine.h"

class cPivPlistManager {
public:
    static cPivPlistManager& GetInstance();

    // Releases the old tables and reads them all again; a file that cannot be read leaves its table null.
    void loadAllPlistFiles();
    // Releases every table except the extra-quest table.
    void init();
    // One property-list file as records, or null when it cannot be parsed.
    static engine::RefPtr<engine::Array> loadFromXML(const char* path);
    // The same from XML text.
    static engine::RefPtr<engine::Array> loadFromXMLText(const std::string& xml);

    engine::Array* getAllLicense() const { return m_allLicense.get(); }
    engine::Array* getLicenseDesc() const { return m_LICENSEDESC.get(); }
    engine::Array* getCharacItems() const { return m_arrCharacItems.get(); }
    engine::Array* getClothInfo() const { return m_arrClothInfo.get(); }
    engine::Array* getShopItems() const { return m_arrShopItems.get(); }
    engine::Array* getThemebanner() const { return m_arrThemebanner.get(); }
    engine::Array* getMapExtendTable() const { return m_arrMapExtendTable.get(); }
    engine::Array* getShopExtendTable() const { return m_arrShopExtendTable.get(); }
    engine::Array* getDecoPopPointTable() const { return m_arrDecoPopPointTable.get(); }
    engine::Array* getMTRLData() const { return m_arrMTRLData.get(); }
    engine::Array* getMtrlItemSprice() const { return m_arrMtrlItemSprice.get(); }
    engine::Array* getDPGAME() const { return m_arrDPGAME.get(); }
    engine::Array* getCollectionLicense() const { return m_arrCollection_License.get(); }
    engine::Array* getBoxList() const { return m_arrBoxList.get(); }
    engine::Array* getBoxItems() const { return m_arrBoxItems.get(); }
    engine::Array* getNotice() const { return m_arrNotice.get(); }
    engine::Array* getGameData() const { return m_arrGameData.get(); }
    engine::Array* getExquest() const { return m_arrExquest.get(); }
    // The extra-quest table is read once: its reader empties and forgets it.
    void releaseExquest() {
        if (m_arrExquest) m_arrExquest->removeAllObjects();
        m_arrExquest.reset();
    }
    engine::Array* getLevelCap() const { return m_arrLevelCap.get(); }
    // Filled by no loader; kept for the event-quest information.
    engine::Array* getEventQuest() const { return m_arrEventQuest.get(); }

private:
    cPivPlistManager() = default;

    engine::RefPtr<engine::Array> m_allLicense;
    engine::RefPtr<engine::Array> m_LICENSEDESC;
    engine::RefPtr<engine::Array> m_arrCharacItems;
    engine::RefPtr<engine::Array> m_arrClothInfo;
    engine::RefPtr<engine::Array> m_arrShopItems;
    engine::RefPtr<engine::Array> m_arrThemebanner;
    engine::RefPtr<engine::Array> m_arrMapExtendTable;
    engine::RefPtr<engine::Array> m_arrShopExtendTable;
    engine::RefPtr<engine::Array> m_arrDecoPopPointTable;
    engine::RefPtr<engine::Array> m_arrMTRLData;
    engine::RefPtr<engine::Array> m_arrMtrlItemSprice;
    engine::RefPtr<engine::Array> m_arrDPGAME;
    engine::RefPtr<engine::Array> m_arrCollection_License;
    engine::RefPtr<engine::Array> m_arrBoxList;
    engine::RefPtr<engine::Array> m_arrBoxItems;
    engine::RefPtr<engine::Array> m_arrNotice;
    engine::RefPtr<engine::Array> m_arrGameData;
    engine::RefPtr<engine::Array> m_arrExquest;
    engine::RefPtr<engine::Array> m_arrLevelCap;
    engine::RefPtr<engine::Array> m_arrEventQuest;
};
