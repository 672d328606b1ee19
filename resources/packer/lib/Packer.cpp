/*
 * Runs the whole build: it gets the resources from the builder, then brings the package, its
 * unpacked copy and the content folder into line with them. The output steps work on pointers into
 * the one resource vector that run holds. Cleaning the stage folder and saving the stamps come
 * last, so an exception in an earlier step skips both.
 */
#include "Packer.h"

#include <algorithm>
#include <map>
#include <set>

#include "ContentWriter.h"
#include "Files.h"
#include "PackageWriter.h"

namespace glimora::packer {
namespace {

// Writes every file of `files` below `folder`, then removes the files there that `files` does not name, and the
// folders left empty. Paths in the report are relative to the output folder.
void mirror(const fs::path& outputDir, const std::string& folder,
            const std::map<std::string, const std::string*>& files, PackReport& report) {
    const fs::path root = outputDir / folder;
    for (const auto& [path, bytes] : files) {
        if (writeFileIfChanged(root / path, *bytes)) report.written.push_back(folder + "/" + path);
    }
    // The listed paths are compared with the map's keys, so both must be relative to root. An
    // empty map clears out every file listed here.
    for (const auto& path : listFiles(root)) {
        if (files.count(path) == 0) {
            fs::remove(root / path);
            report.removed.push_back(folder + "/" + path);
        }
    }
    // The root may not exist, for instance when there was nothing to write on a first run; the
    // directory iterator below would throw on it.
    std::error_code error;
    if (!fs::is_directory(root, error)) return;
    // The folders are gathered before any is removed, because changing a tree while iterating over
    // it gives unspecified results.
    std::vector<fs::path> folders;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.is_directory()) folders.push_back(entry.path());
    }
    // Deepest first, so that a folder emptied by removing its sub-folders goes too.
    std::sort(folders.rbegin(), folders.rend());
    // The root is not in this list, so it stays even when it ends up empty.
    for (const auto& path : folders) {
        if (fs::is_empty(path)) fs::remove(path);
    }
}

// Deletes the stage files that this run did not name in `staged`, whose paths are relative to
// stageDir. Folders left empty are not removed.
void pruneStage(const fs::path& stageDir, const std::set<std::string>& staged) {
    for (const auto& path : listFiles(stageDir)) {
        if (staged.count(path) == 0) fs::remove(stageDir / path);
    }
}

}  // namespace

PackReport Packer::run(const PackerOptions& options) {
    PackReport report;
    Stamps stamps(options.outputDir / ".packer" / "stamps.tsv");
    ResourceBuilder builder(options, stamps);
    const std::vector<Resource> resources = builder.build();
    report.remade = builder.remade();

    std::vector<const Resource*> all;
    // These pointers, and the byte pointers taken from them below, stay valid only while
    // `resources` is neither changed nor destroyed.
    for (const auto& resource : resources) all.push_back(&resource);
    // This runs before the package and the mirrored folders are touched. A required file that
    // exists but is not marked for the package counts as absent.
    for (std::string_view required : kRequiredPackageFiles) {
        const bool found = std::any_of(resources.begin(), resources.end(),
                                       [&](const Resource& r) { return r.path == required && inPackage(r.ship); });
        if (!found) throw PackError("the package must hold " + std::string(required));
    }

    // The package, made again only when one of its files changed.
    const fs::path packageFile = options.outputDir / kPackageFile;
    // Covers the path and the CRC of each package file, so a rename counts as a change as much as
    // new bytes do. Resources outside the package do not affect it.
    Signature packageSignature;
    packageSignature.add("package");
    for (const Resource* resource : all) {
        if (inPackage(resource->ship)) packageSignature.add(resource->path).add(crc32Of(resource->bytes));
    }
    const std::string packageStamp(kPackageFile);
    std::error_code error;
    // The stamp alone is not enough: if someone deleted the package file, its stamp could still be
    // current. The error_code overload answers false for a file it cannot reach instead of
    // throwing.
    if (!stamps.isCurrent(packageStamp, packageSignature.value()) || !fs::is_regular_file(packageFile, error)) {
        const std::string package = PackageWriter::build(all, options.outputDir / ".packer" / "package.part");
        if (writeFileIfChanged(packageFile, package)) report.written.emplace_back(kPackageFile);
        // Recorded only after the write, so a build that throws does not mark the package as
        // current. A rebuild that gives the same bytes counts in `remade` but not in `written`.
        stamps.record(packageStamp, packageSignature.value());
        ++report.remade;
    }

    std::map<std::string, const std::string*> packageRoot;
    for (const Resource* resource : all) {
        if (inPackage(resource->ship)) {
            packageRoot[std::string(PackageWriter::kPrefix) + resource->path] = &resource->bytes;
        }
    }
    mirror(options.outputDir, std::string(kPackageRoot), packageRoot, report);

    ContentInput content;
    content.resources = all;
    content.packageFolders = PackageWriter::foldersOf(all);
    content.clientInfo = readFile(options.sourceDir / "content" / "clientinfo.txt");
    content.patchVersion = readFile(options.sourceDir / "content" / "patchversion.txt");
    content.clientVersion = options.clientVersion;
    const auto contentFiles = ContentWriter::build(content, options.outputDir / ".packer" / "downloadlist.part");
    // Holds pointers into contentFiles, which must therefore live until mirror returns.
    std::map<std::string, const std::string*> contentView;
    for (const auto& file : contentFiles) contentView[file.path] = &file.bytes;
    mirror(options.outputDir, std::string(kContentDir), contentView, report);

    pruneStage(builder.stageDir(), builder.staged());
    // The package's stamp goes in beside those of the staged files, so that the one just recorded
    // is among those kept.
    std::set<std::string> current{packageStamp};
    for (const auto& path : builder.staged()) current.insert("stage/" + path);
    stamps.keepOnly(current);
    stamps.save();
    return report;
}

}  // namespace glimora::packer
