// Tree views: an in-memory model of nodes that point to the program's
// items, a selection, and their place in a sheet.
#include <string>
#include <vector>

#include "platform/internal.h"
#include "platform/orvigrft.h"

namespace {

struct Node {
    int parent = 0;
    TREEVIEW_ITEM* item = nullptr;
    bool alive = true;
};

TREEVIEW_COLOURS gTreeColours = {{0, 15, 9, 8, 7, 0, 15, 0, 0, 0}};

}  // namespace

struct TREEVIEW {
    std::vector<Node> nodes;  // node n is nodes[n - 1], in the order added
    int selection = 0;
    int activity = 1;
    TREEVIEW_DESCRIPTOR descriptor{};
    TREEVIEW_ELEMENT event{};

    const Node* Get(int n) const {
        if (n <= 0 || n > static_cast<int>(nodes.size()) || !nodes[n - 1].alive) return nullptr;
        return &nodes[n - 1];
    }
    Node* Get(int n) { return const_cast<Node*>(static_cast<const TREEVIEW*>(this)->Get(n)); }

    bool Open(int n) const {
        const Node* node = Get(n);
        return node && node->item && (node->item->flags & TREEVIEW_OPEN);
    }

    // Visible nodes in display order: depth first, children of open nodes.
    void Visible(int parent, int depth, std::vector<std::pair<int, int>>& out) const {
        for (int i = 1; i <= static_cast<int>(nodes.size()); ++i) {
            if (!nodes[i - 1].alive || nodes[i - 1].parent != parent) continue;
            out.push_back({i, depth});
            if (Open(i)) Visible(i, depth + 1, out);
        }
    }

    int Position(int handle) const {
        std::vector<std::pair<int, int>> v;
        Visible(0, 0, v);
        for (size_t i = 0; i < v.size(); ++i)
            if (v[i].first == handle) return static_cast<int>(i);
        return -1;
    }
};

namespace orvi {

// A tree event from the script: the routine of the tree's descriptor, or
// the default handling.  -> the code for the sheet (0: none), -1 refused.
int Tree_Event(TREEVIEW* tree, int handle, int event) {
    if (!tree || !tree->Get(handle)) return -1;
    tree->event = {tree->Get(handle)->item, handle, tree->Position(handle)};
    TREEVIEW_EVENT_FCT fct = tree->descriptor.eventFct;
    return fct ? fct(tree, &tree->event, event, 0)
               : Default_TreeView_Check_Event_Fct_(tree, &tree->event, event, 0);
}

}  // namespace orvi

using namespace orvi;

TREEVIEW* newTreeView_() { return new TREEVIEW; }

int addTreeViewItem_(TREEVIEW* tree, int parent, TREEVIEW_ITEM* item) {
    if (!tree || !item) return 0;
    if (parent != 0 && !tree->Get(parent)) return 0;
    Node n;
    n.parent = parent;
    n.item = item;
    tree->nodes.push_back(n);
    return static_cast<int>(tree->nodes.size());
}

