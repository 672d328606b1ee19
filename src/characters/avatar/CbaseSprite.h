// One part of a layered avatar: a sprite showing one frame of a part image strip. The avatar lays its parts out
// and draws them itself, in the order of its draw list; a part is never an engine child.
#pragma once

#include "engine/Engine.h"

struct _TEXTUREINFO;
class CpivCharacter;
class CtextureManager;

class CbaseSprite : public engine::Sprite {
public:
    CbaseSprite();
    ~CbaseSprite() override;

    // Assigns a record: its image is looked up when the part is next laid out.
    void setTextureInfoData(const _TEXTUREINFO* record);
    const _TEXTUREINFO* getTextureInfo() const { return m_textureInfo; }
    engine::Texture2D* getM_pobTexture() const { return m_texture.get(); }

    // Looks the record's image up and attaches it; false when it is missing (a download has been requested).
    bool setTexturePiv();
    // Attaches a given image and shows strip frame 0; null does nothing.
    void setTexturePiv(engine::Texture2D* texture);
    // Shows one frame of the strip (from 0).
    void setTextureAniByFrame(int frame);
    // Attaches the image once its download has arrived.
    void poolingForTextureLoad();
    void finishDownloadTexture();
    void callbackFromAsyncAddImage(engine::Texture2D* texture);
    // Drops the record and the image, e.g. when the item is taken off.
    void changeClotheAndRemoveResource();
    void setOffset(float x, float y) {
        m_offsetX = x;
        m_offsetY = y;
    }
    void setParent(CpivCharacter* avatar) { m_avatar = avatar; }
    // The part's place in its avatar, as laid out by the last frame.
    engine::AffineTransform getMatrix() const { return nodeToParentTransform(); }
    CpivCharacter* getAvatar() const { return m_avatar; }
    void setTextureManager(CtextureManager* manager) { m_manager = manager; }
    void kill();

    int currentFrame() const { return m_currentFrame; }
    bool isTextureNeeded() const { return m_isTextureNeeded; }
    bool isWaitingDownload() const { return m_isWaitingDownload; }
    bool isRecordChanged() const { return m_isRecordChanged; }
    bool hasImage() const { return m_texture != nullptr; }

    void visit() override;
    virtual void transform() override;
    const char* kindName() const override { return "CbaseSprite"; }

private:
    void dropImage();

    int m_currentFrame = -1;
    const _TEXTUREINFO* m_textureInfo = nullptr;
    CpivCharacter* m_avatar = nullptr;  // the avatar owns its parts
    CtextureManager* m_manager = nullptr;
    float m_offsetX = 0, m_offsetY = 0;
    bool m_isTextureNeeded = false;
    bool m_isWaitingDownload = false;
    bool m_isDownloaded = false;
    bool m_isRecordChanged = false;
};
