// The message window of the start-up screens (the unpacking and the title scene): the screen dimmed, the patch
// board with its "Info" title, a message and one button, "Konfirmasi" or "Unduh". What a press does is the
// screen's own; the window only says whether a touch landed on the button shown.
#pragma once

#include "engine/Engine.h"

class StartPopup {
public:
    // Shows `text` over `parent`, built on first use; a second call replaces the text and the button.
    void show(engine::Node& parent, const char* text, bool downloadButton);
    void remove();
    bool isShown() const;
    // Whether a touch at `point` (in the screen's points) lands on that button while it is shown.
    bool touched(const engine::Sprite* button, engine::Point point) const;

    engine::LabelTTF* message() const { return m_message.get(); }
    engine::Sprite* confirmButton() const { return m_confirm.get(); }
    engine::Sprite* downloadButton() const { return m_download.get(); }

private:
    void build();

    engine::RefPtr<engine::Layer> m_dim;
    engine::RefPtr<engine::Sprite> m_board, m_confirm, m_download;
    engine::RefPtr<engine::LabelTTF> m_title, m_message, m_confirmLabel, m_downloadLabel;
};
