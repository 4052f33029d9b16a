#include "commands/line_template.h"

namespace aircoil {

std::string filledLine(std::string_view line, std::initializer_list<Placeholder> values) {
    std::string out;
    while (!line.empty()) {
        const Placeholder* found = nullptr;
        for (const Placeholder& placeholder : values) {
            if (line.starts_with(placeholder.name)) found = &placeholder;
        }
        if (found) {
            out += found->value;
            line.remove_prefix(found->name.size());
        } else {
            out += line.front();
            line.remove_prefix(1);
        }
    }
    return out;
}

}  // namespace aircoil
