// Tree views: an in-memory model of nodes with texts, images and the
// program's pointers, a selection, and the activation record.
#include <string>
#include <vector>

#include "platform/internal.h"
#include "platform/orvigrft.h"

namespace {

struct Node {
    int parent = 0;
    std::string text;
    int image = 0;
    void* data = nullptr;
    bool alive = true;
};

TREEVIEW_COLOURS gTreeColours = {0, 15, 9, 8};

}  // namespace

struct TREEVIEW {
    std::vector<Node> nodes;  // node n is nodes[n - 1]
    int selection = 0;
    bool active = false;
    int activity = 1;
    TREEVIEW_DESCRIPTOR descriptor{};
    const void* images = nullptr;
    int imageCount = 0;

    Node* Get(int n) {
        if (n <= 0 || n > static_cast<int>(nodes.size()) || !nodes[n - 1].alive) return nullptr;
        return &nodes[n - 1];
    }
    const Node* Get(int n) const { return const_cast<TREEVIEW*>(this)->Get(n); }
};

TREEVIEW* newTreeView_() { return new TREEVIEW; }

int addTreeViewItem_(TREEVIEW* tree, int parent, const TREEVIEW_ITEM* item) {
    if (!tree || !item) return 0;
    if (parent != 0 && !tree->Get(parent)) return 0;
    Node n;
    n.parent = parent;
    n.text = item->text ? item->text : "";
    n.image = item->image;
    n.data = item->data;
    tree->nodes.push_back(n);
    return static_cast<int>(tree->nodes.size());
}

int setTreeViewImages_(TREEVIEW* tree, const void* images, int count) {
    if (!tree) return -1;
    tree->images = images;
    tree->imageCount = count;
    return 0;
}

int getTreeViewColours_(TREEVIEW_COLOURS* colours) {
    if (!colours) return -1;
    *colours = gTreeColours;
    return 0;
}

int setTreeViewColours_(const TREEVIEW_COLOURS* colours) {
    if (!colours) return -1;
    gTreeColours = *colours;
    return 0;
}

int activateTreeView_(TREEVIEW* tree, const TREEVIEW_DESCRIPTOR* descriptor) {
    if (!tree || !descriptor) return -1;
    tree->descriptor = *descriptor;
    tree->active = true;
    return 0;
}

int setTreeViewActivity_(TREEVIEW* tree, int activity) {
    if (!tree) return -1;
    tree->activity = activity;
    return 0;
}

int Default_TreeView_Check_Event_Fct_(TREEVIEW* tree, int node, int, int) {
    if (!tree) return -1;
    if (tree->Get(node)) tree->selection = node;
    return 0;
}

int redrawTreeView_(TREEVIEW* tree) { return tree ? 0 : -1; }
int redrawTreeViewEx_(TREEVIEW* tree, int) { return tree ? 0 : -1; }
int updateTreeView_(TREEVIEW* tree) { return tree ? 0 : -1; }

int showTreeViewElement_(TREEVIEW* tree, int node, int select, int) {
    if (!tree || !tree->Get(node)) return -1;
    if (select) tree->selection = node;
    return 0;
}

int getTreeViewSelection_(TREEVIEW* tree) {
    if (!tree || !tree->Get(tree->selection)) return 0;
    return tree->selection;
}

int setTreeViewSelection_(TREEVIEW* tree, int node) {
    if (!tree || !tree->Get(node)) return -1;
    tree->selection = node;
    return 0;
}

int clearTreeViewSelection_(TREEVIEW* tree) {
    if (!tree) return -1;
    tree->selection = 0;
    return 0;
}

int getTreeViewElementAtPosition_(TREEVIEW* tree, int, int) { return tree ? 0 : -1; }

namespace {

void Remove_Subtree(TREEVIEW* tree, int node) {
    Node* n = tree->Get(node);
    if (!n) return;
    n->alive = false;
    for (int i = 1; i <= static_cast<int>(tree->nodes.size()); ++i)
        if (tree->nodes[i - 1].alive && tree->nodes[i - 1].parent == node) Remove_Subtree(tree, i);
}

}  // namespace

int removeTreeViewElement_(TREEVIEW* tree, int node) {
    if (!tree) return -1;
    if (node == 0) node = tree->selection;
    if (!tree->Get(node)) return -1;
    Remove_Subtree(tree, node);
    if (!tree->Get(tree->selection)) tree->selection = 0;
    return 0;
}

int deleteTreeView_(TREEVIEW* tree) {
    delete tree;
    return 0;
}

int Draw_TreeViewImage_(int, int, int, int) { return 0; }

int TreeView_Parent_(const TREEVIEW* tree, int node) {
    const Node* n = tree ? tree->Get(node) : nullptr;
    return n ? n->parent : 0;
}

int TreeView_First_Child_(const TREEVIEW* tree, int node) {
    if (!tree) return 0;
    for (int i = 1; i <= static_cast<int>(tree->nodes.size()); ++i)
        if (tree->nodes[i - 1].alive && tree->nodes[i - 1].parent == node) return i;
    return 0;
}

int TreeView_Next_Sibling_(const TREEVIEW* tree, int node) {
    const Node* n = tree ? tree->Get(node) : nullptr;
    if (!n) return 0;
    for (int i = node + 1; i <= static_cast<int>(tree->nodes.size()); ++i)
        if (tree->nodes[i - 1].alive && tree->nodes[i - 1].parent == n->parent) return i;
    return 0;
}

const char* TreeView_Text_(const TREEVIEW* tree, int node) {
    const Node* n = tree ? tree->Get(node) : nullptr;
    return n ? n->text.c_str() : nullptr;
}

void* TreeView_Data_(const TREEVIEW* tree, int node) {
    const Node* n = tree ? tree->Get(node) : nullptr;
    return n ? n->data : nullptr;
}
