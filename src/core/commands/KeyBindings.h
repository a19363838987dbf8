#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

// One key of a command: its text in portable form ("Ctrl+Shift+Z") and the states it is in
// force in (with a document open, with none).
struct SKeyBinding {
    std::string keys;
    int id = 0;
    bool withDocument = true;
    bool withoutDocument = true;
};

// The keyboard's accelerators: the program's table with the user's changes. A command the user
// gave keys to has those keys alone; a key belongs to one command at a time, so giving it to
// one takes it from any other.
class CKeyBindings {
public:
    // The keys in force in a state.
    std::vector<SKeyBinding> Active(bool documentOpen) const;
    // The keys of one command, in either state.
    std::vector<SKeyBinding> KeysOf(int id) const;
    // Gives `keys` to command `id` as its only key (in both states); empty `keys` leaves the
    // command without any. Returns the commands the key was taken from.
    std::vector<int> Assign(int id, const std::string& keys);
    // The table's keys for every command.
    void ResetAll() { m_changed.clear(); }
    bool Changed(int id) const { return m_changed.count(id) != 0; }

    // The user's changes as one text for the settings store, and back (lines of unknown
    // commands and malformed lines are skipped).
    std::string Serialize() const;
    void Parse(std::string_view text);

private:
    // The commands the table or the user gave keys to.
    std::set<int> CommandsWithKeys() const;

    std::map<int, std::vector<SKeyBinding>> m_changed;  // a command's keys, replacing the table's
};
