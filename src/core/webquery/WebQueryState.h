#pragma once

#include <string>

// The run-time values of the website queries, kept by the application for the whole run and
// never stored.
struct SWebQueryState {
    std::string currentSection;  // the site chosen last in the filter's sheet
    std::string presetSection;   // set by the DVD and auction queries for their run
    bool verbose = false;        // show every step and value found
    bool savePages = false;      // keep the pages received in the configuration folder
    // Set by the website commands for their sheet: OK needs a site chosen.
    bool selectionRequired = false;
};