int setTreeViewImages_(TREEVIEW_DESCRIPTOR* d, int slotCount, const void* slots, int imageCount,
                       const void* images) {
    if (!d) return -1;
    d->slotCount = slotCount;
    d->slots = slots;
    d->imageCount = imageCount;
    d->images = images;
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

int activateTreeView_(TREEVIEW* tree, const TREEVIEW_DESCRIPTOR* d) {
    if (!tree || !d) return -1;
    tree->descriptor = *d;
    Sheet* s = Current_Sheet();
    if (!s) return 0;
    for (int h : s->elements)
        if (Element* e = Find(h); e && e->kind == Kind::Tree && e->tree == tree) {
            e->code = d->firstCode;
            return 0;
        }
    Element* e = Add_Element(Kind::Tree, d->x1, d->y1);
    if (!e) return -1;
    e->x2 = d->x2;
    e->y2 = d->y2;
    e->code = d->firstCode;
    e->tree = tree;
    return 0;
}

int setTreeViewActivity_(TREEVIEW* tree, int activity) {
    if (!tree) return -1;
    tree->activity = activity;
    return 0;
}

int Default_TreeView_Check_Event_Fct_(TREEVIEW* tree, TREEVIEW_ELEMENT* element, int event, int) {
    if (!tree || !element) return 0;
    Node* n = tree->Get(element->handle);
    if (!n) return 0;
    if (event & 3) tree->selection = element->handle;
    if ((event & 2) && n->item) n->item->flags ^= TREEVIEW_OPEN;
    return 0;
}

int redrawTreeView_(TREEVIEW* tree) { return tree ? 0 : -1; }

int redrawTreeViewEx_(TREEVIEW* tree, const TREEVIEW_DESCRIPTOR* d) {
    if (!tree) return -1;
    if (d) {
        tree->descriptor = *d;
        // The view is drawn where the descriptor places it.
        for (Element& e : St().elements)
            if (e.alive && e.kind == Kind::Tree && e.tree == tree) {
                e.x = d->x1;
                e.y = d->y1;
                e.x2 = d->x2;
                e.y2 = d->y2;
            }
    }
    return 0;
}

const TREEVIEW_DESCRIPTOR* TreeView_Descriptor_(const TREEVIEW* tree) { return tree ? &tree->descriptor : nullptr; }

int updateTreeView_(TREEVIEW* tree, int, int, int) { return tree ? 0 : -1; }

int showTreeViewElement_(TREEVIEW* tree, int handle, int select, int) {
    if (!tree) return -1;
    if (select == 0) return tree->Get(tree->selection) ? 0 : -1;
    if (!tree->Get(handle)) return -1;
    tree->selection = handle;
    // Showing an item opens the items above it.
    for (int p = tree->Get(handle)->parent; p != 0 && tree->Get(p); p = tree->Get(p)->parent)
        if (tree->Get(p)->item) tree->Get(p)->item->flags |= TREEVIEW_OPEN;
    return 0;
}

int getTreeViewSelection_(TREEVIEW* tree, TREEVIEW_ELEMENT* out) {
    if (!tree || !tree->Get(tree->selection)) {
        if (out) *out = {nullptr, 0, -1};
        return 0;
    }
    if (out) *out = {tree->Get(tree->selection)->item, tree->selection, tree->Position(tree->selection)};
    return tree->selection;
}

int setTreeViewSelection_(TREEVIEW* tree, TREEVIEW_ITEM*, int handle, int) {
    if (!tree || !tree->Get(handle)) return -1;
    tree->selection = handle;
    return 0;
}

int clearTreeViewSelection_(TREEVIEW* tree) {
    if (!tree) return -1;
    tree->selection = 0;
    return 0;
}

int getTreeViewElementAtPosition_(TREEVIEW* tree, int position) {
    if (!tree || position < 0) return 0;
    std::vector<std::pair<int, int>> v;
    tree->Visible(0, 0, v);
    return position < static_cast<int>(v.size()) ? v[position].first : 0;
}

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
    // Removed nodes at the end are forgotten: a tree rebuilt again and
    // again does not grow, and their handles are given out anew.
    while (!tree->nodes.empty() && !tree->nodes.back().alive) tree->nodes.pop_back();
    if (!tree->Get(tree->selection)) tree->selection = 0;
    return 0;
}

int deleteTreeView_(TREEVIEW* tree) {
    if (!tree) return -1;
    // A sheet that shows the tree forgets it.
    for (Element& e : St().elements)
        if (e.tree == tree) e.tree = nullptr;
    delete tree;
    return 0;
}

// Nothing is painted; the draw log records the symbol and its place.
int Draw_TreeViewImage_(int symbol, int x, int y, int background) {
    Log_Drawing("treeimage " + std::to_string(symbol) + " at " + std::to_string(x) + "," + std::to_string(y) +
                " background " + std::to_string(background));
    return 0;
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
    return n && n->item ? (n->item->text ? n->item->text : "") : nullptr;
}

TREEVIEW_ITEM* TreeView_Item_(const TREEVIEW* tree, int node) {
    const Node* n = tree ? tree->Get(node) : nullptr;
    return n ? n->item : nullptr;
}

std::string TreeView_Lines_(const TREEVIEW* tree, int symbols) {
    if (!tree) return "";
    std::vector<std::pair<int, int>> v;
    tree->Visible(0, 0, v);
    std::string out;
    for (auto [h, depth] : v) {
        out += std::string(2 * depth, ' ');
        out += TreeView_First_Child_(tree, h) == 0 ? "  " : (tree->Open(h) ? "- " : "+ ");
        out += TreeView_Text_(tree, h);
        out += "  [" + std::to_string(h) + "]";
        if (symbols && TreeView_Item_(tree, h)) out += " <" + std::to_string(TreeView_Item_(tree, h)->image) + ">";
        if (h == tree->selection) out += " *";
        out += "\n";
    }
    return out;
}
