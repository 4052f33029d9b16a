#pragma once

// JSON text written piece by piece: the one writer of every JSON the program writes (the
// core's answers to the page, the layout table). Members in the order they are written;
// compact (no blank between tokens) unless an indentation is asked for, which puts every
// member and item on a line of its own.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace aircoil {

class JsonWriter {
public:
    // `indent`: blanks per level, or 0 for compact text.
    explicit JsonWriter(int indent = 0) : indent_(indent) {}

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
    JsonWriter& value(const std::string& text) { return value(std::string_view(text)); }
    // A number as the shortest decimal that reads back to the same double; null for an
    // infinity or NaN, which JSON cannot hold.
    JsonWriter& value(double number);
    JsonWriter& value(int number) { return value(static_cast<double>(number)); }
    JsonWriter& value(bool flag);
    JsonWriter& value(std::nullptr_t);
    // The value, or null without one.
    template <typename T>
    JsonWriter& value(const std::optional<T>& maybe) {
        return maybe ? value(*maybe) : value(nullptr);
    }

    // `name` and its value.
    template <typename T>
    JsonWriter& member(std::string_view name, const T& v) {
        return key(name).value(v);
    }

    const std::string& text() const { return out_; }

private:
    void beforeValue();  // the comma and line break before a value, where it needs them
    void newLine();      // a line break and the indentation of the depth (indented text only)

    std::string out_;
    int indent_;
    int depth_ = 0;
    bool opened_ = false;    // an object or array has just begun: no item in it yet
    bool afterKey_ = false;  // a member's name has just been written: its value follows
};

}  // namespace aircoil
