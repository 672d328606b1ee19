#include "engine/Log.h"
#include "engine/Sprite.h"

namespace engine {

RefPtr<SpriteBatchNode> SpriteBatchNode::create(const std::string& file, unsigned capacity) {
    Texture2D* texture = TextureCache::shared().addImage(file);
    return texture ? createWithTexture(texture, capacity) : nullptr;
}

RefPtr<SpriteBatchNode> SpriteBatchNode::createWithTexture(Texture2D* texture, unsigned capacity) {
    if (!texture) return nullptr;
    auto batch = make<SpriteBatchNode>();
    batch->m_texture = texture;
    batch->m_children.reserve(capacity);
    return batch;
}

void SpriteBatchNode::addChild(Node* child, int zOrder, int tag) {
    const auto* sprite = dynamic_cast<const Sprite*>(child);
    if (sprite && sprite->getTexture() && sprite->getTexture() != m_texture.get()) {
        // Still drawn, only not in the same draw call as its siblings.
        log("SpriteBatchNode: a child with another texture breaks the batch");
    }
    Node::addChild(child, zOrder, tag);
}

// The children's quads share the texture, so the quad batcher already sends them out as one draw call.
void SpriteBatchNode::visit() {
    Node::visit();
}

}  // namespace engine
