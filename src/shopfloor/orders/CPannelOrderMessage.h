// The small popup of the friend-order flow (popup state 15, child 15 of the shop scene): the question before an
// order is sent, and the reason when the server refused one. Used only while visiting; closing it hands the
// screen back to the visit (popup state 31).
#pragma once

#include <string>

#include "ui/PivBaseLayer.h"
#include "ui/TakesTouches.h"

class GameScene;

class CPannelOrderMessage : public ui::TakesTouches<PivBaseLayer> {
public:
    enum Kind : int {
        kConfirm = 0,      // before sending
        kPersonLimit = 1,  // "PERSON_ACCEPT_LIMIT"
        kFriendLimit = 3,  // "ACCEPT_LIMIT"
        kOwnLimit = 4,     // "ACTION_LIMIT"
        kAlreadyUsed = 5,  // "ALREADY_USED"
    };

    void initWithScene(GameScene* scene);
    void showOrderMessage(int licence, const std::string& name, int option, int buyType);
    void showCantOrderMessage(int friendId);
    void showCantFriendOrderMessage();
    void showCantMYOrderMessage();
    void showAlready_usedMessage();
    void OrderMessageSprites();
    void BackToGamePlay() override;
    void RemoveSpritesFromScene();

    bool touchBegan(engine::Touch* touch, engine::TouchEvent* event) override;
    void touchEnded(engine::Touch* touch, engine::TouchEvent* event) override;

    int getKind() const { return m_kind; }
    int getFriendId() const { return m_friendId; }
    // The sets of the chosen option, by the licence's "buyType".
    int chosenCount() const;
    engine::Node* confirmButton() const { return m_confirm.get(); }
    engine::Node* cancelButton() const { return m_cancel.get(); }
    // The message of a refusal, by kind ("" for the confirmation).
    std::string messageText() const;

private:
    void OrderMessageSpritesUI();
    void touchEndedButtonWithLocation(engine::Point point);
    void closeWithScale();

    int m_kind = kConfirm;
    int m_friendId = -1;
    std::string m_nickName;
    int m_licence = 0;
    std::string m_licenceName;
    int m_option = 0;
    int m_buyType = 0;
    engine::RefPtr<engine::Sprite> m_popup, m_confirm, m_cancel;
};
