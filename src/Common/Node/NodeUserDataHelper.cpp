#include "Common/Node/NodeUserDataHelper.h"

#include "Common/Node/KeyValueGroupParser.h"

KeyValueGroup NodeUserDataHelper::GetKvg(const engine::Node* node) {
    const std::vector<KeyValueGroup> groups = KeyValueGroupParser::Parse(node->customProperty());
    return groups.empty() ? KeyValueGroup() : groups.front();
}
