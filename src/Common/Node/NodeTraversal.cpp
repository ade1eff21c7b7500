#include "Common/Node/NodeTraversal.h"

#include <vector>

void NodeTraversal::TraverseAll(engine::Node* root,
                                const std::function<void(engine::Node*)>& visit) {
    if (!root) return;
    std::vector<engine::Node*> stack{root};
    while (!stack.empty()) {
        engine::Node* const node = stack.back();
        stack.pop_back();
        stack.insert(stack.end(), node->children().begin(), node->children().end());
        visit(node);
    }
}
