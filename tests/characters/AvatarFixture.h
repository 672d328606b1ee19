// Small animation tables written record by record, and the GL set-up the avatar tests share: a director as on a
// phone (content scale 2) over an offscreen context, and a private resource folder.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "characters/avatar/CtextureManager.h"
#include "characters/avatar/PivdataTables.h"
#include "engine/Engine.h"

namespace avatartest {

template <class Record>
std::string bytesOf(const std::vector<Record>& records) {
    return std::string(reinterpret_cast<const char*>(records.data()), records.size() * sizeof(Record));
}

inline _TEXTUREINFO info(int kind, int item, std::array<int, 5> subParts = {-1, -1, -1, -1, -1}) {
    _TEXTUREINFO record{};
    record.kind = kind;
    record.item = item;
    record.width = 20;
    record.height = 40;
    record.offsetIndex = -1;
    for (int i = 0; i < 5; ++i) record.subParts[i] = subParts[i];
    return record;
}

inline _ANIDATA_LAYER layer(int part, float x, float y, float rotation = 0, float opacity = 100) {
    _ANIDATA_LAYER record{};
    record.part = part;
    record.frame = 1;
    record.rotation = rotation;
    record.x = x;
    record.y = y;
    record.scaleX = record.scaleY = 1;
    record.opacity = opacity;
    record.flipSign = 1;
    return record;
}

class GLTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // A plain texture of w x h pixels, for parts whose image the test attaches itself.
    engine::Texture2D* plainTexture(int w, int h);

    std::string m_resources;
};

}  // namespace avatartest
