#include "app/DataFolder.h"

#include <algorithm>
#include <iterator>

#include "engine/base/Log.h"

namespace {

/// The files that the game saves, each given whole or by what its name begins with.
struct SaveName {
    std::string_view name;
    bool isBeginning = false;
};

constexpr SaveName kSaveNames[] = {
    {"candy_magic_save.100"},
    {"signed_days_count"},
    {"star_gift_award"},
    {"today_task_", true},
    {"tolva_candy_save2_", true},
    {"group_played_", true},
    {"TIGER_BUY_TIMES"},
    {"ib_music"},
    {"ib_sound"},
    {"is_facebook_userid"},
    {"is_facebook_username"},
    {"is_facebook_rank_string"},
    {"user_data_kv.txt"},
};

std::string inUse(const std::string& folder) {
    return "the data folder " + folder + " is in use by another running copy of the game";
}

/// The player deleted the folder while this game ran, and started another on it.
void sayLost(const std::string& folder) {
    engine::log(
        "the data folder %s was deleted, and another running copy of the game has made it "
        "anew: this one saves nothing more",
        folder.c_str());
}

}  // namespace

bool DataFolder::isSave(std::string_view name) {
    return std::any_of(std::begin(kSaveNames), std::end(kSaveNames), [name](const SaveName& save) {
        return save.isBeginning ? name.starts_with(save.name) : name == save.name;
    });
}

std::optional<engine::files::FolderLock> DataFolder::lock(std::string& trouble) {
    engine::files::Refusal refusal;
    auto lock = engine::files::FolderLock::take(engine::files::dataDir(),
                                                {.isSave = isSave, .onLost = sayLost}, refusal);
    if (!lock) trouble = refusal.inUse ? inUse(refusal.folder) : refusal.reason;
    return lock;
}
