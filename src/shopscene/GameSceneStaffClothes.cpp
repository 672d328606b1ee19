// What the shop scene knows of its clerks' clothes: the outfit text of one character, and the popularity that
// every clerk's clothes add to the shop.
#include "app/PivPlistManager.h"
#include "app/PivUtility.h"
#include "characters/GCharacter.h"
#include "characters/GCharacterManager.h"
#include "characters/avatar/CpivCharacter.h"
#include "decoration/popularity/DecoPop.h"
#include "shopfloor/dressing/DressingRules.h"
#include "shopfloor/dressing/GameSceneCharac.h"
#include "shopscene/GameScene.h"

// The index is tested for being negative before the cast to unsigned, since a cast -1 would become
// a huge position. A missing manager, character or avatar ends in outfitText(nullptr), so the
// caller gets a string object on that path too.
engine::RefPtr<engine::String> GameScene::GetCharClothByDBformWithIdx(int index) {
    GCharacter* character = m_charManager && index >= 0 ? m_charManager->characterAt(unsigned(index)) : nullptr;
    CpivCharacter* avatar = character ? character->getM_pivCharacter() : nullptr;
    if (!avatar) return engine::String::create(dressing::outfitText(nullptr));
    return engine::String::create(dressing::outfitText(avatar->getClothesInfo()));
}

// Counts from zero on each call and overwrites the stored clerk total, so repeated calls do not
// pile up points.
void GameScene::UpdatePopularPoint() {
    const dressing::ClothesCatalogue catalogue(cPivPlistManager::GetInstance().getCharacItems());
    int points = 0;
    engine::Array* live = m_charManager ? m_charManager->getM_charInstance() : nullptr;
    for (std::size_t i = 0; live && i < live->count(); ++i) {
        auto* character = live->at<GCharacter>(i);
        CpivCharacter* avatar = character ? character->getM_pivCharacter() : nullptr;
        // Customers and other visitors stand in the same live list, so the people type decides who
        // counts.
        if (!avatar || character->getM_peopleType() != PeopleType::Staff) continue;
        for (int slot = 0; slot < dressing::kPopularSlots; ++slot) {
            const int type = avatar->getClothAt(slot);
            // Type 0 adds nothing. For other types the slot and type are first turned into the
            // number the catalogue is asked for, and the type goes along as the second key.
            if (type != 0) points += catalogue.popularity(GameSceneCharac::ReverseNumWithKind_2(slot, type), type);
        }
    }
    DecoPopPoint* point = m_decoPop ? m_decoPop->getM_decoPopPoint() : nullptr;
    if (!point) return;
    point->setM_ClerkClothPopularPoint(points);
    point->setPopPointWithShopDeco();
}
