// A picture file read back into pixels, so that a test can say what a screenshot shows.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace journey {

struct Colour {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    friend bool operator==(const Colour&, const Colour&) = default;
};

class Picture {
public:
    // PNG or JPEG. Throws std::runtime_error when the file cannot be read as a picture.
    static Picture read(const std::filesystem::path& file);
    Picture() = default;
    // A picture of one colour, for a test to paint on.
    Picture(int width, int height, Colour colour)
        : m_width(width), m_height(height), m_pixels(std::size_t(width) * std::size_t(height), colour) {}
    // Paints the pixels from (x0, y0) up to (x1, y1), left out, from the top left.
    void paint(int x0, int y0, int x1, int y1, Colour colour) {
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) m_pixels[std::size_t(y) * std::size_t(m_width) + std::size_t(x)] = colour;
    }

    int width() const { return m_width; }
    int height() const { return m_height; }
    // (x, y) from the top left, as the file holds the rows.
    Colour pixel(int x, int y) const { return m_pixels[static_cast<std::size_t>(y) * m_width + x]; }
    // How many different colours the picture holds: 1 for a blank screen.
    std::size_t colourCount() const;

private:
    int m_width = 0, m_height = 0;
    std::vector<Colour> m_pixels;
};

}  // namespace journey
