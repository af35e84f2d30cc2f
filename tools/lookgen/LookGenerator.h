// LookGenerator: the look's content files, made the same way every time: the human clips
// (Animators/Human/<clip>.anim.json), the figure meshes (Resources/Meshes/Figures), the palette's
// materials (Resources/Materials/Looks and Resources/BurnedMaterial.json) and the look templates
// (Templates/Looks). docs/looks.md tells how to dress a template with them.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace lookgen {

struct GeneratedFile {
    std::string path;  // under the content folder
    std::string text;
};

class LookGenerator {
public:
    static std::vector<GeneratedFile> Generate();
    // Writes the files under the content folder; false, with `error`, when one cannot be written.
    static bool Write(const std::vector<GeneratedFile>& files, const std::filesystem::path& content,
                      std::string& error);
};

}  // namespace lookgen
