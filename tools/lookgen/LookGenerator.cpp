/*
 * Builds the generated files in memory as pairs of path and text, and puts them on disk in a
 * separate step. Generate runs each source list (clips, figure styles, paints, looks) through its
 * matching text function and sets a path relative to the content folder beside the result. Write
 * takes such a list and joins each path to the folder it is given.
 */
#include "tools/lookgen/LookGenerator.h"

#include <fstream>

#include "engine/render/Mesh.h"
#include "tools/lookgen/ClipFile.h"
#include "tools/lookgen/FigureMesh.h"
#include "tools/lookgen/HumanClips.h"
#include "tools/lookgen/Looks.h"
#include "tools/lookgen/MeshFile.h"
#include "tools/lookgen/Palette.h"
#include "tools/lookgen/SkeletonMesh.h"

namespace lookgen {

std::vector<GeneratedFile> LookGenerator::Generate() {
    std::vector<GeneratedFile> files;
    for (const ClipSpec& clip : HumanClips())
        files.push_back({"Animators/Human/" + clip.name + ".anim.json", ClipFileText(clip)});
    for (const FigureStyle& style : FigureStyles())
        files.push_back(
            {"Resources/Meshes/Figures/" + style.name + ".json", MeshFileText(*BuildFigureMesh(style))});
    files.push_back({"Resources/Meshes/Figures/Skeleton.json", MeshFileText(*BuildSkeletonMesh())});
    // PaintAsset also names the material inside the templates, so the file written here and the
    // reference to it stay in step.
    for (const Paint& paint : Palette())
        files.push_back({"Resources/" + PaintAsset(paint.name) + ".json", MaterialText(paint.color)});
    files.push_back({std::string("Resources/") + kBurnedMaterial + ".json", MaterialText(BurnedColor())});
    for (const auto& [name, root] : Looks())
        files.push_back({"Templates/Looks/" + name + ".json", TemplateText(root)});
    return files;
}

bool LookGenerator::Write(const std::vector<GeneratedFile>& files, const std::filesystem::path& content,
                          std::string& error) {
    // Stops at the first file that fails; those written before it stay on disk.
    for (const GeneratedFile& file : files) {
        const std::filesystem::path path = content / file.path;
        std::error_code ec;
        // The error code only keeps this call from throwing. If the folder is really missing, the
        // stream below fails to open and the check on it reports the path.
        std::filesystem::create_directories(path.parent_path(), ec);
        std::ofstream out(path, std::ios::binary);
        out << file.text;
        if (!out) {
            error = "cannot write " + path.string();
            return false;
        }
    }
    return true;
}

}  // namespace lookgen
