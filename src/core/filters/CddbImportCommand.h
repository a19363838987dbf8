#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "cddb/CdDrive.h"
#include "cddb/CddbImport.h"

struct CAppSettings;
class CDateTime;
class CReportGrid;
class CUiPort;

// What the acquisition dialog returns: the memorized discs, or nothing when cancelled.
using CddbAcquire = std::function<std::optional<std::vector<SCddbDisc>>(const std::vector<SCdDrive>& drives)>;

// "Cddb (Audio CD)" (filter 1): the common start, the acquisition dialog (also without a drive,
// for TOCs typed in), the server exchanges with the transfer window, and the items handed to the
// import (753 when ImportShowSummary is set, also for 0 items when the acquisition dialog is
// cancelled). The number of items added; -1 when the filter's settings were cancelled or the
// server exchange ended the pass.
int ImportCddbCommand(CReportGrid& grid, CAppSettings& settings, CUiPort& ui, const CddbAcquire& acquire,
                      const std::string& userName, const std::string& hostName, const CDateTime& today);
