// The furniture catalogue: the shop-items table ("Plist/ShopItems.plist") as one list sorted by "SortNum", built
// on first use, with lookups of one row by its object number ("ObjectNum").
#pragma once

#include "engine/Engine.h"

class CFurnitureData {
public:
    // The sorted catalogue (rows with equal "SortNum" keep table order); null while no table is loaded.
    static engine::Array* getData();
    // Forgets the built list, so that the next getData builds it from the tables in force (after a patch run).
    static void removeData();

    // The first row with that object number, or null.
    static engine::Dictionary* rowOf(int objectNum);
    // "Kind" of the row; 1 when no row has the number.
    static int getListKind(int objectNum);
    // "ImgNum" of the row; the object number itself when absent.
    static int getImgNum(int objectNum);
    // "Tile" of the row; 1 when no row has the number.
    static int getItemSize(int objectNum);
    // "DecoPop" of the first row of that number that has the key; 0 when none.
    static int getDecoPopPoint(int objectNum);
    // "Award" of the first row of that number that has the key; 0 when none.
    static int getAward(int objectNum);
    // "Time" of the first row of that number that has the key (the accessory table's full time); null when none.
    static engine::String* getAccessoryTableFullTime(int objectNum);
    // "Capacity" of the first row of that number that has the key: how many pieces a hanger holds; 0 when none.
    static int getCapa(int objectNum);
    // Rugs are walked over: 804-807, 858, 870, 902, 917-919 and 3214.
    static bool isRug(int objectNum);
};
