// The tile image registry: for every tile number the picture that cells of that number show, either an image file
// of the tile folder (shop floor designs and the marker tiles) or a frame of the current mall's background sheet
// (the mall's pavement). It also holds the sheet's batch node, which draws every mall tile and building.
#pragma once

#include <string>
#include <vector>

#include "engine/Engine.h"

// One tile number's slot.
class PivTile : public engine::Object {
public:
    enum Sort { ImageFile = 0, SheetFrame = 1, Unregistered = 2 };

    ~PivTile() override;
    bool init(const std::string& name, bool isDummy, int kind);
    void bitmapLoader(const std::string& name);
    void bitmapBackgroundTileLoader(const std::string& name);
    engine::Sprite* getM_sprite() const { return m_sprite.get(); }
    bool getM_isDummy() const { return m_isDummy; }
    int getM_kind() const { return m_kind; }
    const std::string& getM_name() const { return m_name; }

private:
    std::string m_name;
    engine::RefPtr<engine::Sprite> m_sprite;
    bool m_isDummy = true;
    int m_kind = Unregistered;
};

class CTileMng : public engine::Object {
public:
    static constexpr unsigned kTileCount = 22000;
    // The background sheets of the four malls, by mall type.
    static constexpr const char* kSheetNames[] = {"multiplex", "luxurymall", "milano", "newyork"};

    bool init();
    // 1 when the slot was registered now, 0 when it was registered already or lies outside the registry.
    int tileAdd(int number, const std::string& name, int kind);
    engine::Sprite* getTileBitmap(int number) const;
    int getTileKind(int number) const;
    bool isDummyTile(int number) const;
    // Releases every slot and makes them all unregistered again.
    void resetSlots();
    // Loads the mall's sheet unless one is loaded already (whatever its mall).
    void initBatchNodeBackground(int mallType);
    void removeBatchNodeBackground();
    engine::SpriteBatchNode* getM_batchNodeBackground() const { return m_batchNodeBackground.get(); }
    static std::string sheetPath(int mallType, const char* extension);

private:
    const PivTile* slot(int number) const;

    std::vector<engine::RefPtr<PivTile>> m_tileList;
    engine::RefPtr<engine::SpriteBatchNode> m_batchNodeBackground;
    std::string m_sheetFrames;  // the frame list of the loaded sheet
};
