#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "services/PF.h"

/// Writes the level text of a board that a test draws, top row first:
///
///     LevelPicture(R"(. .  0  .
///                     0 0| .  B
///                     . .j .  #
///                     . .  .  .)").set("moves_total", 5).screen("bar", "0,0,0,1").text()
///
/// Each word is a cell. Its first character says what is there:
///
///     0-5  a colour          .  a filler colour    *  a random colour    _  nothing
///     @    a same piece      O  a wheel            #  a hole             $  a chocolate source
///     A-E  stones            F  an oil stone       H, I  chocolate       J, K  move stones
///     N    a bug             X, Y  goods           G, M  anchor of a pie bomb, of a stone_20 block
///
/// Fillers are the colours 2 to 5, laid so that they offer no match and no move, which leaves 0 and
/// 1 for the case itself. Further characters add to the cell, a layer for each repeat:
///
///     -  row line    |  column line    b  bomb    f  fish    e  egg    k  luck
///     s  +5 seconds  m  +5 moves       j  jelly   l  lock    o  oil    c  coin    w  wind
///     t7  a bomb timer of 7 moves      /1  the second colour 1
///
/// The level has six colours. A board has at least four rows, so holes top up a lower picture.
class LevelPicture {
public:
    explicit LevelPicture(std::string_view picture);

    /// Adds a record or a whole section to the level text. It overrides what the picture implies.
    template <class T>
    LevelPicture& set(std::string_view key, const T& value) {
        records_ += PF::create_key(key, value);
        return *this;
    }

    /// Adds a record to the "screen" section: "bar", "from", "road", "new", "exit" and the like.
    LevelPicture& screen(std::string_view key, std::string_view value);

    std::string text() const;

    /// The words of the picture; row 0 is its last line.
    const StringMatrix& cells() const { return cells_; }

private:
    StringMatrix cells_;
    std::string records_;
    std::string screen_records_;
};
