// The floor of `aircoil calc` reading coils from standard input: the least a program must do
// for the same job. It reads lines of three numbers separated by one tab or comma with
// std::from_chars and writes two numbers per line (the length turns × wire diameter and the
// coil diameter over that length) with the shortest std::to_chars, through 64 KiB buffers.
// No reading as a box, no model, no patterns: a line it cannot parse gives an empty line.
#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

constexpr std::size_t kChunk = 65536;

// Parses three numbers at the front of [first, last), each followed by one separator byte
// (the last by the end); false if any is missing.
bool parseThree(const char* first, const char* last, double (&values)[3]) {
    for (double& value : values) {
        const auto [end, error] = std::from_chars(first, last, value);
        if (error != std::errc()) return false;
        first = end + (end < last ? 1 : 0);
    }
    return true;
}

class Writer {
public:
    Writer() : buffer_(kChunk + 128) {}
    ~Writer() { flush(); }
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    void line(const double* values, std::size_t count) {
        for (std::size_t i = 0; i < count; ++i) {
            if (i > 0) buffer_[used_++] = '\t';
            const auto result =
                std::to_chars(buffer_.data() + used_, buffer_.data() + buffer_.size(), values[i]);
            used_ = static_cast<std::size_t>(result.ptr - buffer_.data());
        }
        buffer_[used_++] = '\n';
        if (used_ >= kChunk) flush();
    }
    void flush() {
        if (used_ > 0 && std::fwrite(buffer_.data(), 1, used_, stdout) != used_) std::exit(74);
        used_ = 0;
    }

private:
    std::vector<char> buffer_;
    std::size_t used_ = 0;
};

}  // namespace

int main() {
    std::vector<char> buffer(2 * kChunk);
    std::size_t begin = 0, end = 0;
    Writer writer;
    for (;;) {
        if (begin > 0) {
            std::memmove(buffer.data(), buffer.data() + begin, end - begin);
            end -= begin;
            begin = 0;
        }
        if (end == buffer.size()) return 65;  // a line longer than the buffer
        const ssize_t got = read(STDIN_FILENO, buffer.data() + end, buffer.size() - end);
        if (got <= 0) break;
        end += static_cast<std::size_t>(got);
        while (const void* found = std::memchr(buffer.data() + begin, '\n', end - begin)) {
            const char* first = buffer.data() + begin;
            const char* last = static_cast<const char*>(found);
            double values[3];
            if (parseThree(first, last, values)) {
                const double length = values[2] * values[1];
                const double out[2] = {length, values[0] / length};
                writer.line(out, 2);
            } else {
                writer.line(nullptr, 0);
            }
            begin = static_cast<std::size_t>(last - buffer.data()) + 1;
        }
    }
    writer.flush();
    return std::fflush(stdout) == 0 ? 0 : 74;
}
