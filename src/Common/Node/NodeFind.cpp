#include "Common/Node/NodeFind.h"

#include <vector>

engine::Node* NodeFind::FindNodeByNameBfs(engine::Node* root, std::string_view name) {
    if (!root) return nullptr;
    std::vector<engine::Node*> queue{root};
    for (size_t front = 0; front < queue.size(); ++front) {
        engine::Node* const node = queue[front];
        if (node->name() == name) return node;
        queue.insert(queue.end(), node->children().begin(), node->children().end());
    }
    return nullptr;
}
