// The game-server request builders, one static operation per procedure.
#pragma once

#include "engine/Engine.h"

class PivSendData : public engine::Object {
public:
    // "confirmlevelup": the profile's level.
    static void callConfirmLevelUp();
    // "dailycnt": asks for the join-days reward.
    static void callGameJoinDays();
    // "saveap": the current action points (the argument is not used).
    static void saveAP(bool unused);
    // "expandmap": the shop's furniture and tile records after an extension.
    static void callShopExtendMap(unsigned typeFlag, engine::Array* furniture, engine::Array* tiles);
    // "saveactivity" when hearts change.
    static void callSaveActivityHeart(int gold, unsigned cash, int heart, unsigned exp, engine::Array* sales,
                                      int popPoint);
    // "mfree": materials taken free, as ["code", "1"] pairs.
    static void callMaterialFree(engine::Array* materials, int type);
    // "savevisitbonus": the AP and EXP of a visit bonus.
    static void callSaveVisitBonus(int ap, int exp);
    // "hangerstackload": the clothes on the hangers.
    static void callHangerStackLoad();
    // "getfslot": the shop's item slots.
    static void callGetFSlot();
};
