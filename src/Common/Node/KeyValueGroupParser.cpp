#include "Common/Node/KeyValueGroupParser.h"

#include <utility>

namespace {

enum class State { Name, KeyStart, Key, BeforeValue, Value, AfterValue, Escape, AfterGroup };

/// A carriage return is an ordinary character.
bool isBlank(char character) {
    return character == ' ' || character == '\n' || character == '\t';
}

class Reader {
public:
    void read(char character) {
        const bool insideValue = state_ == State::Value || state_ == State::Escape;
        if (insideValue || !isBlank(character)) state_ = next(character);
    }

    std::vector<KeyValueGroup> takeGroups() { return std::move(groups_); }

private:
    State next(char character) {
        switch (state_) {
            case State::Name:
                if (character != '(') return keep(character, State::Name);
                group_.m_Name = takeBuffer();
                return State::KeyStart;
            case State::KeyStart:
                return keep(character, State::Key);
            case State::Key:
                if (character != '=') return keep(character, State::Key);
                key_ = takeBuffer();
                return State::BeforeValue;
            case State::BeforeValue:
                return character == '"' ? State::Value : state_;
            case State::Value:
                if (character == '\\') return State::Escape;
                if (character != '"') return keep(character, State::Value);
                group_.m_Values[key_] = takeBuffer();
                return State::AfterValue;
            case State::Escape:
                return keep(character, State::Value);
            case State::AfterValue:
                if (character != ')') return character == ',' ? State::KeyStart : state_;
                groups_.push_back(std::exchange(group_, {}));
                return State::AfterGroup;
            case State::AfterGroup:
                return character == ';' ? State::Name : state_;
        }
        return state_;
    }

    State keep(char character, State following) {
        buffer_ += character;
        return following;
    }

    std::string takeBuffer() { return std::exchange(buffer_, {}); }

    State state_ = State::Name;
    std::string buffer_;
    std::string key_;
    KeyValueGroup group_;
    std::vector<KeyValueGroup> groups_;
};

}  // namespace

std::vector<KeyValueGroup> KeyValueGroupParser::Parse(const std::string& text) {
    Reader reader;
    for (const char character : text) reader.read(character);
    return reader.takeGroups();
}
