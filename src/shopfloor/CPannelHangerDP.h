// One card of the hanger screen: the licence's picture on the face that every stock card shows (its name, the
// pieces in stock beside a hanger, and the "Jual sekarang" button that opens the instant sale of the record).
#pragma once

#include "shopfloor/StockCardFace.h"
#include "ui/lists/cUIScrollitem.h"

class cPivIcon;
class cPivSprite;
class GameSceneHanger;

class CPannelHangerDP : public cUIScrollitem {
public:
    static constexpr int kWidth = 158;

    ~CPannelHangerDP() override;

    void initBox(engine::Point point, int index);
    // The stock record is the scene's own; the card only reads it.
    void setLicense(engine::Dictionary* record) { m_record = record; }
    engine::Dictionary* getRecord() const { return m_record.get(); }

    int getItemWidth() override { return kWidth; }
    int getItemHeight() override { return kWidth; }
    int touchEndedWithLocation(engine::Point point) override;
    void loadSprite() override;
    void removeSprites() override;

private:
    void GenerateSpriteLicense();
    void GenerateSpriteIcon();
    void finishDownloadIconResource();

    engine::RefPtr<engine::Dictionary> m_record;
    engine::RefPtr<cPivSprite> m_box;
    stockcard::Face m_face;
    engine::RefPtr<cPivIcon> m_icon;
};
