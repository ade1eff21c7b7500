// Any bytes as a sheet, a bitmap font, a layout, a particle system and a skeleton: each reader
// gives null and reports why, or gives something that can be played and drawn.

#include <cstdint>
#include <cstdlib>

#include "engine/base/AssetCache.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/layout/Layout.h"
#include "engine/layout/Timeline.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/ImageFile.h"
#include "engine/render/Sheet.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/text/BitmapLabel.h"
#include "harness/Session.h"

namespace {

using namespace engine;

constexpr const char* kInput = "input";
constexpr const char* kSheet = R"(<plist><dict><key>texture</key><string>p.png</string>
    <key>frames</key><dict><key>a</key><array><integer>0</integer><integer>0</integer>
    <integer>8</integer><integer>8</integer></array></dict></dict></plist>)";

/// A package with what the input may refer to, and a small screen.
struct Stage {
    Stage() {
        setLogSink({});
        const auto font = files::read(files::assetPath("fonts/font_normal.ttf"));
        files::setAssetsDir(package.path());
        files::replace(files::assetPath("fonts/font_normal.ttf"), font.value());
        files::replace(files::assetPath("sheet"), kSheet);
        savePng(Image::filled(32, 32, kWhite), files::assetPath("p.png"));
    }

    /// Shows a node unless it is null, which must have been reported.
    template <class T>
    T* show(T* node) {
        if (session.takeAssetErrors() == 0 && !node) std::abort();
        return session.add(node);
    }

    TempDir package;
    Session session{{.size = {16, 16}}};
};

void animate(Skeleton& skeleton) {
    skeleton.setSkin("a");
    skeleton.setMix("a", "b", 1);
    skeleton.setAnimation("a", false);
    skeleton.addAnimation("b", true);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Stage stage;
    files::replace(files::assetPath(kInput), {reinterpret_cast<const char*>(data), size});

    stage.show(Sheet::load(kInput) ? Node::create() : nullptr);
    stage.show(ParticleSystem::create(kInput));
    if (Label* const label = stage.show(BitmapLabel::create(kInput))) label->setText("a0é");
    if (Skeleton* const skeleton = stage.show(Skeleton::create(kInput, "sheet")))
        animate(*skeleton);
    if (Node* const root = stage.show(loadLayout(kInput))) {
        Timeline* const timeline = Timeline::load(kInput);
        if (!timeline->play("Show", Timeline::Repeat::Loop)) timeline->playFrom(0);
        root->run(timeline);
    }
    stage.session.takeAssetErrors();

    for (const float seconds : {0.1f, 1.f, 1000.f}) {
        stage.session.step(seconds);
        if (!stage.session.scene().children().empty()) stage.session.draw();
    }
    stage.session.scene().removeAllChildren();
    clearAssetCaches();
    return 0;
}
