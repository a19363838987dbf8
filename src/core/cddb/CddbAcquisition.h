#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "cddb/CddbImport.h"

// The discs the acquisition dialog memorizes for one pass: at most 50; the same disc acquired
// twice in a row is memorized once (A, B, A gives three).
class CCddbAcquisition {
public:
    static constexpr std::size_t kMaxDiscs = 50;
    enum class EResult { Added, Repeated, Full };

    EResult Acquire(const CddbToc& toc);
    const std::vector<SCddbDisc>& Discs() const { return m_discs; }
    // String 840 with the count and the limit.
    std::string StatusText() const;

private:
    std::vector<SCddbDisc> m_discs;
    std::uint32_t m_lastId = 0;
};
