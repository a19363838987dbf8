#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

// Paths into a JSON reply, as site descriptions write them: member names separated by ".",
// "[]" for every element of an array, "[N]" for element N (from 0) and "*" for every member of
// an object ("docs[].title", "*.authors[0].name"). A path ending on an array of plain values
// gives each of them.
class CJsonPath {
public:
    explicit CJsonPath(std::string_view path);
    bool Empty() const { return m_steps.empty(); }

    // The nodes the path reaches, in document order (at most kMaxNodes at any step).
    static constexpr std::size_t kMaxNodes = 100000;
    std::vector<const nlohmann::json*> Nodes(const nlohmann::json& root) const;
    // The plain values (texts, numbers, true/false) it reaches, as texts.
    std::vector<std::string> Values(const nlohmann::json& root, std::size_t limit = 100000) const;
    std::string First(const nlohmann::json& root) const;

    // The rest of `path` after this path ("docs[].title" after "docs[]" is "title"), when this
    // path is a prefix of it; else nothing is cut and `cut` is false.
    std::string_view RelativePart(std::string_view path, bool& cut) const;

private:
    struct SStep {
        enum class EKind { Member, Each, Index, AnyMember } kind;
        std::string name;
        std::size_t index = 0;
    };
    std::string m_text;
    std::vector<SStep> m_steps;
};

// A reply parsed, or a discarded value when it is no JSON or nests deeper than 256 levels (the
// parser would otherwise spend memory on every level of a hostile "[[[[...").
nlohmann::json ParseJsonReply(const std::string& page);

// A plain JSON value as text: texts as they are, numbers as written, true/false; empty for
// null, objects and arrays.
std::string JsonValueText(const nlohmann::json& value);
