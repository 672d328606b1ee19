// File operations of the patch system on folders of the resource root.
#pragma once

#include <string>

class PVBundleCopy {
public:
    enum Result : int { Done = 0, CannotOpen = 2, CannotStat = 3 };
    // Deletes every regular file directly in `folder`; subfolders and other kinds stay.
    static int deleteDirectoryAllFiles(const std::string& folder);
};
