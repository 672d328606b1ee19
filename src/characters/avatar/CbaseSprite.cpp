/*
 * Fetches, attaches and draws the image strip of one avatar part. Assigning a record only marks an
 * image as needed; the avatar's layout then asks for it through setTexturePiv, and if it has to be
 * downloaded, a callback raises a flag that a later layout picks up in poolingForTextureLoad.
 * Until an image is attached the record counts as changed, which keeps the layout from showing the
 * old image with the new record.
 */
#include "characters/avatar/CbaseSprite.h"

#include "app/PivUtility.h"
#include "characters/avatar/CtextureManager.h"
#include "engine/Draw.h"

CbaseSprite::CbaseSprite() {
    Sprite::init();
}

CbaseSprite::~CbaseSprite() {
    PivUtility::removeDownloadCallBack(this);
    if (m_manager) m_manager->withdraw(this);
}

void CbaseSprite::setTextureInfoData(const _TEXTUREINFO* record) {
    m_textureInfo = record;
    m_isTextureNeeded = true;
    m_isRecordChanged = true;
}

bool CbaseSprite::setTexturePiv() {
    // Cleared before the lookup, so one record asks once; later layouts take the waiting path.
    m_isTextureNeeded = false;
    if (!m_textureInfo || !m_manager) return false;
    // The download may outlive the part, so the callback holds it weakly and does nothing once it
    // is gone.
    engine::WeakPtr<CbaseSprite> self(this);
    engine::Texture2D* texture = m_manager->getTextureId(m_textureInfo->textureIndex, this, [self] {
        if (CbaseSprite* sprite = self.get()) sprite->finishDownloadTexture();
    });
    if (!texture) {
        m_isWaitingDownload = true;
        m_isDownloaded = false;
        return false;
    }
    m_isWaitingDownload = false;
    setTexturePiv(texture);
    return true;
}

void CbaseSprite::setTexturePiv(engine::Texture2D* texture) {
    if (!texture) return;
    initWithTexture(texture);
    // Without this reset, a part already on frame 0 would return early and keep the old rectangle.
    m_currentFrame = -1;
    setTextureAniByFrame(0);
    m_isRecordChanged = false;
    // So that the next frame request always applies.
    m_currentFrame = -1;
}

void CbaseSprite::setTextureAniByFrame(int frame) {
    if (frame == m_currentFrame || !m_textureInfo) return;
    m_currentFrame = frame;
    float width = std::max(0.0f, m_textureInfo->width);
    float height = m_textureInfo->height;
    float x0 = m_textureInfo->originX, y0 = m_textureInfo->originY;
    if (PivUtility::isRetinaDisplay()) {
        width /= 2;
        height /= 2;
        x0 /= 2;
        y0 /= 2;
    }
    setOffset(0, 0);
    // Frames lie side by side: origin 10, width 40 and frame 3 give x = 10 + 3 * 40 = 130, or 5 +
    // 3 * 20 = 65 on a retina display.
    setTextureRect({{x0 + float(frame) * width, y0}, {width, height}});
}

void CbaseSprite::poolingForTextureLoad() {
    if (!m_isDownloaded || !m_textureInfo || !m_manager) return;
    m_isDownloaded = false;
    m_isWaitingDownload = false;
    setTexturePiv(m_manager->getTextureId(m_textureInfo->textureIndex));
}

void CbaseSprite::finishDownloadTexture() {
    engine::log("%d", int(m_isDownloaded));
    m_isDownloaded = true;
}

void CbaseSprite::callbackFromAsyncAddImage(engine::Texture2D* texture) {
    if (!texture || !m_textureInfo) return;
    setTexturePiv(texture);
    setVisible(true);
}

void CbaseSprite::dropImage() {
    // The cache finds its entry by this pointer, so it is told before the pointer is cleared.
    if (m_texture) engine::TextureCache::shared().removeTexture(m_texture.get());
    m_texture.reset();
}

void CbaseSprite::changeClotheAndRemoveResource() {
    dropImage();
    m_isRecordChanged = true;
    m_textureInfo = nullptr;
    m_isWaitingDownload = false;
    m_isTextureNeeded = false;
}

void CbaseSprite::kill() {
    m_currentFrame = -1;
    m_textureInfo = nullptr;
    m_avatar = nullptr;
    m_isTextureNeeded = false;
    m_offsetX = m_offsetY = 0;
    removeAllChildrenWithCleanup(true);
    dropImage();
}

void CbaseSprite::visit() {
    engine::gl::pushMatrix();
    transform();
    draw();
    engine::gl::popMatrix();
}

void CbaseSprite::transform() {
    const float scale = engine::Director::shared().getContentScaleFactor();
    const engine::Point position = getPosition();
    engine::gl::translate(position.x * scale, position.y * scale, getVertexZ() * scale);
    if (getRotation() != 0) engine::gl::rotate(-getRotation());
    if (getScaleX() != 1 || getScaleY() != 1) engine::gl::scale(getScaleX(), getScaleY(), 1);
    // Applied after rotation and scale, so the offset turns and scales with the part; y is negated
    // because offsets count downwards.
    engine::gl::translate(m_offsetX, -m_offsetY, 0);
    const engine::Point anchor = getAnchorPointInPoints();
    engine::gl::translate(-anchor.x * scale, -anchor.y * scale, 0);
}
