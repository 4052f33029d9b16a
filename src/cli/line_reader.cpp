#include "cli/line_reader.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

namespace aircoil::cli {

LineReader::LineReader(int fd, std::function<void()> beforeRead, LineLimits limits)
    : fd_(fd),
      beforeRead_(std::move(beforeRead)),
      limit_(limits.line),
      chunk_(std::max<std::size_t>(limits.chunk, 1)),
      // A kept line, its line feed and one more chunk.
      buffer_(limit_ + 1 + chunk_) {}

std::optional<LineReader::Line> LineReader::next() {
    for (;;) {
        const char* data = buffer_.data();
        const std::size_t from = begin_ + scanned_;
        if (const void* found = std::memchr(data + from, '\n', end_ - from)) {
            const auto feed = static_cast<std::size_t>(static_cast<const char*>(found) - data);
            const std::string_view text(data + begin_, feed - begin_);
            begin_ = feed + 1;
            scanned_ = 0;
            if (text.size() > limit_) return Line{.text = {}, .overlong = true};
            return Line{.text = text, .overlong = false};
        }
        scanned_ = end_ - begin_;
        if (scanned_ > limit_) {
            if (!skipRestOfLine() && error_ != 0) return std::nullopt;
            return Line{.text = {}, .overlong = true};
        }
        if (!fill()) {
            if (error_ != 0 || begin_ == end_) return std::nullopt;
            const std::string_view last(data + begin_, end_ - begin_);
            begin_ = end_;
            scanned_ = 0;
            return Line{.text = last, .overlong = false};
        }
    }
}

bool LineReader::fill() {
    if (ended_) return false;
    if (begin_ > 0) {  // what is left of a line moves to the front; it is at most the limit
        std::memmove(buffer_.data(), buffer_.data() + begin_, end_ - begin_);
        end_ -= begin_;
        begin_ = 0;
    }
    if (beforeRead_) beforeRead_();
    const std::size_t wanted = std::min(chunk_, buffer_.size() - end_);
    for (;;) {
        const ssize_t got = ::read(fd_, buffer_.data() + end_, wanted);
        if (got > 0) {
            end_ += static_cast<std::size_t>(got);
            return true;
        }
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) error_ = errno;
        ended_ = true;
        return false;
    }
}

bool LineReader::skipRestOfLine() {
    for (;;) {
        const void* found = std::memchr(buffer_.data() + begin_, '\n', end_ - begin_);
        if (found != nullptr) {
            begin_ = static_cast<std::size_t>(static_cast<const char*>(found) - buffer_.data()) + 1;
            scanned_ = 0;
            return true;
        }
        begin_ = end_ = scanned_ = 0;
        if (!fill()) return false;
    }
}

}  // namespace aircoil::cli
