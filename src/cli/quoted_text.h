#pragma once

#include <string>
#include <string_view>

namespace aircoil::cli {

// A typed text as a message may show it: in single quotes, every byte that is not part of a
// printable UTF-8 character as \xHH, so that nothing typed reaches the terminal as a control
// sequence; a long text is cut between characters once 60 bytes are shown, and ends in "...".
std::string quoted(std::string_view text);

}  // namespace aircoil::cli
