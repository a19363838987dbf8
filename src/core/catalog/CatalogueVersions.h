#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

struct CAppSettings;

// How earlier versions of a catalogue are kept: the last `keep` versions and the newest of each
// of the last `days` days, within `sizeFactor` times the catalogue's size in all.
struct SVersionRules {
    int keep = 10;
    int days = 30;
    int sizeFactor = 20;
    std::string folder;          // empty: the hidden folder ".invenario-versions/" beside the catalogue
    std::string fallbackFolder;  // where they go when that folder cannot be written
    bool Enabled() const { return keep > 0 || days > 0; }
    // The rules of the settings; `stateFolder` holds the versions that cannot be kept beside.
    static SVersionRules FromSettings(const CAppSettings& settings, const std::string& stateFolder);
};

// One earlier version of a catalogue.
struct SCatalogueVersion {
    std::string path;
    std::time_t kept = 0;    // when a save replaced it (its name says so): versions go in this order
    std::time_t saved = 0;   // when that version itself was saved (its modification time)
    std::uint64_t size = 0;  // bytes
    int items = -1;          // the item count its file states, -1 when it states none
    std::uint64_t device = 0, inode = 0;
};

// The versions of a catalogue, the last kept first, from every folder that may hold them.
std::vector<SCatalogueVersion> ListVersions(const std::string& catalogue, const SVersionRules& rules);

struct SKeptVersion {
    bool kept = false;
    bool inFallback = false;  // the catalogue's own folder could not take it
    std::string error;        // why no version could be kept (the save goes on)
};

// Keeps the catalogue's current file as a version before it is replaced: a hard link where the
// file system allows one (the save then costs one link more), a copy otherwise; then prunes the
// versions by the rules. Nothing is kept when there is no file yet, the rules keep none, or the
// newest version is that very file (a save that failed after keeping it).
SKeptVersion KeepVersion(const std::string& catalogue, const SVersionRules& rules, std::time_t now);

// Removes the versions the rules no longer keep.
void PruneVersions(const std::string& catalogue, const SVersionRules& rules, std::time_t now);

// Puts a version back as the catalogue, after keeping the current file as a version of its own,
// so that the restore can itself be undone by restoring that one.
bool RestoreVersion(const std::string& catalogue, const SCatalogueVersion& version, const SVersionRules& rules,
                    std::time_t now, std::string* error);
