/*
 * Feeds broken files to the loaders of layouts, particles, skeletons, sheets and fonts, and then
 * loads each such file of the real assets. Small wrappers give the five loaders one signature, so
 * a single helper can write a file, load it and check the refusal, the error count and the log. A
 * refused file must give null and name itself in the log, and must not bring the program down.
 */
#include <filesystem>

#include "SampleTest.h"
#include "engine/base/PropertyList.h"
#include "engine/layout/Layout.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Sheet.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/text/BitmapLabel.h"
#include "support/LogCapture.h"

namespace engine {
namespace {

using Loader = bool (*)(const std::string& file);

bool layout(const std::string& file) {
    return loadLayout(file);
}
bool particles(const std::string& file) {
    return ParticleSystem::create(file);
}
// The atlas stays the same good one, so that a failure can come only from the skeleton's own file.
bool skeleton(const std::string& file) {
    return Skeleton::create(file, "arm.atlas");
}
bool sheet(const std::string& file) {
    return Sheet::load(file) != nullptr;
}
bool font(const std::string& file) {
    return BitmapLabel::create(file);
}

class BrokenAssets : public SampleTest {
protected:
    // Writes the content under the current name and expects the load to fail, with at least one
    // error counted and a log that holds both the file's name and the reason.
    void expectRefusal(Loader load, const std::string& content, const char* reason) {
        const LogCapture log;
        files::replace(file, content);
        EXPECT_FALSE(load(file)) << content;
        EXPECT_GE(session.takeAssetErrors(), 1) << content;
        EXPECT_TRUE(log.contains(file) && log.contains(reason)) << log.text();
        file += "x";  // A file that parsed is remembered under its name.
    }

    // The folder comes first, since the file's path is made from it.
    TempDir folder;
    std::string file = folder.path() + "0";
};

TEST_F(BrokenAssets, ACutOffFileIsReportedAndGivesNull) {
    const std::pair<Loader, const char*> samples[] = {{layout, "widgets.csb"},
                                                      {particles, "burst.plist"},
                                                      {skeleton, "arm.json"},
                                                      {sheet, "tex/sheet.plist"},
                                                      {font, "blocks.fnt"}};
    for (const auto& [load, name] : samples) {
        const std::string whole = files::read(files::assetPath(name)).value();
        // Loads the whole sample first, so that the refusals after it are down to the cut and not
        // to the sample.
        EXPECT_TRUE(load(name));
        expectRefusal(load, whole.substr(0, whole.size() / 2), "");
        expectRefusal(load, "", "");
    }
}

TEST_F(BrokenAssets, AMalformedLayoutSaysWhatIsWrong) {
    const auto root = [](const std::string& fields) { return R"({"root": {)" + fields + "}}"; };
    expectRefusal(layout, "[]", "root");
    // Nesting this deep has to be refused by the parser, as following it by recursion could use up
    // the stack.
    expectRefusal(layout, std::string(100'000, '['), "JSON");
    expectRefusal(layout, root(R"("type": "slider")"), "slider");
    expectRefusal(layout, root(R"("type": "node", "position": [1])"), "position");
    // The number is valid JSON but far beyond what an int can hold.
    expectRefusal(layout, root(R"("type": "node", "z": 1e30)"), "\"z\"");
    expectRefusal(layout, root(R"("type": "panel", "colour": "#12345g")"), "colour");
    expectRefusal(layout, root(R"("type": "particles", "file": "absent.plist")"), "absent.plist");
    // The layout includes itself: the name is read here, before the helper writes the content
    // under it and then changes it. Loading must notice the circle instead of following it.
    expectRefusal(layout, root(R"("type": "layout", "file": ")" + file + '"'), "does not end");
    // The first numbers of the two keys go back from 5 to 1.
    expectRefusal(layout, root(R"("type": "node", "loop": {"tracks": [{"property": "x",
        "keys": [[5, 0, "linear"], [1, 0, "linear"]]}]})"),
                  "order");
}

TEST_F(BrokenAssets, ASkeletonMustHaveWhatItNames) {
    // A bone that names itself as its parent. The two cases below name a picture and a bone that
    // do not exist.
    expectRefusal(skeleton, R"({"bones": [{"name": "a", "parent": "a"}]})", "\"a\"");
    expectRefusal(skeleton,
                  R"({"bones": [{"name": "a"}], "slots": [{"bone": "a", "picture": "hat"}]})",
                  "hat");
    expectRefusal(skeleton, R"({"bones": [], "animations": {"x": {"bones":
        [{"target": "tail", "property": "x", "keys": [[0, 0, "linear"]]}]}}})",
                  "tail");
}

TEST_F(BrokenAssets, AMissingPictureLeavesAButtonThatIsBlankButThere) {
    files::replace(file, R"({"root": {"type": "button", "picture": "tex/sheet.plist#absent"}})");
    // Unlike a malformed layout, a missing picture still gives a node. It counts one error and
    // draws nothing.
    EXPECT_NE(session.add(loadLayout(file)), nullptr);
    EXPECT_EQ(session.takeAssetErrors(), 1);
    EXPECT_EQ(session.draw().quads, 0);
}

TEST(Package, EveryLayoutSheetFontParticleSystemAndSkeletonLoads) {
    Session session;
    int loaded = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(files::assetsDir())) {
        std::filesystem::path path = entry.path();
        const std::string name = path.lexically_relative(files::assetsDir());
        const std::string extension = path.extension();
        if (extension == ".csb") {
            EXPECT_TRUE(layout(name)) << name;
        } else if (extension == ".fnt") {
            EXPECT_TRUE(font(name)) << name;
        } else if (extension == ".atlas") {
            // A skeleton is found through its atlas and expects a .json file of the same name
            // beside it, so .json files are not loaded by themselves. The atlas's name was taken
            // before the path is changed here.
            EXPECT_TRUE(Skeleton::create(path.replace_extension(".json").string(), name)) << name;
        } else if (extension == ".plist") {
            // Sheets and particle systems share an extension, and only a sheet has "frames".
            const bool isSheet = PropertyList::load(name).value()["frames"].isPresent();
            EXPECT_TRUE(isSheet ? sheet(name) : particles(name)) << name;
        } else {
            continue;
        }
        ++loaded;
    }
    // Without this, an empty or wrong folder would pass as well.
    EXPECT_GT(loaded, 0);
    EXPECT_EQ(session.takeAssetErrors(), 0);
}

}  // namespace
}  // namespace engine
