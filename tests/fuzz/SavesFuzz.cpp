// Any bytes in the save files: the profile loads, can be played with, and saves what it reads back.

#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/base/Clock.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "harness/TempDir.h"
#include "model/progress/CandyManager.h"
#include "services/PF.h"

namespace {

// Writes one fuzzed text into all the save files, loads the profile from them, and checks that
// saving, loading and saving again gives the same bytes. Afterwards it plays a little on the
// loaded profile and checks the ranges of the results. Clock, time zone and random seed are fixed,
// so a crash can be repeated.
constexpr double kNoonOn5March2015 = 1'425'556'800;
// One of these names carries a day, which has to match the day that the clock is set to.
constexpr const char* kSaveFiles[] = {"candy_magic_save.100", "signed_days_count",
                                      "tolva_candy_save2_", "today_task_20150305",
                                      "star_gift_award"};
constexpr const char* kStageList =
    "[stage]true,a\nfalse,b\nfalse,c\nfalse,d[stage][group]true,1,2,,,,,4\nfalse,3,9,,,,,8[group]";

struct Saves {
    Saves() {
        wallet.of_load();
        task.of_load();
        // The stage list is set up before the saved progress is loaded on top of it.
        stage.of_init(kStageList);
        stage.of_load_stage();
    }

    /// Saves everything and gives the bytes of the files.
    std::string save() const {
        wallet.of_save();
        task.of_save();
        stage.of_save_stage();
        std::string bytes;
        for (const char* name : kSaveFiles) bytes += PF::read_string(name);
        return bytes;
    }

    CandyMagic wallet;
    CandyTask task;
    CandyStage stage;
};

void require(bool holds) {
    if (!holds) std::abort();
}

void play(CandyMagic& wallet) {
    wallet.of_get_life_second_string();
    wallet.of_get_tiger_second_string();
    wallet.of_get_discount_second_string();
    wallet.is_tiger_enabeld();
    wallet.is_discount_enabled();
    wallet.of_send_push_second();
    wallet.of_cal_other_second(false, false, false);
    wallet.of_use_magic("hammer");

    const int day = wallet.of_everyday_signed_do();
    // Either -1 or a day from 1 to 7 is accepted.
    require(day == -1 || (day >= 1 && day <= 7));
    wallet.of_use_life_do();
    require(wallet.pub_life >= 0);
}

void play(CandyStage& stage) {
    stage.of_refresh_group_info();
    require(stage.is_valid_index(stage.of_get_max_index()));
    require(stage.of_get_star_count_all() >= 0 && stage.of_get_star_count_all() <= 12);
    if (stage.of_can_open_next(2)) stage.of_open_level(2);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    // The folder outlives a single run, so the loop below has to replace the files each time.
    static const TempDir folder;
    setenv("TZ", "UTC0", 1);
    engine::setLogSink({});
    engine::files::setDataDir(folder.path());
    engine::clock::set(kNoonOn5March2015);
    PF::seed_random(1);

    // The readers skip what is not theirs, so one text serves as every file.
    const std::string text(data, data + size);
    for (const char* name : kSaveFiles) engine::files::replace(folder.path() + name, text);

    // The first save turns the raw input into the game's own form, so the comparison is between
    // two saves and not with the input. The temporary has written its files before the second
    // Saves loads them.
    const std::string saved = Saves().save();
    Saves saves;
    require(saves.save() == saved);

    play(saves.wallet);
    play(saves.stage);
    ++saves.task.today_real_play;
    return 0;
}
