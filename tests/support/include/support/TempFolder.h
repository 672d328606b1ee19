// A fresh folder below the system's temporary folder, removed with everything in it when the owner goes.
#pragma once

#include <filesystem>
#include <string_view>

namespace journey {

class TempFolder {
public:
    explicit TempFolder(std::string_view prefix = "glimora-journey");
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

}  // namespace journey
