// The item inventory answer ("myitemlist"), read into the catalogue model.
#include "app/PivUtility.h"
#include "decoration/catalogue/CPannelDP.h"
#include "decoration/list/GameSceneDecoList.h"
#include "replies/PivCallBack.h"
#include "replies/ReplyRows.h"
#include "replies/ReplyValues.h"
#include "shopscene/GameScene.h"

// Turns a successful item list answer into an array with one inner array of strings per row, gives
// that to the catalogue, and then lets the decoration list carry on. Any result other than "OK"
// returns early, so the catalogue stays as it was and the list is not told.
void PivCallBack::callBackMyItemList(ReplyMap* reply) {
    engine::log("--------[%s start]---------", "callBackMyItemList");
    const std::string result = getValueStringFromMap(reply, "return");
    if (result != "OK") {
        engine::log(">> callBackMyItemList: No ");
        return;
    }
    engine::log(">> callBackMyItemList: OK ");
    GameScene* scene = PivUtility::getGameScene();
    if (CPannelDP* catalogue = scene ? scene->getM_pannelDP() : nullptr) {
        auto entries = engine::Array::create();
        for (const replyrows::Row& row : replyrows::rowsAt(reply, "data")) {
            auto fields = engine::Array::create();
            for (const std::string& text : row) fields->addObject(engine::String::create(text));
            entries->addObject(fields);
        }
        catalogue->addMyItemsWithList(entries);
    }
    // This runs after the catalogue has the new rows, and it runs even when there is no catalogue.
    if (GameSceneDecoList* panel = scene ? scene->getM_gameDecoList() : nullptr) panel->processAfterSelectShopOrInven();
    engine::log("--------[%s end]---------", "callBackMyItemList");
}
