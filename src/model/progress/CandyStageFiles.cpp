#include <algorithm>
#include <functional>
#include <map>

#include "model/progress/CandyManager.h"
#include "model/progress/CandyStage.h"
#include "model/progress/SavedValues.h"
#include "services/PF.h"

namespace {

using Fields = std::vector<std::string>;

constexpr size_t kStageFields = 2;
constexpr size_t kGroupFields = 8;
constexpr size_t kProgressFields = 6;
constexpr size_t kShortestProgress = 10;
/// A line of a level takes 69 bytes at the most: room for some fifteen thousand levels.
constexpr std::uintmax_t kMostProgressBytes = 1 << 20;

std::vector<Fields> split_lines(const std::string& text) {
    std::vector<Fields> lines;
    for (const std::string& line : PF::spilt(text, "\n")) lines.push_back(PF::spilt(line, ","));
    return lines;
}

/// A line without a file still holds a place in the list, but takes no number.
std::vector<CandyStagePoint> read_levels(const std::string& section) {
    std::vector<CandyStagePoint> levels;
    int number = 0;
    for (const Fields& fields : split_lines(section)) {
        CandyStagePoint& level = levels.emplace_back();
        if (fields.size() < kStageFields) continue;
        level.pub_number = ++number;
        level.ib_opened = fields[0] == "true";
        level.is_file = fields[1];
    }
    return levels;
}

CandyStageGroup read_group(const Fields& fields) {
    return {.ib_opened = fields[0] == "true",
            .pub_level_first = PF::to_int(fields[1]),
            .pub_level_last = PF::to_int(fields[2]),
            .pub_stars_need = PF::to_int(fields[7]),
            .is_tex_opened = fields[3],
            .is_tex_locked = fields[4],
            .is_tex_title = fields[5],
            .is_tex_back = fields[6]};
}

std::string progress_file() {
    return "tolva_candy_save2_" + g->is_model;
}

/// Progress never locks a level that the stage list has opened.
void read_progress(const Fields& fields, CandyStagePoint& level) {
    if (fields[1] == "true") level.ib_opened = true;
    level.pub_stars = std::clamp(PF::to_int(fields[2]), 0, CandyStagePoint::kMostStars);
    level.pub_score_max = PF::to_long(fields[3]);
    level.pub_reserved = PF::to_int(fields[4]);
    if (fields[5] == "true") level.ib_reserved = true;
}

/// Whether a line holds what `progress_line` writes, whatever its level's number.
bool is_written_line(const Fields& fields) {
    if (fields.size() < kProgressFields) return false;
    const std::string& stars = fields[2];
    return saved::is_flag_text(fields[1]) && stars.size() == 1 && stars[0] >= '0' &&
           stars[0] <= '0' + CandyStagePoint::kMostStars && saved::is_number(fields[3]) &&
           saved::is_number(fields[4]) && saved::is_flag_text(fields[5]);
}

/// Whole when it has a line for each level of the list and every line is one that
/// `progress_line` writes for it. A level's line twice, or one of a level beyond the list, is
/// damage: the reader takes the later line, or none, and the next save loses the other.
saved::Verdict judge_progress(std::string_view text, const std::vector<CandyStagePoint>& levels) {
    // How many more lines the writer writes of each number: a level whose line in the list names
    // no file has the number 1 too.
    std::map<std::string, int, std::less<>> lines_left;
    for (const CandyStagePoint& level : levels) ++lines_left[PF::tostring(level.pub_number)];

    const std::vector<Fields> lines = split_lines(std::string(text));
    for (const Fields& fields : lines) {
        if (!is_written_line(fields)) return saved::Verdict::damaged;
        const auto left = lines_left.find(fields[0]);
        if (left == lines_left.end() || left->second == 0) return saved::Verdict::damaged;
        --left->second;
    }
    return lines.size() < levels.size() ? saved::Verdict::incomplete : saved::Verdict::whole;
}

std::string progress_line(const CandyStagePoint& level) {
    return PF::tostring(level.pub_number) + "," + saved::flag_text(level.ib_opened) + "," +
           PF::tostring(level.pub_stars) + "," + PF::tostring(level.pub_score_max) + "," +
           PF::tostring(level.pub_reserved) + "," + saved::flag_text(level.ib_reserved);
}

}  // namespace

void CandyStage::of_init(const std::string& text) {
    pub_group_selected = 0;
    pub_group_level_first = 0;
    pub_group_level_last = 1;

    // Even an empty section has one line, so there always is a first level.
    pub_points = read_levels(PF::key_format(text, "stage"));
    pub_points.front().ib_opened = true;

    for (const Fields& fields : split_lines(PF::key_format(text, "group"))) {
        if (fields.size() >= kGroupFields) pub_groups.push_back(read_group(fields));
    }
    of_refresh_group_info();
}

void CandyStage::of_load_stage() {
    const auto judge = [this](std::string_view text) { return judge_progress(text, pub_points); };
    // A damaged file is read as any other: a line with too few fields or of a number beyond the
    // list is skipped, and a field that is not a number reads as 0.
    const std::string text =
        saved::read(progress_file(), {.judge = judge, .most = kMostProgressBytes});
    if (text.size() < kShortestProgress) return;
    for (const Fields& fields : split_lines(text)) {
        if (fields.size() < kProgressFields) continue;
        const int number = PF::to_int(fields[0]);
        if (number < 1 || !is_valid_index(number - 1)) continue;
        read_progress(fields, pub_points[number - 1]);
    }
}

void CandyStage::of_save_stage() const {
    std::string text;
    for (const CandyStagePoint& level : pub_points) {
        if (!text.empty()) text += "\n";
        text += progress_line(level);
    }
    PF::save_string(progress_file(), text);
}
