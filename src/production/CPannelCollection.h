// The detail of one licence collection set (child 72 of the shop scene): its licences, hidden until previewed
// for cash or owned, and its reward once every licence is owned.
#pragma once

#include "ui/PivBaseLayer.h"

class CPannelCollection : public PivBaseLayer {
public:
    void setTouchLock(bool locked);
    // The pending value that the preview question clears after either answer.
    void clearPending();
    int getCollectionNumber();
    int getLicenseCode();

    // Shows set `index` of `sets` (the records of the collection table); `slide` slides the panel in.
    void showCollect(int index, engine::Array* sets, bool slide);
    void RemoveSpriteUI();
    void LabelTTFWithCash();
    int getShownIndex() const { return m_shownIndex; }
    engine::Array* getShownList() const { return m_shownList.get(); }
    // Set when a reward was claimed, until the list of claimed rewards has come back.
    bool getM_rewardPending() const { return m_rewardPending; }
    void setM_rewardPending(bool pending) { m_rewardPending = pending; }

private:
    int m_shownIndex = 0;
    engine::RefPtr<engine::Array> m_shownList;
    bool m_rewardPending = false;
};
