/*
 * Stops the animation by ending its sprite's actions, if it has a sprite.
 */
#include "app/PivAnimation.h"

void PivAnimation::stopAnimation() {
    if (m_sprite) m_sprite->stopAllActions();
}
