/*
 * Merges the built-in accelerator table with the user's changes, which sit in m_changed by command
 * id. An entry there replaces the table's keys for that command outright, so an empty list means
 * no key at all. Lookups go through KeysOf, and Assign turns a command's table keys into such an
 * entry as soon as one is taken away. Serialize and Parse carry only the changed commands.
 */
#include "commands/KeyBindings.h"

#include <algorithm>
#include <charconv>
#include <set>

#include "commands/CommandTable.h"
#include "text/TextHelpers.h"

namespace {

bool SameKeys(const std::string& a, const std::string& b) {
    return EqualsNoCase(a, b);  // key names are ASCII
}

// Yields at least one part, even for empty text, so a caller may read the first part unchecked.
// The parts are views into the text and must not outlive it.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (std::size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, start)) {
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    parts.push_back(text.substr(start));
    return parts;
}

std::vector<SKeyBinding> TableKeysOf(int id) {
    std::vector<SKeyBinding> keys;
    for (const SAccelerator& entry : AcceleratorTable())
        if (entry.id == id)
            keys.push_back({entry.keys, entry.id, entry.withDocument, entry.withoutDocument});
    return keys;
}

}  // namespace

std::set<int> CKeyBindings::CommandsWithKeys() const {
    std::set<int> ids;
    for (const SAccelerator& entry : AcceleratorTable()) ids.insert(entry.id);
    for (const auto& [id, keys] : m_changed) ids.insert(id);
    return ids;
}

std::vector<SKeyBinding> CKeyBindings::KeysOf(int id) const {
    const auto changed = m_changed.find(id);
    return changed != m_changed.end() ? changed->second : TableKeysOf(id);
}

std::vector<SKeyBinding> CKeyBindings::Active(bool documentOpen) const {
    std::vector<SKeyBinding> active;
    // KeysOf returns a copy, so moving keys out of it leaves m_changed intact. The set makes the
    // result run in ascending command id.
    for (int id : CommandsWithKeys())
        for (SKeyBinding& key : KeysOf(id))
            if (documentOpen ? key.withDocument : key.withoutDocument)
                active.push_back(std::move(key));
    return active;
}

std::vector<int> CKeyBindings::Assign(int id, const std::string& keys) {
    std::vector<int> takenFrom;
    if (!keys.empty()) {
        for (int other : CommandsWithKeys()) {
            if (other == id)
                continue;
            std::vector<SKeyBinding> now = KeysOf(other);
            // The match ignores letter case and the states, so a key in force only without a
            // document is taken too.
            const auto gone = std::remove_if(now.begin(), now.end(), [&](const SKeyBinding& key) { return SameKeys(key.keys, keys); });
            if (gone == now.end())
                continue;
            now.erase(gone, now.end());
            // The keys left over are stored as a change, even when none remain; otherwise the
            // table would give the lost key back. A table command with Ctrl+C and Ctrl+Ins that
            // loses Ctrl+C keeps an entry with Ctrl+Ins alone.
            m_changed[other] = std::move(now);
            takenFrom.push_back(other);
        }
    }
    std::vector<SKeyBinding>& mine = m_changed[id];
    mine.clear();
    if (!keys.empty())
        mine.push_back({keys, id, true, true});
    return takenFrom;
}

std::string CKeyBindings::Serialize() const {
    // A line per changed command: its id, then each key with its states ("10": with a
    // document only), separated by tabs. Key texts hold neither tabs nor line breaks.
    std::string text;
    for (const auto& [id, keys] : m_changed) {
        text += std::to_string(id);
        for (const SKeyBinding& key : keys)
            text += '\t' + key.keys + '\t' + (key.withDocument ? '1' : '0') + (key.withoutDocument ? '1' : '0');
        text += '\n';
    }
    return text;
}

void CKeyBindings::Parse(std::string_view text) {
    m_changed.clear();
    for (const std::string_view line : Split(text, '\n')) {
        const std::vector<std::string_view> fields = Split(line, '\t');
        int id = 0;
        const auto [end, error] = std::from_chars(fields[0].data(), fields[0].data() + fields[0].size(), id);
        // An id followed by pairs makes an odd number of fields: "57\tCtrl+K\t10" gives three. An
        // id alone is valid and means the command has no keys. The empty piece after the last line
        // break fails the number test and is skipped.
        if (error != std::errc() || end != fields[0].data() + fields[0].size() || fields.size() % 2 == 0 || !FindCommand(id))
            continue;
        std::vector<SKeyBinding> keys;
        for (std::size_t i = 1; i + 1 < fields.size(); i += 2) {
            const std::string_view states = fields[i + 1];
            if (fields[i].empty() || states.size() != 2)
                continue;
            keys.push_back({std::string(fields[i]), id, states[0] == '1', states[1] == '1'});
        }
        m_changed[id] = std::move(keys);
    }
}
