// Every quoted #include under src/ against the layers the build declares: a
// file may include files of its own layer and of the layers its library
// links, nothing else; and within a layer, not the folders the build puts
// above the file's own. The link check of the build cannot see a header-only
// include (a canvas header reaching the model, say); this reads the sources.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/temp_home.h"

namespace {

namespace fs = std::filesystem;

struct Layer {
    std::string name;
    std::vector<std::string> dirs;  // relative to the source root, e.g. "src/game/world"
    std::set<std::string> uses;     // layers linked, directly or through others
};

std::vector<std::string> split(std::string const& text, char sep) {
    std::vector<std::string> parts;
    std::stringstream in(text);
    std::string part;
    while (std::getline(in, part, sep))
        if (!part.empty()) parts.push_back(part);
    return parts;
}

// "name:dir,dir:used,used|..." as the build writes it.
std::vector<Layer> parseLayers(std::string const& table) {
    std::vector<Layer> layers;
    for (std::string const& entry : split(table, '|')) {
        std::size_t const a = entry.find(':');
        std::size_t const b = entry.find(':', a + 1);
        Layer layer;
        layer.name = entry.substr(0, a);
        layer.dirs = split(entry.substr(a + 1, b == std::string::npos ? std::string::npos : b - a - 1), ',');
        if (b != std::string::npos)
            for (std::string const& u : split(entry.substr(b + 1), ',')) layer.uses.insert(u);
        layers.push_back(std::move(layer));
    }
    return layers;
}

// "from:above,above|..." as the build writes it: files in `from` include
// nothing from the folders above.
std::map<std::string, std::set<std::string>> parseFolderRules(std::string const& table) {
    std::map<std::string, std::set<std::string>> rules;
    for (std::string const& entry : split(table, '|')) {
        std::size_t const a = entry.find(':');
        if (a == std::string::npos) continue;
        for (std::string const& above : split(entry.substr(a + 1), ',')) rules[entry.substr(0, a)].insert(above);
    }
    return rules;
}

std::string generic(fs::path const& p) { return p.lexically_normal().generic_string(); }

// The layer of the folder holding the file, null when the folder has none.
Layer const* layerOf(std::vector<Layer> const& layers, fs::path const& root, fs::path const& file) {
    std::string const dir = generic(file.parent_path().lexically_relative(root));
    for (Layer const& layer : layers)
        if (std::find(layer.dirs.begin(), layer.dirs.end(), dir) != layer.dirs.end()) return &layer;
    return nullptr;
}

// Each fault as "file:line: what", with paths relative to the root. An
// include that names no file under src/ (a generated or system header) is
// not checked.
std::vector<std::string> findFaults(fs::path const& root, std::vector<Layer> const& layers,
                                    std::map<std::string, std::set<std::string>> const& folderRules = {}) {
    std::vector<std::string> faults;
    static std::regex const includeLine(R"(^\s*#\s*include\s*"([^"]+)\")");
    fs::path const src = root / "src";
    std::vector<fs::path> files;
    for (auto const& entry : fs::recursive_directory_iterator(src)) {
        if (!entry.is_regular_file()) continue;
        std::string const ext = entry.path().extension().string();
        if (ext == ".h" || ext == ".cpp") files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    for (fs::path const& file : files) {
        std::string const name = generic(file.lexically_relative(root));
        Layer const* own = layerOf(layers, root, file);
        if (!own) {
            faults.push_back(name + ": its folder belongs to no layer");
            continue;
        }
        std::ifstream in(file);
        std::string line;
        int number = 0;
        while (std::getline(in, line)) {
            ++number;
            std::smatch m;
            if (!std::regex_search(line, m, includeLine)) continue;
            fs::path target = src / m[1].str();
            if (!fs::exists(target)) target = file.parent_path() / m[1].str();
            if (!fs::exists(target)) continue;
            Layer const* theirs = layerOf(layers, root, target);
            if (theirs == own) {
                std::string const from = generic(file.parent_path().lexically_relative(root));
                std::string const to = generic(target.parent_path().lexically_relative(root));
                auto const rule = folderRules.find(from);
                if (rule != folderRules.end() && rule->second.count(to))
                    faults.push_back(name + ":" + std::to_string(number) + ": " + from + " includes \"" + m[1].str() +
                                     "\" of " + to + ", a folder above it");
                continue;
            }
            if (!theirs || own->uses.count(theirs->name)) continue;
            faults.push_back(name + ":" + std::to_string(number) + ": the " + own->name + " layer includes \"" +
                             m[1].str() + "\" of the " + theirs->name + " layer");
        }
    }
    return faults;
}

std::string joined(std::vector<std::string> const& lines) {
    std::string text;
    for (std::string const& l : lines) text += l + "\n";
    return text;
}

TEST(LayerIncludesTest, TheBuildDeclaresTheLayersBottomToTop) {
    std::vector<Layer> const layers = parseLayers(TARROWBY_LAYER_TABLE);
    ASSERT_GE(layers.size(), 2u);
    EXPECT_EQ(layers.front().name, "core");
    EXPECT_EQ(layers.back().name, "app");
    // A layer uses only layers declared before it.
    for (std::size_t i = 0; i < layers.size(); ++i)
        for (std::string const& used : layers[i].uses) {
            auto const at = std::find_if(layers.begin(), layers.end(), [&](Layer const& l) { return l.name == used; });
            ASSERT_NE(at, layers.end()) << used;
            EXPECT_LT(at - layers.begin(), static_cast<std::ptrdiff_t>(i)) << layers[i].name << " uses " << used;
        }
}

TEST(LayerIncludesTest, NoSourceFileIncludesALayerItsLibraryDoesNotLink) {
    std::vector<std::string> const faults = findFaults(TARROWBY_SOURCE_DIR, parseLayers(TARROWBY_LAYER_TABLE),
                                                       parseFolderRules(TARROWBY_FOLDER_RULES));
    EXPECT_TRUE(faults.empty()) << joined(faults);
}

// The same check on a small tree: an include upward or sideways is found,
// also between folders of one layer, one downward or within the layer is
// not, and a file in a folder of no layer is named.
TEST(LayerIncludesTest, APlantedUpwardIncludeIsFound) {
    fs::path const root = testsupport::makeTempDir("layers");
    auto write = [&](std::string const& path, std::string const& text) {
        fs::create_directories((root / path).parent_path());
        std::ofstream(root / path) << text;
    };
    write("src/core/rng.h", "#pragma once\n");
    write("src/gfx/canvas.h", "#pragma once\n#include \"core/rng.h\"\n");
    write("src/game/audio/sound.h", "#pragma once\n");
    write("src/game/world.h", "#pragma once\n#include \"core/rng.h\"\n#include \"game/world/tile.h\"\n");
    write("src/game/world/tile.h", "#pragma once\n  #  include \"gfx/canvas.h\"\n");
    write("src/game/world/tile.cpp", "#include \"tile.h\"\n#include \"game/audio/sound.h\"\n#include \"generated/x.h\"\n");
    write("src/stray/lost.h", "#pragma once\n");
    write("src/game/gui/rect.h", "#pragma once\n");
    write("src/game/gui/button.h", "#pragma once\n#include \"game/gui/rect.h\"\n#include \"game/view/panel.h\"\n");
    write("src/game/view/panel.h", "#pragma once\n#include \"game/gui/rect.h\"\n#include \"game/states/menu.h\"\n");
    write("src/game/states/menu.h", "#pragma once\n#include \"game/view/panel.h\"\n#include \"game/gui/rect.h\"\n");
    std::vector<Layer> const layers =
        parseLayers("core:src/core|model:src/game,src/game/world:core|audio:src/game/audio:core|gfx:src/gfx:core|"
                    "view:src/game/gui,src/game/view,src/game/states:core,gfx");
    std::map<std::string, std::set<std::string>> const rules =
        parseFolderRules("src/game/gui:src/game/view,src/game/states|src/game/view:src/game/states");
    EXPECT_EQ(findFaults(root, layers, rules),
              (std::vector<std::string>{
                  "src/game/gui/button.h:3: src/game/gui includes \"game/view/panel.h\" of src/game/view, a folder "
                  "above it",
                  "src/game/view/panel.h:3: src/game/view includes \"game/states/menu.h\" of src/game/states, a "
                  "folder above it",
                  "src/game/world/tile.cpp:2: the model layer includes \"game/audio/sound.h\" of the audio layer",
                  "src/game/world/tile.h:2: the model layer includes \"gfx/canvas.h\" of the gfx layer",
                  "src/stray/lost.h: its folder belongs to no layer",
              }));
}

}  // namespace
