// Turning UI-script entries into pictures and buttons. Every function answers null when the map is null, the id
// is not in the script or the entry is not a picture.
#pragma once

#include <string>

#include "ui/buttons/cUIButton.h"
#include "ui/script/UIScriptMgr.h"

namespace uiutil {
using Map = UIContiner::IdMap;

engine::RefPtr<engine::Sprite> SpriteWithResource(const SpriteResource* resource);
engine::RefPtr<cPivSprite> SpritePivWithResource(const SpriteResource* resource);
// The bar keeps its centre anchor, so it stands half its size further in.
engine::RefPtr<engine::ProgressTimer> progressTimerWithResource(const SpriteResource* resource);

const SpriteResource* findSprite(const Map* map, const std::string& id);
engine::Point getPositionByIdName(const Map* map, const std::string& id);
const char* getResourcePathByIdName(const Map* map, const std::string& id);
engine::RefPtr<cPivSprite> SpritePivWithResource(const Map* map, const std::string& id);
engine::RefPtr<cUIButton> createSpriteButton(const Map* map, const std::string& id, const char* label, int fontSize,
                                             engine::Color3B colour);
engine::RefPtr<cUIButtonAction> createSpriteButtonAction(const Map* map, const std::string& id, const char* label,
                                                         int fontSize, engine::Color3B colour);
engine::RefPtr<cUIButtonTab> CreateSpriteTabButton(const Map* map, const std::string& id);
engine::RefPtr<cUIButtonTab> CreateSpriteTabButton(const Map* map, const std::string& iconId, const std::string& tabId);
engine::RefPtr<cUIButtonToggle> CreateSpriteToggleButton(const Map* map, bool on, const std::string& knobId,
                                                         const std::string& backId);
}  // namespace uiutil
