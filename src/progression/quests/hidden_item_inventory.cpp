/*
 * Looks up an item's count without adding entries for unknown ids.
 */
#include "progression/quests/hidden_item_inventory.h"

int32_t HiddenItemInventory::Count(std::string_view id) {
    if (id.empty()) return 0;
    const auto found = s_counts.find(id);
    return found == s_counts.end() ? 0 : found->second;
}
