// The yes/no question of the shop: a window with a white title, a brown question, a pink "yes" button on the left
// and an orange "no" button on the right, and for many questions an icon, a price or a material picture.
//
// The asking panel creates it, calls `initWithButtonText(kind)` (and an item variant for item questions), sets
// popup state 201 and adds it to the shop scene with tag 201. From then on the popup polls its buttons every
// frame and runs the kind's answer; a few owners instead hit-test the buttons themselves with
// `touchEndedWithLocation`. Each answer takes the window down, so a popup answers once.
#pragma once

#include <string>

#include "engine/Engine.h"
#include "ui/Layering.h"
#include "ui/questions/TwoButtonKind.h"

class GameScene;
class PivSoundManager;
class cPivIcon;
class cUIButtonAction;

class PopupTwoButton : public engine::Layer {
public:
    static constexpr int kYes = 1, kNo = 0, kMissed = -1;

    PopupTwoButton();
    ~PopupTwoButton() override;

    bool initWithButtonText(POPUP_TWO_TYPE kind);
    bool init(POPUP_TWO_TYPE kind) { return initWithButtonText(kind); }
    void initWindow();
    void initContents();

    // The item questions: the item's icon (or the material's picture over the materials panel) and its price.
    void initItemBuyWithID(engine::String* id, engine::String* price);
    // The clothes questions: a cost and a popularity figure.
    void initItemBuyWithID(engine::String* id, engine::String* cost, engine::String* popularity);
    // Buying every worn item: the gold, cash and popularity totals.
    void initItemAllBuyWithPrice(engine::String* gold, engine::String* cash, engine::String* popularity);
    void GenerateSpriteIcon();
    void finishDownloadIconResource();

    void loopCheckTouched(float dt);
    // For owners that take the touch themselves: 1 on the yes button, 0 on the no button, -1 elsewhere.
    int touchEndedWithLocation(engine::Point point);

    void removePopupWindow();
    void removePopupItemBuy();
    void removePopupItemAllBuy();
    void PivButtonPopupGab(engine::Node*, engine::Node*) {}
    void onBtnOK(engine::Object* sender);
    void onBtnX(engine::Object* sender);

    // The steps every answer is made of (the askers' own answers in TwoButtonAnswers.h use them too): the click,
    // taking the popup off the shop scene, the shop scene and its child of a tag.
    void click();
    void detach();
    // Click, take the window down and detach: how most answers begin.
    void clickAndClose();
    GameScene* shop() const;
    engine::Node* panel(int tag) const;

    unsigned getKind() const { return m_kind; }
    // The quit question answered no becomes a cash question, so that a late poll does not quit.
    void setKind(POPUP_TWO_TYPE kind) { m_kind = kind; }
    int getPrice() const { return m_price; }
    int getItemId() const { return m_itemId; }
    const std::string& getTitle() const { return m_title; }
    const std::string& getMessage() const { return m_message; }
    const std::string& getOkCaption() const { return m_okCaption; }
    const std::string& getNoCaption() const { return m_noCaption; }
    engine::Sprite* getMainWindow() const { return m_spMainWindow.get(); }
    engine::Sprite* getIcon() const { return m_spIcon.get(); }
    engine::Sprite* getMaterialPicture() const { return m_materialPicture.get(); }
    engine::LabelTTF* getPriceLabel() const { return m_priceLabel.get(); }
    engine::LabelTTF* getTitleLabel() const { return m_labelMainTitle.get(); }
    engine::LabelTTF* getMessageLabel() const { return m_labelMainText.get(); }
    cUIButtonAction* getOkButton() const { return m_Btn_Ok.get(); }
    cUIButtonAction* getNoButton() const { return m_Btn_No.get(); }
    cPivIcon* getLoadingIcon() const { return m_loadingIcon.get(); }

private:
    void formatMessage();
    engine::RefPtr<engine::LabelTTF> makeLabel(const std::string& text, int fontSize, engine::Size box = {});
    engine::RefPtr<engine::LabelTTF> makeCaption(const std::string& text, const engine::Node& button);
    void addToWindow(engine::Node* node, int z = ZOrder::Popup);
    static void dropNode(engine::RefPtr<engine::Sprite>& node);
    static void dropNode(engine::RefPtr<engine::LabelTTF>& node);

    // The answers held here, the shop-wide questions; each returns after the window is down.
    void answer(bool yes);
    void answerMoneyShort(bool yes);
    void answerApShort(bool yes);
    void answerEventNotice(bool yes);
    void answerScreenshot();
    void answerHangersFull(bool yes);

    engine::Size m_size;
    unsigned m_kind = 0;
    int m_price = 0;
    std::string m_title, m_message, m_okCaption, m_noCaption;
    engine::WeakPtr<GameScene> m_shopScene;
    engine::RefPtr<engine::Sprite> m_spMainWindow;
    engine::RefPtr<engine::Sprite> m_spIcon, m_materialPicture;
    engine::RefPtr<engine::Sprite> m_spIcon1, m_spIcon2, m_spIcon3;
    engine::RefPtr<engine::LabelTTF> m_labelMainTitle, m_labelMainText, m_labelButtonOK, m_labelButtonX;
    engine::RefPtr<engine::LabelTTF> m_priceLabel, m_priceLabel2, m_popularityLabel;
    engine::RefPtr<cUIButtonAction> m_Btn_Ok, m_Btn_No;
    PivSoundManager* m_sound = nullptr;
    int m_itemId = -1;
    engine::RefPtr<cPivIcon> m_loadingIcon;
};
