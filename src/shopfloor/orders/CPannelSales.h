// The instant-sale popup (popup state 44): sells a stock record of finished clothes at once, for cash, and pays
// its gold, experience and action points. It opens over the hanger screen or the mannequin panel, one popup a
// sale, and hands the screen back to the panel it came from.
#pragma once

#include <string>

#include "engine/Engine.h"
#include "ui/TakesTouches.h"

class cPivIcon;
class cPivSprite;

class CPannelSales : public ui::TakesTouches<engine::Layer> {
public:
    // What a sale of n pieces brings and costs.
    struct Figures {
        int count = 0;
        long long gold = 0;
        int exp = 0;
        int ap = 0;
        int cash = 0;
    };
    enum Choice : int { kOneBatch = 0, kWholeStock = 1 };

    // The pieces one cash sells, by the player's level.
    static int batchSizeOfLevel(int level);
    // The action-point factor of a clothing kind; 0 for a kind outside 1 to 5.
    static float kindFactor(int kind);
    static Figures figuresOf(int count, int price, double exp, int kind, int batch);
    // The answer to the sale: its action points are paid once it went through ("OK", before the points are
    // saved), and dropped when it was refused.
    static void creditPendingAP();
    static void dropPendingAP();

    ~CPannelSales() override;

    void ShowSalesWithLicense(engine::Dictionary* record);
    int SalesLevel();
    void CheckRadioButton(int choice);
    void removeSprites();

    bool touchBegan(engine::Touch* touch, engine::TouchEvent* event) override;
    void touchEnded(engine::Touch* touch, engine::TouchEvent* event) override;

    const Figures& figures() const { return m_figures; }
    engine::Node* sellButton() const;
    engine::Node* cancelButton() const;

private:
    void GenerateSpriteSales();
    void GenerateSpriteBox();
    void GenerateSpriteIcon();
    void finishDownloadIconResourceDP();
    void writeFigures();
    // Back to the panel underneath; `keepMannequinBlocked` while a sale's answer is awaited.
    void returnToPanel(bool keepMannequinBlocked);
    bool hitsInPopup(engine::Node* node, engine::Point point) const;

    engine::RefPtr<engine::Dictionary> m_record;
    std::string m_name;
    int m_licence = 0;
    int m_batch = 100;
    Figures m_figures;
    engine::RefPtr<engine::Node> m_dim;
    engine::RefPtr<cPivSprite> m_popup, m_radios[2], m_check, m_sell, m_cancel, m_batchIcon;
    engine::RefPtr<engine::LabelTTF> m_countLine, m_cashLabel, m_apLabel, m_goldLabel, m_expLabel, m_batchLabel;
    engine::RefPtr<cPivIcon> m_icon;
    bool m_batchDimmed = false;
};
