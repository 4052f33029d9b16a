// Writes core_interface.js, the numbers of the core's C interface (core_interface.h) as a
// JavaScript module for the page and its tests, so that they are declared in one place.
//   interface_js <core_interface.js>

#include <fstream>
#include <iostream>
#include <string>
#include <string_view>

#include "core_interface.h"

namespace {

template <typename Table>
std::string frozenObject(std::string_view name, const Table& table) {
    std::string out = "export const " + std::string(name) + " = Object.freeze({";
    for (const auto& entry : table) {
        out += "\n  " + std::string(entry.name) + ": " +
               std::to_string(static_cast<int>(entry.value)) + ',';
    }
    return out + "\n});\n";
}

std::string module() {
    return "// Written by the build from web/core/core_interface.h: the numbers of the core's "
           "interface.\n"
           "// Input slots of aircoil_input.\n" +
           frozenObject("SLOT", aircoil::web::kSlots) + "// Patterns of aircoil_format_number.\n" +
           frozenObject("PATTERN", aircoil::web::kPatterns) +
           "// States aircoil_search_status answers.\n" +
           frozenObject("SEARCH", aircoil::web::kSearchStatuses);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: interface_js <core_interface.js>\n";
        return 2;
    }
    std::ofstream out(argv[1]);
    out << module();
    out.close();
    if (!out) {
        std::cerr << argv[1] << ": cannot be written\n";
        return 1;
    }
    return 0;
}
