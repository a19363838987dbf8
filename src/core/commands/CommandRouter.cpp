/*
 * Finds who handles a command and runs it under that object's rules. CCommandRouter stops at the
 * first map of the chain that knows the id, so a command disabled there is not offered to a later
 * map. The rules are asked anew on each call, and CCommandMap::Execute asks them again just before
 * the handler runs. The router holds plain pointers, so its maps must outlive their place in the
 * chain.
 */
#include "commands/CommandRouter.h"

// Adding an id again replaces its whole entry, the tip included, so SetTip has to come afterwards;
// for an unknown id it does nothing.
void CCommandMap::Add(int id, Handler handler, Rule enabled, Rule checked) {
    m_entries[id] = SEntry{std::move(handler), std::move(enabled), std::move(checked), nullptr};
}

void CCommandMap::SetTip(int id, std::function<std::string()> tip) {
    const auto found = m_entries.find(id);
    if (found != m_entries.end())
        found->second.tip = std::move(tip);
}

void CCommandMap::AddRange(int first, int last, Handler handler, Rule enabled) {
    // The handler receives the actual id and can tell the members of the range apart.
    for (int id = first; id <= last; ++id) Add(id, handler, enabled);
}

SCommandState CCommandMap::State(int id) const {
    const auto found = m_entries.find(id);
    if (found == m_entries.end())
        return {};
    const SEntry& entry = found->second;
    return {!entry.enabled || entry.enabled(), entry.checked && entry.checked(), entry.tip ? entry.tip() : std::string()};
}

bool CCommandMap::Execute(int id) const {
    const auto found = m_entries.find(id);
    if (found == m_entries.end() || !State(id).enabled)
        return false;
    // The handler may change this map (a document closing removes its own commands), so it
    // runs from a copy.
    const Handler handler = found->second.handler;
    handler(id);
    return true;
}

const CCommandMap* CCommandRouter::Handler(int id) const {
    for (const CCommandMap* map : m_chain)
        if (map && map->Handles(id))
            return map;
    return nullptr;
}

SCommandState CCommandRouter::State(int id) const {
    const CCommandMap* map = Handler(id);
    return map ? map->State(id) : SCommandState{};
}

bool CCommandRouter::Execute(int id) const {
    const CCommandMap* map = Handler(id);
    if (!map)
        return false;
    if (!m_around)
        return map->Execute(id);
    return m_around(id, [map, id] { return map->Execute(id); });
}
