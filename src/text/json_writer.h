#pragma once

// JSON text written piece by piece, for what crosses from the core to the page: compact (no
// blank between tokens), members in the order they are written.

#include <cstdint>
#include <string>
#include <string_view>

namespace aircoil {

// `byte` as two lower-case hexadecimal digits, as a JSON escape ("\u001f") and a colour in a
// style sheet ("#d8e4f8") write it.
void appendHexByte(std::string& out, std::uint8_t byte);

class JsonWriter {
public:
    JsonWriter& beginObject();
    JsonWriter& endObject();
    JsonWriter& beginArray();
    JsonWriter& endArray();
    // An object's member name; its value follows.
    JsonWriter& key(std::string_view name);

    // A string: UTF-8 as it is, with what JSON requires escaped; a byte that is not part of
    // well-formed UTF-8 is written as U+FFFD, so the text is always valid JSON.
    JsonWriter& value(std::string_view text);
    JsonWriter& value(const char* text) { return value(std::string_view(text)); }
    // A number as the shortest decimal that reads back to the same double; null for an
    // infinity or NaN, which JSON cannot hold.
    JsonWriter& value(double number);
    JsonWriter& value(bool flag);

    // `name` and its value.
    template <typename T>
    JsonWriter& member(std::string_view name, const T& v) {
        return key(name).value(v);
    }

    const std::string& text() const { return out_; }

private:
    void separate();  // a comma between two values of the same object or array

    std::string out_;
};

}  // namespace aircoil
