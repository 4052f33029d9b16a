#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace aircoil::cli {

// The lines of a file descriptor, one at a time, in memory bounded by the line limit whatever
// the input: a line ends at a line feed (which is not part of it), or at the end of the input
// when the last line has none. Any byte may stand in a line, NUL and invalid UTF-8 included;
// the reader does not interpret them. Each read asks for what is there (a pipe or a terminal
// answers line by line), so a reader at the other end of a pipe sees answers as it writes.
struct LineLimits {
    std::size_t line = 65536;   // the longest line kept, in bytes, without its line feed
    std::size_t chunk = 65536;  // how many bytes one read asks for at most
};

class LineReader {
public:
    struct Line {
        std::string_view text;  // valid until the next call of next(); empty when overlong
        bool overlong = false;  // longer than the limit: its bytes were read and dropped
    };

    // `beforeRead` runs before every read that may wait for input (to flush what was
    // written so far).
    explicit LineReader(int fd, std::function<void()> beforeRead = {}, LineLimits limits = {});

    // The next line; no value at the end of the input or once reading has failed.
    std::optional<Line> next();

    // The errno of a failed read, 0 if none: after next() gave no value, whether the input
    // ended or could not be read.
    int error() const { return error_; }

private:
    bool fill();            // reads more after what the buffer holds; false at the end
    bool skipRestOfLine();  // drops bytes up to and including the next line feed

    int fd_;
    std::function<void()> beforeRead_;
    std::size_t limit_;
    std::size_t chunk_;
    std::vector<char> buffer_;
    std::size_t begin_ = 0;    // the first byte not yet handed out
    std::size_t end_ = 0;      // one past the last byte read
    std::size_t scanned_ = 0;  // bytes from begin_ known to hold no line feed
    bool ended_ = false;
    int error_ = 0;
};

}  // namespace aircoil::cli
