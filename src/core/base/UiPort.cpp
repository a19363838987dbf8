/*
 * Fills numbered user texts with arguments and shows them. Message looks up the text by its id,
 * has FormatText put the arguments in, and passes the result to the virtual ShowMessage, whose
 * answer it returns. Arguments arrive as strings, and their contents are not scanned for further
 * places.
 */
#include "base/UiPort.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "base/StringTable.h"
#include "text/TextHelpers.h"

std::string FormatText(const std::string& format, std::initializer_list<std::string> arguments) {
    const std::vector<std::string> args(arguments);
    std::string out;
    std::size_t next = 0;
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        // A percent sign at the very end is plain text; this test also keeps the read of the next
        // character inside the string.
        if (c != '%' || i + 1 == format.size()) {
            out += c;
            continue;
        }
        char kind = format[i + 1];
        // "%02d": a number padded with zeros to a width of one digit.
        std::size_t width = 0;
        if (kind == '0' && i + 3 < format.size() && format[i + 2] >= '1' && format[i + 2] <= '9' &&
            (format[i + 3] == 'd' || format[i + 3] == 'u')) {
            width = static_cast<std::size_t>(format[i + 2] - '0');
            i += 2;
            kind = format[i + 1];
        }
        if (kind == '%') {
            out += '%';
            ++i;
        } else if (kind == 's' || kind == 'd' || kind == 'u') {
            if (next < args.size()) {
                const std::string& argument = args[next];
                const bool negative = !argument.empty() && argument.front() == '-';
                // The width counts digits without the sign: "%02d" turns "5" into "05" and "-5"
                // into "-05".
                const std::size_t digits = argument.size() - (negative ? 1 : 0);
                if (negative)
                    out += '-';
                if (digits < width)
                    out.append(width - digits, '0');
                out += std::string_view(argument).substr(negative ? 1 : 0);
            }
            // Advances even when the arguments have run out; such a place yields no text.
            ++next;
            ++i;
        } else if (kind == '.' && i + 3 < format.size() && format[i + 2] >= '0' && format[i + 2] <= '9' &&
                   format[i + 3] == 'f') {
            // "%.2f": a number written with that many decimals.
            if (next < args.size()) {
                out += FormatFixed(ParseDecimal(args[next]).value_or(0), format[i + 2] - '0');
            }
            ++next;
            i += 3;
        } else if (kind >= '1' && kind <= '9') {
            // Numbered places leave `next` alone, so "%1" can repeat and "%2" can come before it.
            const std::size_t n = static_cast<std::size_t>(kind - '1');
            if (n < args.size())
                out += args[n];
            ++i;
        } else {
            // Only the percent sign is copied here; the next turn of the loop handles the
            // character after it.
            out += c;
        }
    }
    return out;
}

CUiPort::EAnswer CUiPort::Message(int id, std::initializer_list<std::string> arguments, EButtons buttons,
                                  EIcon icon) {
    return ShowMessage({id, FormatText(LoadString(id), arguments), buttons, icon});
}
