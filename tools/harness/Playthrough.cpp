/*
 * Plays an opened level by turns of waiting and acting until it ends, runs too long or stops
 * responding. `waitForTurn` steps the session until the player is up, and `playTurns` then reads
 * the result, declines an offer or calls `takeTurn`, where a lesson goes before the player's own
 * choice. The report and the count of fruitless turns are not reset, so each game needs its own
 * Playthrough.
 */
#include "harness/Playthrough.h"

#include <cmath>
#include <utility>

#include "model/progress/CandyManager.h"

namespace {

constexpr double kThinkingSeconds = 1;
constexpr int kMostMoves = 1000;
constexpr double kMostSeconds = 3600;
/// No motion outlasts the board's last timed step by this long.
constexpr double kMostIdleSeconds = 30;
constexpr int kMostFruitlessTurns = 50;

}  // namespace

std::optional<Turn> lessonTurn(const PanelGame& view) {
    const CandyScreen& board = *view.screen;
    if (!board.helping_magic_gaming.empty()) {
        return Turn{board.helping_magic_gaming, board.helping_magic_gaming_points};
    }
    if (!board.ib_help) return std::nullopt;
    // Any touch puts a picture away.
    if (view.has_picture_lesson()) return Turn{"", {{0, 0}, {0, 0}}};
    // `make` reads the first two cells of a swap, so a shorter list gives no turn.
    if (board.help_points.size() < 2) return std::nullopt;
    return Turn{"", board.help_points};
}

const char* nameOf(GameResult result) {
    // Looked up by the enum's value, so the order must match `GameResult`.
    constexpr const char* kNames[] = {"won", "lost", "refused", "endless", "stuck"};
    return kNames[static_cast<int>(result)];
}

GameReport Playthrough::play(int level) {
    return session_.open(level) ? playOpened() : report_;
}

GameReport Playthrough::playOpened() {
    start_ = session_.elapsed();
    session_.skipIntro();
    report_.result = playTurns();
    report_.score = session_.goals().score;
    report_.stars = report_.result == GameResult::won ? session_.goals().stars : 0;
    report_.seconds = std::round((session_.elapsed() - start_) * 100) / 100;
    return report_;
}

GameResult Playthrough::playTurns() {
    while (waitForTurn()) {
        if (session_.isOver()) {
            return session_.goals().is_passed() ? GameResult::won : GameResult::lost;
        }
        // Tested after the end panel, so a game that is won on the last allowed move still counts
        // as won.
        if (isEndless()) break;

        session_.run(kThinkingSeconds);
        if (session_.isContinueOffered()) {
            session_.tapNamed("button_close");
            // A declined offer counts as fruitless, so one that keeps coming back ends the game at
            // the 51st turn.
            if (++fruitlessTurns_ > kMostFruitlessTurns) break;
        } else if (session_.isBoardOpen() && !takeTurn()) {
            break;
        }
    }
    return isEndless() ? GameResult::endless : GameResult::stuck;
}

bool Playthrough::isEndless() const {
    return report_.moves >= kMostMoves || session_.elapsed() - start_ >= kMostSeconds;
}

/// False when the player's turn is not going to come.
bool Playthrough::waitForTurn() {
    const PanelGame& view = session_.view();
    double lastBusy = session_.elapsed();
    while (!session_.awaitsPlayer()) {
        const double now = session_.elapsed();
        // Pending actions or rolling wheels restart the idle time. If they end at 100 seconds, the
        // wait is given up just after 130.
        if (!view.panel_back->actions().empty() || view.wheels_rolling > 0) lastBusy = now;
        if (now - lastBusy > kMostIdleSeconds || now - start_ >= kMostSeconds) return false;
        session_.step();
    }
    return true;
}

/// False when the player can do nothing with the board.
bool Playthrough::takeTurn() {
    if (report_.disagreement.empty()) report_.disagreement = session_.disagreement();
    // The callback is emptied before it is called, so it runs once.
    if (onFirstTurn) std::exchange(onFirstTurn, nullptr)();

    std::optional<Turn> turn = lessonTurn(session_.view());
    if (!turn) turn = player_.choose(session_.board(), session_.goals());
    if (!turn) return false;

    // Read before the turn, since a rise, say from 4 to 5, is the sign that a swap was accepted.
    const long streak = session_.goals().swap_streak;
    make(*turn);
    if (session_.goals().swap_streak > streak) {
        ++report_.moves;
        fruitlessTurns_ = 0;
    }
    return ++fruitlessTurns_ <= kMostFruitlessTurns;
}

void Playthrough::make(const Turn& turn) {
    if (turn.booster.empty()) {
        session_.swap(turn.cells[0], turn.cells[1]);
        return;
    }
    const CandyMagicOne& booster = g->pub_magic->of_get_magic(turn.booster);
    session_.tapBooster(turn.booster);
    for (const CellPoint cell : turn.cells) {
        // Asked again before each cell, as the booster may be finished before the list is.
        if (booster.ib_doing) session_.tapCell(cell);
    }
    // A booster that these cells did not suit is put back.
    if (booster.ib_doing) session_.tapBooster(turn.booster);
}
