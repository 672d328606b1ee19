// The numbered message window of the popup stack: a title, a message, sometimes pictures or reward figures, and
// one button. The kind (0 to 93) decides texts, window size and contents, and what OK does before and after the
// stack pops the popup. Rewards shown by a kind are credited when it is built, not on OK.
#pragma once

#include <array>
#include <string>

#include "engine/Engine.h"
#include "ui/Layering.h"
#include "ui/TakesTouches.h"

class cPivIcon;
class cPivSprite;
class cUIButtonAction;
enum class OneButtonStage : unsigned;

class PopupOneButton : public ui::TakesTouches<engine::Layer> {
public:
    // Image folders of `initSpriteWithFileName`.
    enum Folder : int { kShopName = 0, kMbox = 1, kUI = 3, kPopup = 4 };

    explicit PopupOneButton(engine::String* text = nullptr);
    ~PopupOneButton() override;

    // False only when the layer cannot be set up.
    bool init(int kind);
    void initWindow();
    void initContents();
    void initContentsSPopup();
    void initContentsLPopup();
    void processExtraJob();

    engine::RefPtr<engine::Sprite> initSpriteWithFileName(const char* name, engine::Point at, int folder);
    void visitBonusWithAP(int ap, int exp);
    void GenerateSpriteIcon(int index);
    void CollectionLic(int index);
    void FurnitureIcon(int id);
    void CharacterIcon(const std::string& imageName);
    void MagicBoxBuy(int value);
    void finishDownloadIconResource();
    void finishDownloadIconResourceDP();

    void loopCheckTouched(float dt);
    void removePopupWindow();

    int getM_nPopupType() const { return m_kind; }
    void setMainText(const char* text);

    const std::string& getTitle() const { return m_title; }
    const std::string& getMessage() const { return m_message; }
    engine::Sprite* getWindow() const { return m_window.get(); }
    cUIButtonAction* getOkButton() const { return m_okButton.get(); }
    engine::LabelTTF* getTitleLabel() const { return m_titleLabel.get(); }
    engine::LabelTTF* getMessageLabel() const { return m_messageLabel.get(); }

    bool touchBegan(engine::Touch*, engine::TouchEvent*) override { return false; }

private:
    // What OK does before and after the stack pops the popup; false when the kind goes back to sign-in.
    bool runFirstStage();
    void runSecondStage();
    // The step of the kind at the stage that the feature showing it added (OneButtonAnswers.h).
    void runFeatureStep(OneButtonStage stage);
    engine::RefPtr<engine::LabelTTF> makeLabel(const std::string& text, int fontSize, engine::Color3B colour,
                                               engine::Size box = {});
    void addToWindow(engine::Node* node, int z = ZOrder::Popup);
    void dropLoadingIcon();

    int m_kind = 0;
    engine::Size m_size;
    std::string m_extraText, m_title, m_message, m_buttonText;
    engine::RefPtr<engine::Sprite> m_window;
    engine::RefPtr<engine::Sprite> m_bigReward, m_bigReward2;
    engine::RefPtr<engine::Sprite> m_picture;
    engine::RefPtr<engine::Sprite> m_icon1, m_icon2, m_icon3, m_icon4;
    engine::RefPtr<engine::LabelTTF> m_titleLabel, m_messageLabel;
    engine::RefPtr<engine::LabelTTF> m_extraLabel1, m_extraLabel2;
    std::array<engine::RefPtr<engine::LabelTTF>, 2> m_rowCaptions, m_bonusValues;
    std::array<engine::RefPtr<engine::Sprite>, 4> m_apDigits, m_expDigits;
    engine::RefPtr<cUIButtonAction> m_okButton;
    engine::RefPtr<cPivIcon> m_loadingIcon;
    int m_licenseIndex = 0;
    int m_boxValue = 0;
    int m_boxItemType = 0;
    std::string m_boxImage;
};
