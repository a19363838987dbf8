/*
 * Compiles a path text into steps and walks a parsed JSON tree with them. The constructor does the
 * splitting once; Nodes applies the steps in order, Values turns the nodes reached into texts, and
 * First takes the first of those. The pointers from Nodes lead into the tree passed in, so that
 * tree must outlive them and stay unchanged. ParseJsonReply supplies such trees and reports
 * failure by a discarded value, which callers test for before walking.
 */
#include "webquery/JsonPath.h"

#include <nlohmann/json.hpp>

#include "text/TextHelpers.h"

// "docs[0].title" becomes three steps: member "docs", index 0, member "title". Dots only separate,
// so a leading or doubled one adds no step.
CJsonPath::CJsonPath(std::string_view path) : m_text(TrimBlanks(path)) {
    std::string_view rest = m_text;
    while (!rest.empty()) {
        if (rest.front() == '.') {
            rest.remove_prefix(1);
            continue;
        }
        if (rest.front() == '[') {
            const std::size_t close = rest.find(']');
            // Without a closing bracket the rest of the path counts as the inside and is used up,
            // which ends the loop.
            const std::string_view inside = rest.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1);
            if (inside.empty())
                m_steps.push_back({SStep::EKind::Each, {}, 0});
            else
                m_steps.push_back({SStep::EKind::Index, {}, static_cast<std::size_t>(ParseLeadingInteger(inside))});
            rest.remove_prefix(close == std::string_view::npos ? rest.size() : close + 1);
            continue;
        }
        const std::size_t end = rest.find_first_of(".[");
        const std::string_view name = rest.substr(0, end);
        if (name == "*")
            m_steps.push_back({SStep::EKind::AnyMember, {}, 0});
        else
            m_steps.push_back({SStep::EKind::Member, std::string(name), 0});
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end);
    }
}

std::vector<const nlohmann::json*> CJsonPath::Nodes(const nlohmann::json& root) const {
    constexpr std::size_t limit = kMaxNodes;
    std::vector<const nlohmann::json*> nodes{&root};
    // Each step replaces the whole node list by what it reaches from it. A step that matches
    // nothing leaves the list empty to the end, and a path without steps gives the root itself.
    for (const SStep& step : m_steps) {
        std::vector<const nlohmann::json*> next;
        for (const nlohmann::json* node : nodes) {
            // The limit holds for one step's list, and is tested again among the children because
            // a single node can have more of them than are still allowed.
            if (next.size() >= limit)
                break;
            switch (step.kind) {
                case SStep::EKind::Member:
                    if (node->is_object()) {
                        const auto found = node->find(step.name);
                        if (found != node->end())
                            next.push_back(&*found);
                    }
                    break;
                case SStep::EKind::Index:
                    // Both tests are needed: indexing a constant array past its end is undefined
                    // in this library. A node of the wrong kind is simply dropped.
                    if (node->is_array() && step.index < node->size())
                        next.push_back(&(*node)[step.index]);
                    break;
                case SStep::EKind::Each:
                case SStep::EKind::AnyMember:
                    if (node->is_array() || node->is_object())
                        for (const nlohmann::json& child : *node) {
                            if (next.size() >= limit)
                                break;
                            next.push_back(&child);
                        }
                    break;
            }
        }
        nodes = std::move(next);
    }
    return nodes;
}

std::vector<std::string> CJsonPath::Values(const nlohmann::json& root, std::size_t limit) const {
    std::vector<std::string> values;
    for (const nlohmann::json* node : Nodes(root)) {
        if (values.size() >= limit)
            break;
        // An array at the end of a path is opened one level deep; arrays and objects inside it are
        // passed over, and so are nulls.
        if (node->is_array()) {
            for (const nlohmann::json& element : *node)
                if (values.size() < limit && element.is_primitive() && !element.is_null())
                    values.push_back(JsonValueText(element));
        } else if (node->is_primitive() && !node->is_null() && values.size() < limit) {
            values.push_back(JsonValueText(*node));
        }
    }
    return values;
}

std::string CJsonPath::First(const nlohmann::json& root) const {
    const std::vector<std::string> values = Values(root, 1);
    return values.empty() ? std::string() : values.front();
}

std::string_view CJsonPath::RelativePart(std::string_view path, bool& cut) const {
    // The constructor trimmed this path, so leading blanks of the other must go too before the two
    // are compared.
    path = path.substr(path.find_first_not_of(" \t") == std::string_view::npos ? path.size() : path.find_first_not_of(" \t"));
    // The next character must begin a new step, so "docs" is not cut from "docs2.title". The dot
    // stays in the rest, ".title", which the constructor skips. The result is a view into the
    // caller's text.
    cut = !m_text.empty() && path.size() > m_text.size() && path.substr(0, m_text.size()) == m_text &&
          (path[m_text.size()] == '.' || path[m_text.size()] == '[');
    return cut ? path.substr(m_text.size()) : path;
}

nlohmann::json ParseJsonReply(const std::string& page) {
    constexpr int kMaxDepth = 256;
    int depth = 0;
    bool inString = false;
    // Counts nesting ahead of the parser. Brackets inside strings do not count, and the character
    // after a backslash is skipped so that an escaped quote does not end the string.
    for (std::size_t i = 0; i < page.size(); ++i) {
        const char c = page[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxDepth)
                return nlohmann::json(nlohmann::json::value_t::discarded);
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    // The last argument turns exceptions off, so malformed text also comes back as a discarded
    // value.
    return nlohmann::json::parse(page, nullptr, false);
}

std::string JsonValueText(const nlohmann::json& value) {
    // Read directly, since dump would put quotes around the text and escape it.
    if (value.is_string())
        return value.get<std::string>();
    if (value.is_boolean())
        return value.get<bool>() ? "true" : "false";
    if (value.is_number())
        return value.dump();
    return {};
}
