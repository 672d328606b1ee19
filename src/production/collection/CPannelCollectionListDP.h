// One set of the collection list, 115 points wide: the mannequin wearing the owned licences on its platform,
// the set's name, one grade mark per owned licence and the "completed" badge once the reward was taken.
#pragma once

#include <vector>

#include "ui/lists/cUIScrollitem.h"

class cPivSprite;
namespace collection {
class Mannequin;
}

class CPannelCollectionListDP : public cUIScrollitem {
public:
    int getItemWidth() override { return 115; }
    int touchEndedWithLocation(engine::Point point) override;
    void loadSprite() override;
    void removeSprites() override {}

    void setCollectionList(engine::Dictionary* row, int index);
    int getCollectionListNum() const;
    engine::Dictionary* getCollectionList() const { return m_row.get(); }
    int getIndex() const { return m_index; }
    bool hitsPlatform(engine::Point point) const;
    // What the cell shows.
    int litGrades() const { return m_litGrades; }
    int gradeSlots() const { return int(m_gradeBacks.size()); }
    bool showsCompleted() const;
    const cPivSprite* platform() const { return m_platform.get(); }

private:
    void showGrade();
    void updateAniFrame(float dt);

    engine::RefPtr<engine::Dictionary> m_row;
    int m_index = 0;
    int m_litGrades = 0;
    int m_aniStep = 0;
    engine::RefPtr<cPivSprite> m_platform, m_completed, m_aniSprite;
    std::vector<engine::RefPtr<cPivSprite>> m_gradeBacks, m_grades;
    engine::RefPtr<collection::Mannequin> m_mannequin;
};
