// The big picture of the customer on the coordination game's title and result windows: a copy of the customer's
// avatar that plays one animation, and the customer's own avatar in the shop, which is dressed alongside it so that
// the customer walks on in the outfit.
#pragma once

#include "engine/Engine.h"

class CpivCharacter;
class GameScene;

class CoodiGameCharac : public engine::Node {
public:
    ~CoodiGameCharac() override;
    void initWithScene(GameScene* scene);
    // Copies the avatar of the customer in slot `index` and shows the copy at the point, playing the animation.
    void showCharacter(int index, engine::Point point, int animation);
    CpivCharacter* getPivCharacter() const { return m_pCharacter.get(); }
    CpivCharacter* getOriginalCharacter() const { return m_pOrgCharacter.get(); }
    // Puts a licence's garment (its table "Kind" and "Type") on the copy, or on the shop avatar.
    void changeClothesWithClothKind(int kind, int type, int licence);
    void changeOriginalClothesWithClothKind(int kind, int type, int licence);
    // Shows the dressed copy on the parent, at its place with its animation.
    void updateClothes(engine::Node& parent);
    void setCharacterSpriteWithIndex(CpivCharacter* avatar);

private:
    static void dress(CpivCharacter& avatar, int kind, int type, int licence, bool shopAvatar);
    void step(float dt);

    GameScene* m_pScene = nullptr;
    engine::RefPtr<CpivCharacter> m_pCharacter;
    engine::WeakPtr<CpivCharacter> m_pOrgCharacter;
    int m_nIndex = -1;
    int m_nAnimation = 0;
    engine::Point m_position;
};
