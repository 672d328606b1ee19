// The profile card of one player (child 201 of the shop scene, popup state 201): picture, nickname, level,
// gender, age, introduction, four counters and the last play date. One screen serves four uses: the player's
// own profile, a friend's while visiting, a player who is no friend yet, and the editing of the own profile. It
// always shows the profile the server sent last.
#pragma once

#include <string>

#include "shopscene/PopupState.h"
#include "ui/TakesTouches.h"
#include "ui/script/UIBase.h"

struct CurrentUserProfile;

class UIFriendProfile : public ui::TakesTouches<UIBase> {
public:
    static constexpr const char* kScript = "Image_UI_friend/friend_profile.xml";
    static constexpr int kTag = ShopChild::TwoButtonPopup;
    static constexpr int kZ = ShopZOrder::FriendList;
    enum Mode : int { kModeOwn = 1, kModeFriend = 2, kModeStranger = 3, kModeEdit = 4 };
    static constexpr int kPictureSize = 80;
    static constexpr int kMaxAge = 99;
    static constexpr int kDiaryKeyboard = 3;  // the facade's keyboard value while the introduction is typed

    // Opens the screen over the shop for the loaded profile; without one nothing opens. The scene holds it.
    static UIFriendProfile* open(int mode);

    explicit UIFriendProfile(int mode);
    ~UIFriendProfile() override;

    void createControl(UIResource* resource) override;
    bool load(const char* script) override;
    void BackToGamePlay() override;
    bool touchBegan(engine::Touch*, engine::TouchEvent*) override { return false; }

    void loopCheckTouched(float dt);
    void onBtnClose();
    void onBtnLeft();
    void onBtnAddFavoriteFriend();
    void onBtnDelFriend();
    void onCheckTouch(engine::Object* sender);
    void onAgeLeft();
    void onAgeRight();
    void onEditPicture();
    void onEditDiary();
    void SetDiaryMent(const std::string& text);
    void ouputEditDiary(float dt);
    void resetMyProfilePic(engine::Texture2D* picture);

    // "20yy.mm.dd..." of a last-play text yymmdd...; empty for a text too short to be a date.
    static std::string lastPlayText(const std::string& lastPlayDate);

    int getM_nMode() const { return m_nMode; }
    CurrentUserProfile* profile() const { return m_pProfile; }
    bool getM_isPhotoChanged() const { return m_isPhotoChanged; }
    cUIButtonAction* mainButton() const { return m_mainButton.get(); }
    engine::Node* deleteButton() const { return m_deleteButton.get(); }
    engine::Node* favouriteStar() const { return m_star.get(); }
    engine::LabelTTF* ageLabel() const { return m_ageLabel.get(); }
    engine::LabelTTF* introLabel() const { return m_introLabel.get(); }

private:
    void initLabelTTF();
    void placeIntroduction();
    engine::RefPtr<cUIButtonAction> button(const char* id, const char* caption, int size);

    int m_nMode;
    CurrentUserProfile* m_pProfile = nullptr;  // kept by the friend model's profile store
    bool m_isPhotoChanged = false;
    engine::RefPtr<engine::Sprite> m_picture, m_bubble;
    engine::RefPtr<cUIButtonAction> m_mainButton, m_closeButton, m_favouriteButton, m_deleteButton;
    engine::RefPtr<cUIButtonAction> m_pictureButton, m_textButton, m_minusButton, m_plusButton;
    engine::RefPtr<cUIButtonAction> m_maleButton, m_femaleButton;
    engine::RefPtr<cPivSprite> m_star, m_maleCheck, m_femaleCheck;
    engine::RefPtr<engine::LabelTTF> m_introLabel, m_ageLabel;
};
