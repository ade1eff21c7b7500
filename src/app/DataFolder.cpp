#include "app/DataFolder.h"

#include <algorithm>
#include <iterator>

#include "engine/base/Log.h"

namespace {

/// What follows the beginning of a save's name, when the name is made of two parts.
enum class Rest {
    /// Nothing: the name is whole.
    none,
    /// A day stamp, year, month and day: "20260615".
    day,
    /// A number: the level model ("001"), a group of levels on the map ("0").
    number,
};

/// The files that the game saves, each by its whole name or by its beginning and what follows.
struct SaveName {
    std::string_view name;
    Rest rest = Rest::none;
};

constexpr size_t kDayDigits = 8;

constexpr SaveName kSaveNames[] = {
    {"candy_magic_save.100"},
    {"signed_days_count"},
    {"star_gift_award"},
    {"today_task_", Rest::day},
    {"tolva_candy_save2_", Rest::number},
    {"group_played_", Rest::number},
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

bool isNumber(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool fits(const SaveName& save, std::string_view name) {
    if (save.rest == Rest::none) return name == save.name;
    if (!name.starts_with(save.name)) return false;
    const std::string_view rest = name.substr(save.name.size());
    return isNumber(rest) && (save.rest == Rest::number || rest.size() == kDayDigits);
}

/// The player deleted the folder, or its lock, while this game ran: another copy of the game
/// then holds it, or may have saved there and ended.
void sayLost(const std::string& folder) {
    engine::log(
        "the data folder %s, or its lock, was deleted while this copy of the game ran, and "
        "another copy may have saved there since: this one saves nothing more",
        folder.c_str());
}

}  // namespace

bool DataFolder::isSave(std::string_view name) {
    return std::any_of(std::begin(kSaveNames), std::end(kSaveNames),
                       [name](const SaveName& save) { return fits(save, name); });
}

std::optional<engine::files::FolderLock> DataFolder::lock(std::string& trouble) {
    engine::files::Refusal refusal;
    auto lock = engine::files::FolderLock::take(engine::files::dataDir(),
                                                {.isSave = isSave, .onLost = sayLost}, refusal);
    if (!lock) trouble = refusal.inUse ? inUse(refusal.folder) : refusal.reason;
    return lock;
}
