#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "model/board/CandyCell.h"
#include "model/progress/CandyMagic.h"
#include "model/progress/CandyStage.h"
#include "model/progress/CandyTask.h"
#include "services/bridge/FaceBookUser.h"

class CandyRadio;
class CandyScreen;
class CandyTarget;

/// The state of the running game: the player's profile, the level list and the current level.
/// Scenes take no arguments, so whatever one has to tell the next passes through here.
class CandyManager {
public:
    // What starting or opening a level gives.
    static constexpr int kDone = 1;
    static constexpr int kRefused = -1;
    /// What a scene logs for a refused level: its number is wrong, or its data is faulty.
    static constexpr const char* kRefusedMessage = "关卡序号不正确或关卡数据有问题!";

    CandyManager();
    ~CandyManager();

    // The level pack (`model`) and its configuration.

    std::string is_model;
    bool ib_use_line_movie = false;  ///< Line pieces are plain fruit under a moving overlay.
    int app_same_bomb_type = 1;      ///< A `SameBombType`.
    std::unique_ptr<CandyStage> pub_stage;
    /// A level found in this folder replaces the packaged one. It is a build setting; "" is off.
    std::string is_developer_folder;

    // The current level.

    int pub_level = 0;        ///< Its number, from 1.
    int pub_moves_total = 0;  ///< No limit when below 1.
    int pub_moves_left = 0;
    int pub_time_total = 0;  ///< In seconds; 0 when the level has a move limit.
    int pub_time_left = 0;
    /// The board and the goals. A level's scene is still on stage when retry or next replaces them,
    /// so it keeps a share of its own and does not come back here for them.
    std::shared_ptr<CandyScreen> pub_screen;
    std::shared_ptr<CandyTarget> pub_target;
    std::unique_ptr<CandyRadio> pub_radio;           ///< The chances of what falls in.
    std::unique_ptr<CandyRadio> pub_radio_egg;       ///< The chances of what an egg hatches.
    std::unique_ptr<CandyRadio> pub_radio_egg_good;  ///< The same for a luck piece.
    int pub_goon_count = 0;                          ///< Continue offers shown in this game.
    int pub_fail_count = 0;                          ///< Losses since another level was started.
    int pub_last_level = -1;                         ///< The level that was last started.
    std::string is_magic_buying;                     ///< The booster that the level's shop sells.

    // The player.

    std::unique_ptr<CandyMagic> pub_magic = std::make_unique<CandyMagic>();
    std::unique_ptr<CandyTask> pub_task = std::make_unique<CandyTask>();
    bool ib_sound = true;
    bool ib_music = true;
    std::string is_facebook_userid;
    std::string is_facebook_username;
    std::string is_facebook_rank_string;
    std::vector<FaceBookUser> pub_facebook_users;

    // The device, as `of_init_app_data` found it.

    int pub_language = 0;      ///< An `engine::Language`.
    float pub_scale_w480 = 0;  ///< The visible width over 480.
    float pub_scale_h800 = 0;  ///< The visible height over 800.
    float pub_scale_w640 = 0;  ///< The visible width over 640: the scale of dialogs and panels.
    engine::Size pub_visible_size;

    // Counted since start-up.

    int pub_dialog_count = 0;      ///< Dialogs that are open now.
    int pub_finish_count = 0;      ///< Level-end panels.
    int pub_pause_count = 0;       ///< Pause dialogs.
    int pub_goon_video_count = 0;  ///< Continues paid for with a video.
    int pub_map_init_count = 0;    ///< Times the world map was built.

    /// Start-up: measures the screen, seeds the random numbers and reads the player's profile.
    void of_init_app_data();
    /// Reads the configuration, and the level list of a pack with the player's progress in it.
    void of_init_model(std::string model);

    /// Sets up the level at a position of the list. Refused when there is none, which changes
    /// nothing, or when it has no text, which leaves no board, goals or spawn chances.
    int of_start(int index);
    int of_next();
    int of_retry();
    /// After a win, opens the next level unless a door is shut. The caller saves the progress.
    int of_open_next();

    /// The next piece to fall in at a spawn point; none elsewhere, or when its generator rests.
    std::optional<CandyCell> of_create_cell_new(int row, int column);

    /// A screen too small for tutorials and for the marker's walk.
    bool is_little_screen() const;
    /// Loops a track, if music is on.
    void play_music(const std::string& file) const;

    /// The first friend with that score, or a blank one.
    FaceBookUser of_facebook_get_id_by_score(long score) const;
    void of_facebook_save_data() const;
    /// Enters the player's own progress among the friends and ranks them again.
    void of_facebook_refresh_order_by_current();

    /// A place to hand out coins or open levels while developing.
    void of_set_test_data() {}

private:
    std::string of_read_level_file(const std::string& path, size_t shortest_override) const;
    void of_drop_level();
    void of_read_limits(const std::string& level_text);
    void of_build_level(const std::string& level_text, const std::string& layout_text);
    void of_drop_lesson_without_booster();
};

/// The one manager, made when the library is loaded and never freed.
extern CandyManager* const g;
extern CandyManager* const pub_game;
