// One item icon of the coordination game window: a box with the licence's icon on it, or the loading mark until
// the icon has been downloaded.
#pragma once

#include "engine/Engine.h"

class cPivSprite;
namespace ui {
class DownloadIcon;
}

class CodiGameDP : public engine::Object {
public:
    ~CodiGameDP() override;
    void initDP(engine::Node* parent, engine::Point point, int licenceNumber);
    void GenerateBox();
    void GenerateIcon();
    // True when the point lies on the box; plays the click sound then.
    bool touchEndedWithLocation(engine::Point point);
    void RemoveSprite();
    int licenceNumber() const { return m_nLicenseNum; }
    cPivSprite* box() const { return m_box.get(); }

    // The icon's file, from the licence table's "ImageName".
    static std::string iconFile(int licenceNumber);

private:
    engine::WeakPtr<engine::Node> m_parent;
    int m_nLicenseNum = -1;
    engine::Point m_point;
    engine::RefPtr<cPivSprite> m_box;
    engine::RefPtr<ui::DownloadIcon> m_icon;
};
