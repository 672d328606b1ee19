// UI scripts: XML files that list a screen's pictures with their places and name the spots where the screen's
// code puts its buttons, labels and lists. Each script is parsed once and kept for the life of the process.
//
//   <scene width="960" height="640">
//     <sprite type="0" id="btn_ok" img="Image_UI/phone/btn_pink.png" openglX="270" openglY="70"/>
//   </scene>
//
// Positions are lower-left corners in design pixels (960 x 640, y upwards), halved into points. Entries of another
// type than 0 are skipped; unnamed entries become plain pictures by themselves.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Engine.h"

namespace pugi {
class xml_node;
}

enum eUIType : int { UI_TYPE_SPRITE = 0 };

struct SpriteResource;

struct UIResource {
    UIResource(const pugi::xml_node& node, eUIType type);
    virtual ~UIResource() = default;
    SpriteResource* toSpriteResource();
    const SpriteResource* toSpriteResource() const;

    int type = UI_TYPE_SPRITE;
    std::string id;
    engine::Point position;  // points
};

struct SpriteResource : UIResource {
    explicit SpriteResource(const pugi::xml_node& node);
    std::string img;
};

// One parsed script.
struct UIContiner {
    using IdMap = std::unordered_map<std::string, UIResource*>;
    IdMap m_idMap;  // the first entry of each id
    std::vector<UIResource*> m_nonameList;
    std::vector<UIResource*> m_resourceList;  // every entry in document order
    engine::Size m_size;                      // points
    std::vector<std::unique_ptr<UIResource>> m_owned;
};

class UIScriptMgr {
public:
    static UIScriptMgr* getInstance();
    // The cached script, or a fresh parse of it; null when it cannot be read (tried again next time).
    UIContiner* get(const std::string& name);
    UIContiner* load(const std::string& name);
    static std::unique_ptr<SpriteResource> loadResource(const pugi::xml_node& node);
    // How many times a script file was parsed (each script is parsed once).
    int parseCount() const { return m_parseCount; }

private:
    std::unordered_map<std::string, std::unique_ptr<UIContiner>> m_cache;
    int m_parseCount = 0;
};
