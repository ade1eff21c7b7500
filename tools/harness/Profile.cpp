/*
 * Resets the objects that the game keeps for the whole process, and prepares the progress and
 * level list held by `g`. After `forget`, `load` or `reach` has to build the model before a level
 * can be given another file.
 */
#include "harness/Profile.h"

#include <filesystem>
#include <memory>
#include <stdexcept>

#include "Common/Audio.h"
#include "Common/Data/CfgGeneral.h"
#include "Common/Data/ConfigLoader.h"
#include "Common/Data/TableAudio.h"
#include "Common/Data/TableGeneral.h"
#include "Common/Data/TableSensitiveWord.h"
#include "Common/Data/UserDataKv.h"
#include "Common/Multilanguage.h"
#include "Common/Vibration.h"
#include "Common/Window/UiBaseWindow.h"
#include "dialog/UiShopEnergy.h"
#include "dialog/UiShopGold.h"
#include "engine/base/Files.h"
#include "engine/base/RefCounted.h"
#include "model/progress/CandyManager.h"

namespace profile {
namespace {

/// Makes the object anew where it is, since the game holds on to its address.
template <typename T>
void renew(T* object) {
    // Destroying first lets go of what the old object owned.
    std::destroy_at(object);
    std::construct_at(object);
}

/// Windows that were opened stay listed after they close, for as long as the process lives.
void closeWindows() {
    auto& open = UiBaseWindow::m_Instances;
    while (!open.empty()) {
        UiBaseWindow* const window = *open.begin();
        // The entry goes before its window is deleted, and the loop starts from the beginning each
        // time, so it holds no iterator that a destructor could invalidate.
        open.erase(open.begin());
        delete window;
    }
}

}  // namespace

void forget() {
    // Windows go first, while the objects their destructors may use are still whole.
    closeWindows();
    renew(g);
    renew(UserDataKv::GetInstance());
    renew(Audio::GetInstance());
    renew(ConfigLoader::GetInstance());
    renew(CfgGeneral::GetInstance());
    renew(TableGeneral::GetInstance());
    renew(TableAudio::GetInstance());
    renew(TableSensitiveWord::GetInstance());
    renew(Multilanguage::GetInstance());
    renew(Vibration::GetInstance());
    renew(UiShopGold::GetInstance());
    renew(UiShopEnergy::GetInstance());
    // Comes last, to collect what the steps above released.
    engine::RefCounted::collect();
}

void load() {
    g->of_init_app_data();
    g->of_init_model("001");
}

void reach(int level, int stars) {
    g->of_init_model("001");
    CandyStage& stages = *g->pub_stage;
    for (int index = 0; index < level; ++index) {
        stages.pub_points.at(index).ib_opened = true;
        // For level 3 with three stars, indices 0 and 1 get 3 and index 2 is open with 0.
        stages.pub_points[index].pub_stars = index + 1 < level ? stars : 0;
    }
    stages.of_refresh_group_info();
    stages.of_set_max_stage_index();
    stages.of_save_stage();
}

void useLevelFile(int level, const std::string& path) {
    // Before the model is built there is no list, which throws like an unknown level.
    if (!g->pub_stage || !g->pub_stage->is_valid_index(level - 1)) {
        throw std::out_of_range("the level list has no level " + std::to_string(level));
    }
    // An absolute path stands for itself wherever an asset is named.
    g->pub_stage->pub_points[level - 1].is_file = std::filesystem::absolute(path);
}

void useLevelText(int level, std::string_view text) {
    const std::string path = engine::files::dataDir() + "level_" + std::to_string(level);
    // Each level has one file, so a second text for it replaces the first.
    if (!engine::files::replace(path, text)) throw std::runtime_error("cannot write " + path);
    useLevelFile(level, path);
}

}  // namespace profile
