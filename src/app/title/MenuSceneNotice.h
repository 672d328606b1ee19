// The notice window of the title scene: the current notices as pages with arrows, a page counter, a close button
// and a "Stop untuk hari ini" tick. Touching the picture opens the notice's link; closing enters the shop.
#pragma once

#include <string>
#include <vector>

#include "ui/TakesTouches.h"
#include "ui/script/UIBase.h"

class cPivIcon;
class PivSpriteTouch;

class MenuSceneNotice : public ui::TakesTouches<UIBase> {
public:
    static constexpr const char* kScript = "Intro/noticeUi.xml";

    static engine::RefPtr<MenuSceneNotice> create();
    MenuSceneNotice();
    ~MenuSceneNotice() override;

    bool load(const char* script) override;
    void createControl(UIResource* resource) override;
    void BackToGamePlay() override;
    bool touchBegan(engine::Touch* touch, engine::TouchEvent* event) override;
    void touchEnded(engine::Touch* touch, engine::TouchEvent* event) override;

    // What the window shows, for its tests.
    int currentPage() const { return m_page; }
    int pageCount() const { return m_pageCount; }
    const std::string& currentLink() const { return m_link; }
    engine::LabelTTF* pageLabel() const { return m_pageLabel.get(); }
    PivSpriteTouch* closeButton() const { return m_close.get(); }
    PivSpriteTouch* rightArrow() const { return m_right.get(); }
    PivSpriteTouch* leftArrow() const { return m_left.get(); }
    PivSpriteTouch* tick() const { return m_tick.get(); }
    const std::vector<engine::RefPtr<cPivIcon>>& pages() const { return m_pages; }

private:
    void buildPages();
    void onPictureArrived();
    void showPage(int page);
    void updatePageLabel();
    void nextPage();
    void previousPage();
    void closeStep();
    void checkButtons(float dt);

    bool m_touchDown = false;
    engine::Point m_touchPoint;
    engine::RefPtr<PivSpriteTouch> m_close, m_right, m_left, m_tick;
    engine::RefPtr<engine::LabelTTF> m_tickLabel, m_pageLabel;
    std::vector<engine::RefPtr<cPivIcon>> m_pages;
    std::vector<std::string> m_links;
    int m_page = 0;
    int m_pageCount = 0;
    engine::RefPtr<cPivIcon> m_building;
    std::string m_link;
};
