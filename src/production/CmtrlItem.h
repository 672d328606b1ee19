// The material catalogue ("Plist/MTRLData.plist": "m_cd", "m_nm", "ImageName", "pb", "m_type", "money_type") and
// the price table by player level ("Plist/MtrlItemSprice.plist": "level", "buyGold", "buyCash"). Row 0 of the
// catalogue is the invalid material. Lookups answer null for a code or level that no row has; the tables are
// fetched from the data-table manager on first use.
#pragma once

#include "engine/Engine.h"

class CmtrlItem {
public:
    // Takes both tables from the data-table manager (again) and answers the catalogue.
    static engine::Array* getData();
    static engine::Array* getM_MTRITEMS();
    static engine::Array* getM_MTRITEMSPRICE();

    static engine::String* getName(int code);
    // The image file name, used with the folder "Mtrl/"; null for a code of no row and for a name that would leave
    // that folder.
    static engine::String* getImageName(int code);
    static engine::String* getUrl(int code);
    // Gold and cash price of one material at a player level.
    static engine::String* getGold(int level);
    static engine::String* getCash(int level);

    // Row index of a random drawable material: a target of 0.00 to 0.81 against the running sum of "pb" over the
    // rows with "pb" not 0 and "m_type" not 4; the last row when no row reaches it.
    static int getRandomVaildMtrl();
    // Row index of the invalid material: 0.
    static int getRandomInVaildMtrl();
    // The same draw over the rows not bought with cash ("money_type" 2), target in [0, 1).
    static int getRandomVaildMtrlByGold();

    // The tables as the last getData took them.
    static engine::RefPtr<engine::Array> m_MTRITEMS;
    static engine::RefPtr<engine::Array> m_MTRITEMSPRICE;

private:
    CmtrlItem() = delete;
};

// Today's materials of the material shop, as the client knows them itself: nothing fills this list, and the
// player state's own list (from the server) is what prices go by.
class CmtrlManager {
public:
    static engine::Array* g_toDayItem();
    // The "mmylist" answer makes the list on its first run.
    static void createToDayItem();
    static int getMtrlGoldBuyCd() { return 0; }
    static int getMtrlShopCanBuyGold() { return 0; }
};
