/*
 * Creates the manager and fills the state that outlasts a single level. `of_init_app_data`
 * measures the screen and loads the switches, the identity and the wallet; `of_init_model` then
 * reads the configuration and builds the level list, without which `of_start` refuses every level.
 * The remaining methods work on that state, and the friends' ranking also copes with a level list
 * that is not there yet.
 */
#include "model/progress/CandyManager.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "Common/Audio.h"
#include "engine/audio/MusicPlayer.h"
#include "engine/base/Language.h"
#include "engine/scene/Director.h"
#include "model/board/CandyRadio.h"
#include "model/board/CandyScreen.h"
#include "model/progress/SavedValues.h"
#include "services/AppConfig.h"
#include "services/AssetText.h"
#include "services/PF.h"
#include "services/PFJava.h"

// Constructed during static initialisation, so the constructor must not rely on globals that other
// source files initialise at run time. What needs the screen waits for `of_init_app_data`.
CandyManager* const g = new CandyManager;
// Definitions within one file are initialised in order, so `g` is already set and both names point
// to the same object.
CandyManager* const pub_game = g;

namespace {

/// A screen is little when it is below this in both directions.
constexpr engine::Size kLittleScreenLimit{241, 321};

struct IdentityFile {
    const char* name;
    std::string CandyManager::*member;
};

// Loading and saving both walk this table, so a new identity field needs one row here to get both.
// The names are also the file names; renaming one loses touch with the saved value.
constexpr IdentityFile kIdentityFiles[] = {
    {"is_facebook_userid", &CandyManager::is_facebook_userid},
    {"is_facebook_username", &CandyManager::is_facebook_username},
    {"is_facebook_rank_string", &CandyManager::is_facebook_rank_string},
};

// Only the exact text "false" switches off, so an empty result counts as on, like the members'
// defaults.
bool read_switch(const std::string& file) {
    return saved::read(file, {.judge = saved::whole_if(saved::is_flag_text)}) != "false";
}

/// A name, or the player's rank among friends.
constexpr std::uintmax_t kMostIdentityBytes = 1 << 20;

/// Any text may be a name, even none.
bool is_identity(std::string_view /*text*/) {
    return true;
}

// A type other than the two bomb kinds falls back to `second_same`, so an unknown number never
// reaches the board.
int read_same_bomb_type(const std::string& config) {
    const int type = PF::keyint(config, "app_same_bomb_type");
    const bool makes_bombs =
        type == SameBombType::double_bombs || type == SameBombType::single_bombs;
    return makes_bombs ? type : SameBombType::second_same;
}

}  // namespace

CandyManager::CandyManager() : is_developer_folder(PELMORANK_DEVELOPER_LEVEL_FOLDER) {}
CandyManager::~CandyManager() = default;

void CandyManager::of_init_app_data() {
    pub_dialog_count = 0;
    pub_finish_count = 0;
    pub_pause_count = 0;

    pub_visible_size = engine::director().visibleSize();
    pub_scale_w480 = pub_visible_size.width / 480;
    pub_scale_w640 = pub_visible_size.width / 640;
    pub_scale_h800 = pub_visible_size.height / 800;

    // The values go to `Audio` and also stay here, because `play_music` checks `ib_music` itself.
    ib_music = read_switch("ib_music");
    ib_sound = read_switch("ib_sound");
    Audio::GetInstance()->SetEffectEnabled(ib_sound);
    Audio::GetInstance()->SetBgEnabled(ib_music);

    for (const auto& [name, member] : kIdentityFiles)
        this->*member =
            saved::read(name, {.judge = saved::whole_if(is_identity), .most = kMostIdentityBytes});

    PF::seed_random(static_cast<long>(PFJava::of_get_time_seconds()));
    pub_magic->of_load();
    pub_task->of_load();
    pub_language = static_cast<int>(engine::currentLanguage());
}

void CandyManager::of_init_model(std::string model) {
    is_model = std::move(model);

    const std::string config = asset_text::read(app_config::kFile);
    for (const char* const key : {"ib_use_line_movie", "app_same_bomb_type"}) {
        asset_text::require_key(app_config::kFile, config, key);
    }
    ib_use_line_movie = PF::key_format(config, "ib_use_line_movie") == "true";
    app_same_bomb_type = read_same_bomb_type(config);

    // The order matters: the list is built first, the player's progress is loaded into it, and the
    // highest opened level and the group info are refreshed last, as `of_open_next` also does
    // after opening a level.
    pub_stage = std::make_unique<CandyStage>();
    pub_stage->of_init(asset_text::read("screen/stages_" + is_model));
    pub_stage->of_load_stage();
    pub_stage->of_set_max_stage_index();
    pub_stage->of_refresh_group_info();
}

bool CandyManager::is_little_screen() const {
    // Both sides must be below the limit: 240 by 320 is little, 240 by 400 is not.
    return pub_visible_size.height < kLittleScreenLimit.height &&
           pub_visible_size.width < kLittleScreenLimit.width;
}

void CandyManager::play_music(const std::string& file) const {
    if (ib_music) engine::music::play(file, /*loop=*/true);
}

FaceBookUser CandyManager::of_facebook_get_id_by_score(long score) const {
    for (const FaceBookUser& user : pub_facebook_users) {
        if (user.score == score) return user;
    }
    return {};
}

void CandyManager::of_facebook_save_data() const {
    for (const auto& [name, member] : kIdentityFiles) PF::save_string(name, this->*member);
}

void CandyManager::of_facebook_refresh_order_by_current() {
    // Without a level list the player's progress counts as 0.
    const int progress = pub_stage ? pub_stage->of_get_opened_index_max() : 0;
    for (FaceBookUser& user : pub_facebook_users) {
        if (user.id == is_facebook_userid) user.score = progress;
    }
    // Sorted after the score is entered, or the player would keep the old rank. The order itself
    // is defined by the comparison of `FaceBookUser`.
    std::sort(pub_facebook_users.begin(), pub_facebook_users.end(), std::greater<>());
}
