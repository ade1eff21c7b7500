#include "Common/Data/Parser.h"

#include "Common/Convert.h"

void Parser::ParseInt(const std::string& text, int& value) {
    value = Convert::ToInt32(text);
}

void Parser::ParseFloat(const std::string& text, float& value) {
    value = Convert::ToFloat(text);
}

void Parser::ParseString(const std::string& text, std::string& value) {
    value = text;
}

void Parser::ParseBoolean(const std::string& text, bool& value) {
    value = text != "0" && Convert::ToBoolean(text);
}
