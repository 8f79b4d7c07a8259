// A fixed number of ready-made nodes on the effect layer, hidden while they are free.
#pragma once

#include "engine/core/run_state.h"
#include "shell/engine_names.h"
#include "shell/layer_manager.h"

#include <algorithm>
#include <vector>

namespace bw {

// The base of a pool's manager, which gives `pool_size` and `make_item()`. The items are made on first use.
template <class Manager, class Item>
class NodePool {
public:
    using ItemPtr = std::shared_ptr<Item>;

    static void init() { state() = {}; }
    static bool has_inited() { return !slots().empty(); }
    // A slot is null while it is busy.
    static const std::vector<ItemPtr>& slots() { return state().slots; }

    static void init_pool()
    {
        if (has_inited())
            return;
        for (int made = 0; made < Manager::pool_size; ++made) {
            const ItemPtr item = Manager::make_item();
            item->set_visible(false);
            LayerManager::get_layer_effect()->add_child(item);
            state().items.emplace_back(item);
            state().slots.push_back(item);
        }
    }

    // Null when all are busy.
    static ItemPtr get_useable_item()
    {
        init_pool();
        for (ItemPtr& slot : state().slots) {
            if (slot)
                return std::exchange(slot, nullptr);
        }
        return nullptr;
    }

protected:
    // The step that ends an item's sequence.
    static engine::Action release(Item& item)
    {
        return act::call([&item] {
            item.set_visible(false);
            if (const auto slot = std::ranges::find(state().slots, ItemPtr()); slot != state().slots.end())
                *slot = std::static_pointer_cast<Item>(item.shared_from_this());
        });
    }

private:
    struct State {
        std::vector<OwnedNode<Item>> items;
        std::vector<ItemPtr> slots;
    };

    static State& state() { return engine::run_state<State>(); }
};

} // namespace bw
