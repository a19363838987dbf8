#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

// What a command looks like right now.
struct SCommandState {
    bool enabled = false;
    bool checked = false;
    std::string tip;  // a tooltip of the moment ("Undo Lend 'Casablanca'"); empty: the usual one
};

// The commands one object handles: a handler and, optionally, its enabling and check rules.
class CCommandMap {
public:
    using Handler = std::function<void(int id)>;
    using Rule = std::function<bool()>;

    // `enabled` absent means always enabled; `checked` absent means never checked.
    void Add(int id, Handler handler, Rule enabled = nullptr, Rule checked = nullptr);
    // The same handler and rules for the ids first..last.
    void AddRange(int first, int last, Handler handler, Rule enabled = nullptr);
    // A tooltip that follows the state of things (added after the command).
    void SetTip(int id, std::function<std::string()> tip);
    bool Handles(int id) const { return m_entries.count(id) != 0; }
    SCommandState State(int id) const;
    // Carries out the command when it is handled here and enabled; false otherwise.
    bool Execute(int id) const;

private:
    struct SEntry {
        Handler handler;
        Rule enabled;
        Rule checked;
        std::function<std::string()> tip;
    };
    std::unordered_map<int, SEntry> m_entries;
};

// Routing: a command goes to the first map of the chain that handles it (view, document, child
// frame, main frame, application); the same map decides whether it is enabled. A command that
// no map handles is disabled.
class CCommandRouter {
public:
    // The chain in routing order; null entries (no active view, no document) are skipped.
    void SetChain(std::vector<const CCommandMap*> chain) { m_chain = std::move(chain); }
    const CCommandMap* Handler(int id) const;
    SCommandState State(int id) const;
    // Runs the command when its handler enables it; false when nothing ran.
    bool Execute(int id) const;
    // What every command runs inside (the frame: an undo step of the active document).
    using Around = std::function<bool(int id, const std::function<bool()>& run)>;
    void SetAround(Around around) { m_around = std::move(around); }

private:
    std::vector<const CCommandMap*> m_chain;
    Around m_around;
};
