// glimora-packer: turns the resource sources into the app package and the content server's folder.
//   glimora-packer --source DIR --output DIR --font FILE [--client-version X.Y.Z] [--verbose]
#include <cstdio>
#include <string>

#include "Files.h"
#include "Packer.h"

namespace {

int usage() {
    std::fprintf(stderr,
                 "usage: glimora-packer --source DIR --output DIR --font FILE [--client-version X.Y.Z] "
                 "[--verbose]\n");
    // A command line that cannot be used ends with 2, so a calling script can tell it from a
    // failed run, which ends with 1.
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    glimora::packer::PackerOptions options;
    bool verbose = false;
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        if (flag == "--verbose") {
            verbose = true;
            continue;
        }
        // Each flag but --verbose takes the next argument as its value, so a flag in last place
        // has none. The test keeps argv[++i] inside the arguments, and it comes before the flag's
        // name is looked at.
        if (i + 1 == argc) return usage();
        const char* value = argv[++i];
        if (flag == "--source") {
            options.sourceDir = value;
        } else if (flag == "--output") {
            options.outputDir = value;
        } else if (flag == "--font") {
            options.fontFile = value;
        } else if (flag == "--client-version") {
            options.clientVersion = value;
        } else {
            return usage();
        }
    }
    // An option left out and one given as an empty text look the same here. The client version is
    // not checked because it may be left out.
    if (options.sourceDir.empty() || options.outputDir.empty() || options.fontFile.empty()) return usage();

    try {
        const auto report = glimora::packer::Packer::run(options);
        std::printf("glimora-packer: %d made, %zu written, %zu removed\n", report.remade, report.written.size(),
                    report.removed.size());
        if (verbose) {
            for (const auto& path : report.written) std::printf("  written %s\n", path.c_str());
            for (const auto& path : report.removed) std::printf("  removed %s\n", path.c_str());
        }
    } catch (const std::exception& error) {
        // Reached when the run throws, so no summary line was printed before it unless printing
        // began; the reason goes to stderr.
        std::fprintf(stderr, "glimora-packer: %s\n", error.what());
        return 1;
    }
    return 0;
}
