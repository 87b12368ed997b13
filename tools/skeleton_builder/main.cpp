// Builds the children's skeletons, atlases and pages from their rig and their exported parts.
#include "picture_exporter/error.h"
#include "skeleton_builder/skeleton_json.h"

#include <fstream>

namespace {

namespace fs = std::filesystem;

void write(const fs::path& path, const std::string& text)
{
    // The flush pushes the buffered text out before the stream is tested. Without it, a full disk
    // could go unnoticed until the destructor, which reports nothing.
    if (!(std::ofstream(path) << text << std::flush))
        throw art::Error("can't write {}", path.string());
}

void build(const fs::path& rigFile, const fs::path& parts, const fs::path& out)
{
    const rig::Rig rig = rig::readRig(rigFile);
    const rig::Pages pages(rig, parts);

    // The rig is read and all its parts are packed by now, so an unreadable rig or part stops the
    // run before the output folder is touched.
    fs::create_directories(out);
    pages.save(out);
    for (const rig::Skeleton& skeleton : rig.skeletons) {
        write(out / (skeleton.name + ".json"), rig::jsonOf(skeleton, pages));
        write(out / (skeleton.name + ".atlas"), pages.atlasOf(skeleton));
    }
}

} // namespace

int main(int argc, char** argv)
{
    try {
        if (argc != 4)
            throw art::Error("usage: skeleton_builder SKELETONS.rig PARTS_FOLDER OUT_FOLDER");
        build(argv[1], argv[2], argv[3]);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
