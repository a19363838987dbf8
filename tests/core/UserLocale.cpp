// The program runs under the user's locale: the desktop (and Qt, at start) set it, so the C
// library's printf and strtod write and read numbers the user's way ("1,5" in German). The core
// tests take the locale of their environment too, so a number that goes through the C
// library's locale shows as a fault when the test command runs them under a comma-decimal one.
#include <clocale>

namespace {
[[maybe_unused]] const bool kUserLocale = std::setlocale(LC_ALL, "") != nullptr;
}  // namespace
