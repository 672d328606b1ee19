// The materials panel (child 5 of the shop scene).
#pragma once

#include "ui/PivBaseLayer.h"

class cUICustomScroll;

class GameSceneMTRL : public PivBaseLayer {
public:
    // The material buy bucket that the material shop and the licence book share; made empty on first need.
    static engine::Array* getBuyBucketList();
    static void ensureBuyBucketList();

private:
    static engine::RefPtr<engine::Array> m_buyBucketList;

public:
    // Sends the purchase of the basket; `removeBuyBucketList` empties it.
    void sendBuyBucketList();
    void removeBuyBucketList();
    cUICustomScroll* getScroller();
    // 2 while a two-button question asks, 0 after the answer.
    void setPopupOpen(int value);
};
