// Writing a file so that a crash never leaves half of it: the bytes go to a new file beside it, which is then renamed
// over the old one. Readers see the old or the new content, never a mixture.
#pragma once

#include <string>
#include <string_view>

namespace engine::detail {

// Makes the parent folder when missing. With `durable`, the new file and its folder are also forced to the disk
// before the call returns, so that the change survives a power loss too. False when anything fails; the old file is
// then untouched and errno says why.
bool replaceFileContents(const std::string& path, std::string_view bytes, bool durable);

}  // namespace engine::detail
