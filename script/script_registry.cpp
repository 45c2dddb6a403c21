/*
 * Builds the command table from the keyword list and finds entries by binary search, which Bind
 * also uses to reject unknown keywords.
 */
#include "script/script_registry.h"

#include <stdexcept>
#include <string>

namespace qv {

// Copying in the order of Script_Keywords keeps commands_ sorted, as Find requires.
ScriptCommandTable::ScriptCommandTable() {
    for (std::size_t i = 0; i < Script_Keywords.size(); ++i)
        commands_[i] = {Script_Keywords[i].keyword, Script_Keywords[i].args, nullptr};
}

void ScriptCommandTable::Bind(std::string_view keyword, ScriptHandler handler) {
    const auto* found = Find(keyword);
    if (!found) throw std::logic_error("no script keyword \"" + std::string(keyword) + "\"");
    // Find returns a pointer to const, so its offset is used to reach the writable entry.
    auto& command = commands_[static_cast<std::size_t>(found - commands_.data())];
    if (command.handler) throw std::logic_error("script keyword \"" + std::string(keyword) + "\" bound twice");
    command.handler = handler;
}

const ScriptCommand* ScriptCommandTable::Find(std::string_view keyword) const {
    const auto it = std::lower_bound(commands_.begin(), commands_.end(), keyword,
                                     [](const ScriptCommand& c, std::string_view w) { return c.keyword < w; });
    // The search stops at the first keyword not below the word, so equality must still be checked.
    return it != commands_.end() && it->keyword == keyword ? &*it : nullptr;
}

} // namespace qv
