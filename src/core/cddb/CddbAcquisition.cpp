/*
 * Collects discs under their computed ids, turning away a repeat of the last one.
 */
#include "cddb/CddbAcquisition.h"

#include "base/StringTable.h"
#include "base/UiPort.h"

CCddbAcquisition::EResult CCddbAcquisition::Acquire(const CddbToc& toc) {
    // Tested first: with 50 discs held, even a repeat answers Full.
    if (m_discs.size() >= kMaxDiscs)
        return EResult::Full;
    const std::uint32_t id = ComputeDiscId(toc);
    if (id == m_lastId)
        return EResult::Repeated;
    m_discs.push_back({id, toc});
    m_lastId = id;
    return EResult::Added;
}

std::string CCddbAcquisition::StatusText() const {
    return FormatText(LoadString(840), {std::to_string(m_discs.size()), std::to_string(kMaxDiscs)});
}
