// What the popups read of the materials and the licences: a material's name and pictures, one material credited,
// a licence's record, and a licence learnt from a reward.
#include "app/PivUtility.h"
#include "production/ClicenseData.h"
#include "production/CmtrlItem.h"
#include "production/CmyMtrlInven.h"
#include "production/GameSceneLicenses.h"
#include "shopscene/GameScene.h"
#include "ui/popups/PopupTables.h"

namespace {
void grantMaterial(int code) {
    auto pair = engine::Array::create();
    pair->addObject(engine::String::create(MakeStr("%d", code)));
    pair->addObject(engine::String::create(MakeStr("%d", 1)));
    if (auto* inventory = GameScene::m_myMtrlInven) inventory->oneTimeInitWithData(pair.get());
}

void addMaterial(int code) {
    auto material = engine::make<SmyMtrl>();
    material->code = code;
    material->count = 1;
    if (auto* inventory = GameScene::m_myMtrlInven) inventory->addMtrl(material.get());
}

engine::Dictionary* licenceAt(int index) {
    auto* licences = ClicenseData::getLicensePtr();
    return licences ? licences->at<engine::Dictionary>(std::size_t(index)) : nullptr;
}

const ui::PopupTables::Fill kFill{[](ui::PopupTables& tables) {
    tables.materialName = CmtrlItem::getName;
    tables.materialImage = CmtrlItem::getImageName;
    tables.materialUrl = CmtrlItem::getUrl;
    tables.grantMaterial = grantMaterial;
    tables.addMaterial = addMaterial;
    tables.licenceAt = licenceAt;
    tables.allLicences = GameSceneLicenses::getAllLicense;
    tables.acquireLicence = [](int index) { GameSceneLicenses::acquireLicenseWithNum(index, 1); };
}};
}  // namespace
