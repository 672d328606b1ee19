// The dirt of cleaning mode and the materials a cleaned dirt drops.
#include <iterator>

#include "app/PivMath.h"
#include "app/PivSpriteMap.h"
#include "app/PivUtility.h"
#include "net/PivSendData.h"
#include "production/CMtrlDropTable.h"
#include "production/CmtrlItem.h"
#include "shopscene/GameScene.h"
#include "shopscene/cleaning/CleaningController.h"
#include "shopscene/cleaning/CleaningView.h"

namespace {

// The first fifteen drops of a player, by the server's count of drops so far; later ones come from the table.
constexpr int kFirstDrops[] = {16, 32, 17, 3, 35, 22, 1, 32, 26, 7, 32, 28, 8, 39, 24};
// A drop comes when a draw from 0 to 99 is at most this: 21 in 100 at home, 11 in 100 at a friend's.
constexpr int kOwnShopDropDraw = 20, kFriendShopDropDraw = 10;

}  // namespace

void DirtyThing::initWithKind(int kind, engine::Point position) {
    m_kind = kind;
    m_position = position;
    generateSprite();
}

// Looks the code up in the material table: m_code stays 0 when there is no table or no row with
// that m_cd, while the count is 1 either way.
void DroppedMtrl::initWithIdx(int code) {
    engine::log(" input idx :%d ", code);
    m_code = 0;
    m_count = 1;
    if (engine::Array* materials = CmtrlItem::getM_MTRITEMS())
        for (const auto& entry : *materials)
            if (auto* row = dynamic_cast<engine::Dictionary*>(entry.get());
                row && PivUtility::valueForKeyInt("m_cd", row) == code) {
                m_code = code;
                break;
            }
}

void CleaningData::initWithGameScale(GameScene* scene) {
    m_scene = scene;
    m_dirtList = engine::Array::create();
    m_droppedList = engine::Array::create();
    m_generatedCount = 0;
}

// Starts from the owner sprite's position, or the origin without an owner, and shifts it before
// initWithKind, which builds the sprite at that place. Water on an owner at (100, 60) lies at (85,
// 55). The list keeps a reference, so the returned pointer holds while the dirt stays in
// m_dirtList.
DirtyThing* CleaningData::generateDirtyThingWithKind(int kind, PivSpriteMap* ownerSprite) {
    engine::Point position = ownerSprite ? ownerSprite->getPosition() : engine::Point{};
    if (kind == DirtKind::Dust) position.x -= 20;
    if (kind == DirtKind::Water) position = {position.x - 15, position.y - 5};
    auto dirt = engine::make<DirtyThing>();
    dirt->initWithKind(kind, position);
    dirt->setM_ownerSprite(ownerSprite);
    m_dirtList->addObject(dirt);
    return dirt.get();
}

// Counts 0 to 14 read the fixed list, so 0 gives 16 and 14 gives 24. A count of 15 or more, or a
// negative one, draws from the table, which is shaken before each draw. Without a table the code
// is 0.
int CleaningData::dropCodeFor(int cleanCount) {
    if (cleanCount >= 0 && cleanCount < int(std::size(kFirstDrops))) return kFirstDrops[cleanCount];
    CMtrlDropTable* table = CMtrlDropTable::sharedData();
    if (!table) return 0;
    table->shakeMtrlRandom();
    return table->getRandomMtrlCD();
}

bool CleaningData::generateMtrl() {
    // Emptied before the draw, so after a false result the list is empty and after a true one it
    // holds just this drop.
    m_droppedList->removeAllObjects();
    const int draw = PivMath::sharedMath()->randomWithMinMax(0, 100);
    const int cleanCount = m_scene ? m_scene->getM_cleanCount() : 0;
    const bool visiting = m_scene && m_scene->getM_isVisiting();
    // At home a draw of 20 drops and 21 does not; at a friend's shop the same border lies between
    // 10 and 11.
    if (draw > (visiting ? kFriendShopDropDraw : kOwnShopDropDraw)) {
        engine::log("clean count : %d", cleanCount);
        return false;
    }
    engine::log("clean count : %d", cleanCount);
    const int code = dropCodeFor(cleanCount);
    auto dropped = engine::make<DroppedMtrl>();
    dropped->initWithIdx(code);
    m_droppedList->addObject(dropped);

    auto pair = engine::Array::create();
    pair->addObject(MakeCCString("%d", code));
    pair->addObject(engine::String::create("1"));
    auto list = engine::Array::create();
    list->addObject(pair);
    PivSendData::callMaterialFree(list.get(), 1);
    return true;
}
