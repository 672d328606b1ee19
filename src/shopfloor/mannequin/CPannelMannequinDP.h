// One cell of the mannequin panel's list: a stock entry with its icon on the face that every stock card shows (its
// name, its count beside a hanger, and the "Jual sekarang" button that opens the instant sale of its licence).
#pragma once

#include "engine/Engine.h"
#include "shopfloor/StockCardFace.h"
#include "ui/lists/cUIScrollitem.h"

class cPivIcon;
class cPivSprite;

class CPannelMannequinDP : public cUIScrollitem {
public:
    static constexpr int kWidth = 158;
    enum Answer : int { kNothing = 0, kSell = 1, kPutOn = 2 };

    CPannelMannequinDP();
    ~CPannelMannequinDP() override;

    int getItemWidth() override;
    int getItemHeight() override { return 240; }
    // 1: the sell button opened a sale; 2: the box was hit; 0: nothing.
    int touchEndedWithLocation(engine::Point point) override;
    void loadSprite() override;
    void removeSprites() override;

    void setIndex(int index) { m_index = index; }
    int getIndex() const { return m_index; }
    void setLicense(engine::Dictionary* record) { m_record = record; }
    engine::Dictionary* getRecord() const { return m_record.get(); }
    void removeTutorialMarks();

private:
    void makeIcon();

    int m_index = 0;
    engine::RefPtr<engine::Dictionary> m_record;
    engine::RefPtr<cPivSprite> m_box, m_tutorialFrame, m_tutorialArrow;
    stockcard::Face m_face;
    engine::RefPtr<cPivIcon> m_icon;
};
