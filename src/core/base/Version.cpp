/*
 * Returns INVENARIO_VERSION as a string, so callers need only the function.
 */
#include "base/Version.h"

std::string GetProgramVersion() {
    return INVENARIO_VERSION;
}
