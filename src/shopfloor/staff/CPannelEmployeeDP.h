// A cell of the staff panel, 158 x 158 points, in one of four looks: a locked slot with the level that opens it,
// an open slot that invites hiring, a staff member's card (job icons, dismiss, dress, photo and avatar), or a
// friend who can be hired. The panel asks a tapped cell which of its buttons was hit; the cell itself changes
// nothing and sends nothing.
#pragma once

#include <string>

#include "engine/Engine.h"
#include "ui/lists/cUIScrollitem.h"

class CGameSceneEmployee;
class CpivCharacter;
class cPivSprite;

class CPannelEmployeeDP : public cUIScrollitem {
public:
    static constexpr int kSize = 158;
    enum Variant : int { kLocked = 0, kOpen = 1, kMember = 2, kFriend = 3 };
    // What a tap hit.
    enum Hit : int {
        kNothing = 0,
        kHire = 1,
        kMakeClerk = 2,
        kMakeTailor = 3,
        kDismiss = 4,
        kFriendHire = 5,
        kDress = 6,
    };

    CPannelEmployeeDP();
    ~CPannelEmployeeDP() override;

    int getItemWidth() override { return kSize; }
    int getItemHeight() override { return kSize; }
    int touchEndedWithLocation(engine::Point point) override;
    void loadSprite() override;
    void removeSprites() override;

    void initBox(CGameSceneEmployee* screen, engine::Point position, int index);
    void setEmployee(engine::Dictionary* record, int index);
    void setFriend(engine::Dictionary* record);
    void setClerkVisible(bool visible);
    void setTailorVisible(bool visible);
    void setCharacter(CpivCharacter* avatar);
    void setClerkClothes(CpivCharacter* avatar, const int* clothSlots);
    static std::string GetNPCEmblemSpriteFileName(int index);

    int getIndex() const { return m_index; }
    int getVariant() const { return m_variant; }
    CpivCharacter* getAvatar() const { return m_avatar.get(); }

private:
    void loadEmployeeSprite();
    void loadFriendSprite();
    void GenerateSpriteEmployee();
    void GenerateSpriteHire();
    void GenerateSpriteLock();
    void GenerateSpriteFriend();
    void GenerateSpriteUserPhoto();
    void addBody(const std::string& image);

    engine::WeakPtr<CGameSceneEmployee> m_screen;
    int m_index = 0;
    int m_variant = kLocked;
    engine::RefPtr<engine::Dictionary> m_record;
    engine::RefPtr<cPivSprite> m_body, m_photoFrame, m_clerk, m_clerkDown, m_tailor, m_tailorDown, m_fire, m_dress,
        m_lock, m_hire;
    engine::RefPtr<engine::Sprite> m_photo;
    engine::RefPtr<engine::LabelTTF> m_nameLabel, m_lockLabel, m_hireLabel;
    engine::RefPtr<CpivCharacter> m_avatar;
};
