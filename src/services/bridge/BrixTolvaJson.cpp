// Reads the JSON answers of the platform services.

#include <algorithm>
#include <functional>
#include <optional>

#include <rapidjson/document.h>

#include "services/bridge/BrixTolva.h"

namespace {

using rapidjson::Value;

/// A null value when the text is not JSON. Parses without recursion, so that no depth of nesting
/// overflows the stack.
rapidjson::Document parse(const std::string& text) {
    rapidjson::Document document;
    // Reads up to the first NUL character, so anything behind one is ignored.
    document.Parse<rapidjson::kParseIterativeFlag>(text.c_str());
    return document;
}

/// Null unless `object` is an object with that member.
const Value* member(const Value& object, const char* name) {
    // `FindMember` demands an object. The test also lets callers pass on the null value of a
    // failed parse. The pointer returned leads into the document and is valid only while that
    // lives.
    if (!object.IsObject()) return nullptr;
    const auto found = object.FindMember(name);
    return found == object.MemberEnd() ? nullptr : &found->value;
}

std::optional<std::string> text_member(const Value& object, const char* name) {
    const Value* value = member(object, name);
    if (!value || !value->IsString()) return std::nullopt;
    return std::string(value->GetString(), value->GetStringLength());
}

std::optional<FaceBookUser> read_rank(const Value& entry) {
    const Value* score = member(entry, "score");
    const Value* user = member(entry, "user");
    // `IsInt` refuses 1.5, "7" in quotes and 3000000000, which does not fit an int. A `user` that
    // is no object fails at the next step, in `text_member`.
    if (!score || !score->IsInt() || !user) return std::nullopt;
    const auto id = text_member(*user, "id");
    const auto name = text_member(*user, "name");
    if (!id || !name) return std::nullopt;
    return FaceBookUser{*id, *name, score->GetInt()};
}

}  // namespace

std::vector<FaceBookUser> BrixTolva::of_parse_ranks(const std::string& text) {
    // Empty text becomes {"data":}, which is not JSON, and so yields an empty list.
    const rapidjson::Document document = parse("{\"data\":" + text + "}");
    const Value* entries = member(document, "data");
    if (!entries || !entries->IsArray()) return {};

    std::vector<FaceBookUser> ranks;
    for (const Value& entry : entries->GetArray()) {
        if (auto rank = read_rank(entry)) ranks.push_back(std::move(*rank));
    }
    // Compares scores alone, and the order of equal scores is unspecified.
    std::sort(ranks.begin(), ranks.end(), std::greater<>());
    return ranks;
}

void BrixTolva::of_parse_id_name(std::string& id, std::string& name) {
    const rapidjson::Document user = parse(getInstance()->invokeBrix(PlatOp::plat_get_user, ""));
    const auto user_id = text_member(user, "uid");
    const auto user_name = text_member(user, "name");
    // Both are checked before either is written, so the caller's id and name cannot come from
    // different users.
    if (!user_id || !user_name) return;
    id = *user_id;
    name = *user_name;
}
