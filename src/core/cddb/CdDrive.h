#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cddb/CddbToc.h"

// Audio CDs through the Linux kernel's CD-ROM interface (linux/cdrom.h): the kernel gives the
// TOC in minutes, seconds and frames and opens the tray with three ioctls, so no library is
// needed for it.

struct SCdDrive {
    std::string device;  // "/dev/sr0"
    std::string name;    // "/dev/sr0 (vendor model)" for the drive list
};
// The optical drives the kernel knows (/sys/block/sr*), in device order; `sysRoot` is "/sys"
// except in tests.
std::vector<SCdDrive> GetCdDrives(const std::string& sysRoot = "/sys");

// The TOC of the disc in a drive; nothing with `error` set when there is no disc, the device
// cannot be read, or no track is an audio track (string 3013).
std::optional<CddbToc> ReadDiscToc(const std::string& device, std::string& error);

// Opens the drive's tray; false when it could not.
bool EjectCd(const std::string& device);

// Whether a disc is in the drive and ready (CDROM_DRIVE_STATUS).
bool HasDisc(const std::string& device);
