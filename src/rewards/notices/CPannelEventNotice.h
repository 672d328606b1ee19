// The start-of-day notice of a running promotion event: the event's downloaded picture, a tick box that keeps the
// notice away for the rest of the day, a close button and, for events with a page, a details button. It is opened
// through the popup stack, places itself on the shop scene and hands on to the daily bonus or a pending tutorial
// step when it closes.
#pragma once

#include "ui/PivBaseLayer.h"
#include "ui/TakesTouches.h"

class cPivSprite;

class CPannelEventNotice : public ui::TakesTouches<PivBaseLayer> {
public:
    static constexpr const char* kPictureFolder = "/EventNotice";
    static constexpr const char* kPictureFile = "EventNotice_AD.png";

    void initWithScene();
    void showEventNotice();
    void removeSpritesUI();
    // Removes the sprites, ends the event for this run and pops the popup stack.
    void BackToGamePlay() override;

    bool touchBegan(engine::Touch* touch, engine::TouchEvent* event) override;
    void touchEnded(engine::Touch* touch, engine::TouchEvent* event) override;

    bool isTicked() const;

private:
    // The tick of "not today again" is saved only when the notice is left through one of its buttons.
    void saveTick();
    void startPendingTutorial();

    engine::RefPtr<cPivSprite> m_frame, m_picture, m_checkBox, m_checkMark, m_closeButton, m_detailButton;
    engine::RefPtr<engine::LabelTTF> m_checkLabel;
};
