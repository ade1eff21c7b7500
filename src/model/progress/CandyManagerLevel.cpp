#include <utility>

#include "engine/base/Assets.h"
#include "engine/base/Log.h"
#include "model/board/CandyRadio.h"
#include "model/board/CandyScreen.h"
#include "model/board/CandyTarget.h"
#include "model/progress/CandyManager.h"
#include "model/progress/SavedValues.h"
#include "services/AssetText.h"
#include "services/PF.h"

namespace {

constexpr const char* kLayoutSuffix = "_standard1.tmx";
/// A layout's root element, and its end.
constexpr const char* kLayoutStart = "<map";
constexpr const char* kLayoutEnd = "</map>";
constexpr size_t kShortestLevel = 20;
constexpr size_t kShortestLevelOverride = 31;
constexpr size_t kShortestLayoutOverride = 21;

/// Logs what is wrong with a packaged level text or layout; false when it is cut off, and would
/// give a board other than its author made. A level need not have a layout.
bool is_whole(const std::string& path, const std::string& text) {
    if (!path.ends_with(kLayoutSuffix)) {
        if (!asset_text::check(path, text)) return false;
        // One too short is refused anyway; a longer one would be played without a board.
        if (text.size() >= kShortestLevel) asset_text::require_key(path, text, "screen");
        return true;
    }
    if (text.find(kLayoutStart) == std::string::npos || text.find(kLayoutEnd) != std::string::npos)
        return true;
    engine::reportAssetError(path, "cut off before the end of its map");
    return false;
}

std::unique_ptr<CandyRadio> read_chances(const std::string& level_text, const char* section) {
    return std::make_unique<CandyRadio>(PF::key(level_text, section));
}

}  // namespace

int CandyManager::of_start(int index) {
    engine::log("CandyManager::of_start");
    if (!pub_stage || !pub_stage->is_valid_index(index)) return kRefused;
    of_drop_level();

    const CandyStagePoint point = pub_stage->pub_points[index];
    std::string level_text = of_read_level_file(point.is_file, kShortestLevelOverride);
    const std::string layout_text =
        of_read_level_file(point.is_file + kLayoutSuffix, kShortestLayoutOverride);
    if (level_text.size() < kShortestLevel) return kRefused;

    pub_level = index + 1;
    if (pub_level != pub_last_level) pub_fail_count = 0;
    pub_last_level = pub_level;
    pub_stage->of_refresh_group_selected_by_level(pub_level);
    of_read_limits(level_text);

    // Under another name the tutorial's section is not found.
    if (is_little_screen()) PF::replaceall(level_text, "[help]", "[--help]");
    of_build_level(level_text, layout_text);
    pub_target->score_max = point.pub_score_max;

    pub_magic->of_set_level_config(level_text);
    pub_goon_count = 0;
    of_drop_lesson_without_booster();
    return kDone;
}

int CandyManager::of_next() {
    return of_start(pub_level);
}

int CandyManager::of_retry() {
    return of_start(pub_level - 1);
}

int CandyManager::of_open_next() {
    if (!pub_stage || !pub_stage->of_can_open_next(pub_level)) return kRefused;

    const int next_index = pub_level;
    const bool was_opened = std::exchange(pub_stage->pub_points[next_index].ib_opened, true);
    pub_stage->of_refresh_group_info();
    pub_stage->of_set_max_stage_index();
    if (!was_opened && !is_little_screen()) {
        pub_stage->ib_girl_move = true;
        pub_stage->pub_new_opened_index = next_index;
    }
    return kDone;
}

std::string CandyManager::of_read_level_file(const std::string& path,
                                             size_t shortest_override) const {
    if (!is_developer_folder.empty()) {
        std::string text = PF::read_string(is_developer_folder, path);
        if (text.size() >= shortest_override) return text;
    }
    // A broken one is as none: a level is then refused, and a layout left out.
    std::string text = PF::read_asset_string(path);
    return is_whole(path, text) ? text : "";
}

void CandyManager::of_drop_level() {
    pub_screen.reset();
    pub_target.reset();
    pub_radio.reset();
    pub_radio_egg.reset();
    pub_radio_egg_good.reset();
}

void CandyManager::of_read_limits(const std::string& level_text) {
    pub_moves_total = saved::count(level_text, "moves_total");
    pub_time_total = pub_moves_total > 0 ? 0 : saved::count(level_text, "time_total");
    pub_moves_left = pub_moves_total;
    pub_time_left = pub_time_total;
}

void CandyManager::of_build_level(const std::string& level_text, const std::string& layout_text) {
    pub_screen = std::make_shared<CandyScreen>(level_text, layout_text);
    pub_screen->app_same_bomb_type = app_same_bomb_type;

    pub_target = std::make_shared<CandyTarget>(level_text);
    pub_target->target_jelly = pub_screen->of_cal_jelly();
    pub_target->target_list = pub_target->of_get_target_list();

    pub_radio = read_chances(level_text, "radio");
    pub_radio_egg = read_chances(level_text, "radio_egg");
    pub_radio_egg_good = read_chances(level_text, "radio_egg_good");
}

/// A lesson waits until its booster is used, so a player who has none could never leave it.
void CandyManager::of_drop_lesson_without_booster() {
    std::string& booster = pub_screen->helping_magic_gaming;
    if (booster.empty() || pub_magic->of_get_magic(booster).of_get_count_usable() >= 1) return;
    booster.clear();
    pub_screen->ib_help = false;
}
