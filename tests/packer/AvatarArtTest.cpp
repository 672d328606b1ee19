// The avatars' part pictures as the packer draws them: the pieces worn together read as one person.
#include <gtest/gtest.h>

#include <cairo.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "AvatarArt.h"
#include "PicturePacker.h"

namespace glimora::packer {
namespace {

// A look's strip as the packer ships it, one alpha value a pixel.
class Strip {
public:
    explicit Strip(const AvatarLook& look) : m_width(AvatarArt::framesOf(look.piece) * AvatarArt::kFrameWidth) {
        const std::string png =
            PicturePacker::renderPng(AvatarArt::svgFor(look), m_width, AvatarArt::kFrameHeight, look.name());
        Reader reader{png, 0};
        std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
            cairo_image_surface_create_from_png_stream(&Reader::read, &reader), &cairo_surface_destroy);
        EXPECT_EQ(cairo_surface_status(surface.get()), CAIRO_STATUS_SUCCESS) << look.name();
        EXPECT_EQ(cairo_image_surface_get_width(surface.get()), m_width) << look.name();
        m_alpha.assign(std::size_t(m_width) * AvatarArt::kFrameHeight, 0);
        if (cairo_image_surface_get_width(surface.get()) != m_width) return;
        const unsigned char* data = cairo_image_surface_get_data(surface.get());
        const int stride = cairo_image_surface_get_stride(surface.get());
        for (int y = 0; y < AvatarArt::kFrameHeight; ++y) {
            for (int x = 0; x < m_width; ++x) {
                std::uint32_t pixel;
                std::memcpy(&pixel, data + y * stride + x * 4, 4);
                m_alpha[std::size_t(y * m_width + x)] = std::uint8_t(pixel >> 24);
            }
        }
    }

    // Whether a pixel of a frame is drawn, leaving out the soft rim of the shapes' edges.
    bool solid(int frame, int x, int y) const {
        return m_alpha[std::size_t(y * m_width + frame * AvatarArt::kFrameWidth + x)] > 96;
    }

private:
    struct Reader {
        const std::string& bytes;
        std::size_t at;
        static cairo_status_t read(void* closure, unsigned char* out, unsigned int length) {
            auto* self = static_cast<Reader*>(closure);
            if (self->bytes.size() - self->at < length) return CAIRO_STATUS_READ_ERROR;
            std::memcpy(out, self->bytes.data() + self->at, length);
            self->at += length;
            return CAIRO_STATUS_SUCCESS;
        }
    };

    int m_width;
    std::vector<std::uint8_t> m_alpha;
};

struct Box {
    int left = AvatarArt::kFrameWidth, top = AvatarArt::kFrameHeight, right = -1, bottom = -1;
};

// The game lays the hair over the head and the face over the hair, so the hair may frame the face's features but
// must not lie between them: a lock across the cheek or a tail over the mouth reads as something else.
TEST(AvatarArt, WhereTheFaceShowsNoHairStyleLiesAmongItsFeatures) {
    constexpr int kFaceViews[] = {0, 1, 2};  // towards the viewer, half-turned, from the side
    Box faces[std::size(kFaceViews)];
    for (int style = 0; style < AvatarArt::stylesOf(AvatarPiece::Face); ++style) {
        const Strip face({AvatarPiece::Face, style});
        for (int view : kFaceViews) {
            Box& box = faces[view];
            for (int y = 0; y < AvatarArt::kFrameHeight; ++y) {
                for (int x = 0; x < AvatarArt::kFrameWidth; ++x) {
                    if (!face.solid(view, x, y)) continue;
                    box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x),
                           std::max(box.bottom, y)};
                }
            }
            ASSERT_LE(box.left, box.right) << "view " << view << " draws no face";
        }
    }
    for (int style = 0; style < AvatarArt::stylesOf(AvatarPiece::Hair); ++style) {
        const AvatarLook look{AvatarPiece::Hair, style};
        const Strip hair(look);
        for (int view : kFaceViews) {
            const Box& box = faces[view];
            int covered = 0;
            for (int y = box.top; y <= box.bottom; ++y) {
                for (int x = box.left; x <= box.right; ++x) covered += hair.solid(view, x, y);
            }
            EXPECT_EQ(covered, 0) << look.name() << " covers pixels of the face in view " << view;
        }
    }
}

}  // namespace
}  // namespace glimora::packer
